#pragma once
// Which fields turn what is typed into capitals as it is typed, for every front end: the fields
// that take a formula (X and Y or F(W), the range's ends, A's parameter), where the interpreter
// knows names and exponents only in capitals. P, the circle's fields and Δ keep what is typed.

#include <string>
#include <string_view>

enum class TypedField { XFormula, YFormula, P, From, To, CentreX, CentreY, Radius, PointParameter };

bool upperCasesTyping(TypedField field);

// What the field shows for the typed text (UTF-8): upper-cased as upperCased does where the
// field upper-cases, otherwise the text itself.
std::string shownTypedText(TypedField field, std::string_view typed);
