#include "fktint/extended.h"
#include "fktint/operators.h"

#include <cmath>

#include "fktint/extended_rounding.h"
#include "fktint/interpreter_state.h"

namespace {

// "^" and "\" refuse to work on a value that an earlier guard has already replaced.
bool statusForbidsPower() {
    return EvalStatus == StatusDomainError || EvalStatus == StatusStepValue ||
           EvalStatus == StatusLimited;
}

double product(double left, double right) {
    if (std::fabs(left) >= ValueLimit || std::fabs(right) >= ValueLimit) {
        EvalStatus = StatusDomainError;
        return ValueLimit;
    }
    return extendedProductRounded(left, right);
}

double quotient(double left, double right) {
    if (right == 0) {
        EvalStatus = StatusDomainError;
        return ValueLimit;
    }
    // The remainder left - q * right is a double, exact while the products behind it stay in
    // the normal range (which a dividend of at least 2^-800 ensures), so the rest of the
    // quotient is known to 2^-53 of itself. A quotient of doubles is never exactly a
    // midpoint, so no tie is accepted here.
    const double q = left / right;
    if (std::fabs(left) >= 0x1p-800) {
        const SplitDouble p = exactProduct(q, right);
        const double remainder = (left - p.value) - p.error;
        if (matchesExtendedRounding(q, remainder / right, ExactRestMarginBits)) {
            return q;
        }
    }
    return static_cast<double>(static_cast<Extended>(left) / right);
}

double geometricMean(Extended l, Extended r) {
    const Extended p = l * r;
    if (p < 0) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    return static_cast<double>(extended::sqrt(p));
}

double power(double l, double r) {
    if (statusForbidsPower()) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    return raisePower(l, r, 16);
}

double root(double l, double r) {
    if (r == 0) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    // The exponent travels as a double, as the power routine takes one.
    const double e = static_cast<double>(XL(1.0) / r);
    if (statusForbidsPower()) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    return raisePower(l, e, 15);
}

}  // namespace

double applyOperator(char op, double left, double right) {
    switch (op) {
        case '+': return extendedSumRounded(left, right);
        case '-': return extendedSumRounded(left, -right);
        case '&': return static_cast<double>((static_cast<Extended>(left) + right) / 2);
        case '#': return geometricMean(left, right);
        case '<': return left <= right ? left : right;
        case '>': return left > right ? left : right;
        case '*':
        case '\xB7': return product(left, right);
        case '/': return quotient(left, right);
        case '%': return integerRemainder(left, right);
        case '~': return binomialCoefficient(left, right);
        case '^': return power(left, right);
        case '\\': return root(left, right);
        default: return left;  // the parser gives no other character a priority
    }
}

double integerRemainder(double left, double right) {
    const Extended divisor = extended::rint(static_cast<Extended>(right));
    if (right == 0 || divisor == 0) {
        EvalStatus = StatusDomainError;
        return ValueLimit;
    }
    // fmod of the rounded operands is the remainder of the truncated integer division
    // exactly, also beyond the 64-bit range; adding +0 turns a -0 into the integer 0.
    const Extended dividend = extended::rint(static_cast<Extended>(left));
    return static_cast<double>(extended::fmod(dividend, divisor) + XL(0.0));
}
