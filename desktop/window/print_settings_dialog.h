#pragma once
// The few choices a printed page needs: the length of one unit, the paper's orientation and the
// photocopy style. The choices stay for the rest of the session.

#include <QDialog>

#include "desktop/export/print_page.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PrintSettingsDialog(QWidget* parent, const QString& title, const PrintSettings& settings);
    PrintSettings settings() const;

    QDoubleSpinBox* UnitCm = nullptr;
    QComboBox* Paper = nullptr;
    QCheckBox* BlackAndWhite = nullptr;
};
