// The "Datei" menu's entries for printing, PDF and animations, and the print settings dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QMenu>

#include "desktop/window/print_settings_dialog.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, DateiMenuOffersPrintPdfAndAnimationBeforeQuitting) {
    QStringList entries;
    QAction* print = nullptr;
    for (QAction* action : form->MenuDatei->actions()) {
        entries << action->text();
        if (action->text() == QStringLiteral("Drucken…")) print = action;
    }
    entries = entries.mid(entries.indexOf("Bild speichern …"));
    EXPECT_EQ(entries, (QStringList{"Bild speichern …", "Als PDF exportieren…",
                                    "Animation exportieren…", "", "Drucken…", "", "Beenden"}));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(WindowTest, PrintSettingsDialogShowsAndReturnsTheChoices) {
    PrintSettingsDialog dialog(form.get(), "Drucken", {2.5, true, true});
    EXPECT_DOUBLE_EQ(dialog.UnitCm->value(), 2.5);
    EXPECT_EQ(dialog.UnitCm->text(), "2,50 cm");  // a decimal comma, as in the fields
    EXPECT_EQ(dialog.Paper->currentText(), "A4 quer");
    EXPECT_TRUE(dialog.BlackAndWhite->isChecked());

    // Typed values beyond the limits end at the limits; 0 is no length.
    dialog.UnitCm->setValue(0);
    EXPECT_DOUBLE_EQ(dialog.settings().unitCm, SmallestUnitCm);
    dialog.UnitCm->setValue(1e9);
    EXPECT_DOUBLE_EQ(dialog.settings().unitCm, LargestUnitCm);
    dialog.Paper->setCurrentIndex(0);
    dialog.BlackAndWhite->setChecked(false);
    const PrintSettings chosen = dialog.settings();
    EXPECT_FALSE(chosen.landscape);
    EXPECT_FALSE(chosen.blackAndWhite);
}

}  // namespace
