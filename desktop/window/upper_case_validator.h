#pragma once
// Turns what is typed into an edit field into capitals as it is typed (formula fields).

#include <QValidator>

class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
