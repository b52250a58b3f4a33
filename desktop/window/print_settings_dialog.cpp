/*
 * A dialog that starts from a PrintSettings value, shows its unit length, paper orientation and
 * photocopy switch in three controls, and builds a new PrintSettings from them in settings(). The
 * OK button, captioned "Weiter", accepts and the cancel button rejects, so a caller can tell
 * whether to use what settings() returns; settings() only reads the controls and changes nothing.
 */
#include "desktop/window/print_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>

#include "desktop/files/language.h"

PrintSettingsDialog::PrintSettingsDialog(QWidget* parent, const QString& title,
                                         const PrintSettings& settings)
    : QDialog(parent) {
    setWindowTitle(title);
    UnitCm = new QDoubleSpinBox(this);
    UnitCm->setLocale(numberLocale());  // the decimal separator of every other number
    // The range is set before the value, so a stored unit outside SmallestUnitCm..LargestUnitCm is
    // clamped to it, and with two decimals a value such as 1.234 is shown and returned as 1.23.
    UnitCm->setRange(SmallestUnitCm, LargestUnitCm);
    UnitCm->setDecimals(2);
    UnitCm->setSingleStep(0.5);
    UnitCm->setSuffix(QStringLiteral(" cm"));
    UnitCm->setValue(settings.unitCm);
    Paper = new QComboBox(this);
    Paper->addItems({tr("A4 hoch"), tr("A4 quer")});
    // Index 0 is portrait ("A4 hoch") and 1 is landscape; settings() maps the index back the same
    // way.
    Paper->setCurrentIndex(settings.landscape ? 1 : 0);
    BlackAndWhite =
        new QCheckBox(tr("Schwarz-weiß für Kopien (Bild gestrichelt, Kreis gepunktet)"), this);
    BlackAndWhite->setChecked(settings.blackAndWhite);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Weiter"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("1 Einheit ="), UnitCm);
    form->addRow(tr("Papier:"), Paper);
    form->addRow(BlackAndWhite);
    form->addRow(buttons);
}

PrintSettings PrintSettingsDialog::settings() const {
    PrintSettings result;
    result.unitCm = UnitCm->value();
    result.landscape = Paper->currentIndex() == 1;
    result.blackAndWhite = BlackAndWhite->isChecked();
    return result;
}
