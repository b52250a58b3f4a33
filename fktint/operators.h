#pragma once

#include "fktint/extended.h"
// The binary operators of the formula language. Each computes in Extended
// and rounds its result to double; each sets EvalStatus where it has no proper value.

// Value of left op right for one of the twelve operator characters.
double applyOperator(char op, double left, double right);

// left to the power exponent, guarded: whole exponents by multiplication up to
// ValueLimit (StatusLimited), others through e^(E ln L) with |E ln L| at most limit
// (16 for "^", 15 for roots and every negative base; beyond it 0 with StatusDomainError).
double raisePower(double base, double exponent, int limit);

// "~": left over right by the product L(L-1).../(R(R-1)...).
double binomialCoefficient(double left, double right);

// "%": remainder of the rounded operands, sign of the dividend.
double integerRemainder(double left, double right);
