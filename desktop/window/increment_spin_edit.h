#pragma once
// The animation increment: a number from -1 to 1 in steps of 0.01, changed only by its
// arrows (or the arrow keys), never typed.

#include <QDoubleSpinBox>

class IncrementSpinEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit IncrementSpinEdit(QWidget* parent = nullptr);
};
