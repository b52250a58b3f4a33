/*
 * Upper-cases the whole text on each edit and always accepts it.
 */
#include "desktop/window/upper_case_validator.h"

QValidator::State UpperCaseValidator::validate(QString& input, int&) const {
    input = input.toUpper();
    return Acceptable;
}
