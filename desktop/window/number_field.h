#pragma once
// A field of the window read as a number field reads its text (app/number_field.h).

#include <QLineEdit>

#include "app/number_field.h"

inline double readNumberField(const QLineEdit& field) {
    return readNumberText(field.text().toStdString());
}
