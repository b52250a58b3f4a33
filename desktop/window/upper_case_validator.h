#pragma once
// Turns what is typed into an edit field into capitals as it is typed (the fields that
// upperCasesTyping names, app/typed_fields.h).

#include <QValidator>

class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
