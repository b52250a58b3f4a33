// The "Datei" menu's entries for printing, PDF and animations, the print settings dialog, and
// the window as it was after a page was printed or written.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "desktop/window/print_settings_dialog.h"
#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, DateiMenuOffersPrintPdfAndAnimationBeforeQuitting) {
    QStringList entries;
    QAction* print = nullptr;
    for (QAction* action : form->MenuDatei->actions()) {
        entries << action->text();
        if (action->text() == QStringLiteral("Drucken …")) print = action;
    }
    entries = entries.mid(entries.indexOf("Bild speichern …"));
    EXPECT_EQ(entries, (QStringList{"Bild speichern …", "Als PDF exportieren …",
                                    "Animation exportieren …", "", "Drucken …", "", "Beenden"}));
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

// Answers the dialogs of a menu entry as they come up: the print settings with a unit of 5 cm
// (a page zoom far from the window's), the file dialog with `file`, the message that the page
// is clipped, and the print preview once it holds a page. Notes the kind of every dialog.
class DialogAnswers {
public:
    explicit DialogAnswers(QString file) : file_(std::move(file)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(20);
    }
    QStringList seen;
    int previewPages = 0;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog is answered once; the next may be built where the last one stood.
        if (modal == nullptr || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        seen << QString::fromLatin1(modal->metaObject()->className());
        if (auto* settings = qobject_cast<PrintSettingsDialog*>(modal)) {
            settings->UnitCm->setValue(5);
            settings->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(file_);
            // selectFile leaves the name field alone while it has the focus.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(file_);
            static_cast<QDialog*>(files)->accept();  // the file dialog's own, through QDialog
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                previewPages = pages->pageCount();
            preview->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->accept();
        }
    }

    QString file_;
    QTimer timer_;
};

QAction* dateiEntry(TForm1& form, const QString& text) {
    for (QAction* action : form.MenuDatei->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// The page is drawn at its own zoom; the window keeps its zoom, its picture and the mapping the
// mouse goes through, also for the next redraw.
TEST_F(WindowTest, PrintingOrAPdfLeavesTheWindowAsItWas) {
    const struct {
        const char* entry;
        QStringList dialogs;
    } cases[] = {
        {"Als PDF exportieren …", {"PrintSettingsDialog", "QFileDialog", "QMessageBox"}},
        {"Drucken …", {"PrintSettingsDialog", "QPrintPreviewDialog"}},
    };
    form->S3Click();
    form->S3Click();
    const double zoom = form->ZoomFactor;
    const QImage picture = form->picture();
    const ViewportState mapping = Viewport;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QAction* entry = dateiEntry(*form, QString::fromUtf8(c.entry));
        ASSERT_NE(entry, nullptr);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("seite.pdf"));
        DialogAnswers answers(file);
        entry->trigger();
        EXPECT_EQ(answers.seen, c.dialogs);
        if (c.dialogs.contains("QFileDialog")) {
            EXPECT_TRUE(QFile::exists(file));
        } else {
            EXPECT_EQ(answers.previewPages, 1);
        }

        EXPECT_EQ(form->ZoomFactor, zoom);
        EXPECT_EQ(form->picture(), picture);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "after the page" : "after the next redraw");
            EXPECT_EQ(Viewport.xmin, mapping.xmin);
            EXPECT_EQ(Viewport.xmax, mapping.xmax);
            EXPECT_EQ(Viewport.ymax, mapping.ymax);
            EXPECT_EQ(Viewport.pixelWidth, mapping.pixelWidth);
            EXPECT_EQ(Viewport.scaleX, mapping.scaleX);
            EXPECT_EQ(Viewport.originX, mapping.originX);
            EXPECT_EQ(Viewport.originY, mapping.originY);
            form->PB5P();
            EXPECT_EQ(form->picture(), picture);
        }
    }
}

}  // namespace
