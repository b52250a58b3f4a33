/*
 * Decides field by field whether typing is upper-cased, and builds the text a field shows from
 * that.
 */
#include "app/typed_fields.h"

#include "app/utf8_text.h"

bool upperCasesTyping(TypedField field) {
    switch (field) {
        case TypedField::XFormula:
        case TypedField::YFormula:
        case TypedField::From:
        case TypedField::To:
        case TypedField::PointParameter: return true;
        case TypedField::P:
        case TypedField::CentreX:
        case TypedField::CentreY:
        case TypedField::Radius: return false;
    }
    // Reached only for a value outside the enumerators, which keeps what was typed.
    return false;
}

std::string shownTypedText(TypedField field, std::string_view typed) {
    return upperCasesTyping(field) ? upperCased(typed) : std::string(typed);
}
