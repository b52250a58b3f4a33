#include "desktop/window/increment_spin_edit.h"

#include <QLineEdit>

#include "desktop/files/language.h"

IncrementSpinEdit::IncrementSpinEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setLocale(numberLocale());  // shows 0,01 (English: 0.01) like the other fields
    setDecimals(2);
    setRange(-1.0, 1.0);
    setSingleStep(0.01);
    setValue(0.01);
    setFrame(false);
    setKeyboardTracking(false);
    // Read-only text still lets the arrows step; only typing is refused.
    lineEdit()->setReadOnly(true);
}
