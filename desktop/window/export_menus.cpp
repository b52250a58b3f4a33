// The "Datei" menu's ways to paper and to files beyond a single picture: printing with a
// preview, a PDF to scale, and the running animation as a GIF or a series of PNG files.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

#include "desktop/export/animation_export.h"
#include "desktop/window/paint_box.h"
#include "desktop/export/print_page.h"
#include "desktop/window/print_settings_dialog.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "desktop/window/window_dialogs.h"

namespace {

// What the teacher chose last, for the rest of the session.
PrintSettings& lastPrintSettings() {
    // A function-local static, made on first use. Each print or PDF dialog starts from the last
    // accepted settings kept here.
    static PrintSettings settings;
    return settings;
}

// The frames, delay and file of the last animation export, from which the next export's dialog
// starts.
AnimationFile& lastAnimation() {
    static AnimationFile animation;
    return animation;
}

bool askPrintSettings(QWidget* parent, const QString& title) {
    // The dialog opens with the last settings, and only an accepted dialog replaces them, so
    // cancelling keeps the earlier choice.
    PrintSettingsDialog dialog(parent, title, lastPrintSettings());
    if (dialog.exec() != QDialog::Accepted) return false;
    lastPrintSettings() = dialog.settings();
    return true;
}

// Frames and delay; false when the teacher cancelled.
bool askFramesAndDelay(QWidget* parent, AnimationFile& animation) {
    // The spin boxes, buttons and layout are children of the dialog and go with it; their values
    // are read before it leaves scope.
    QDialog dialog(parent);
    dialog.setWindowTitle(TForm1::tr("Animation exportieren"));
    auto* frames = new QSpinBox(&dialog);
    frames->setRange(1, MaxAnimationFrames);
    frames->setValue(animation.frames);
    auto* delay = new QSpinBox(&dialog);
    delay->setRange(SmallestFrameDelayMs, LargestFrameDelayMs);
    delay->setSingleStep(10);
    delay->setSuffix(QStringLiteral(" ms"));
    delay->setValue(animation.delayMs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(TForm1::tr("Weiter"));
    buttons->button(QDialogButtonBox::Cancel)->setText(TForm1::tr("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(TForm1::tr("Bilder:"), frames);
    layout->addRow(TForm1::tr("Pause je Bild (GIF):"), delay);
    layout->addRow(buttons);
    // animation changes only on acceptance, so a cancel leaves the caller's copy as it was.
    if (dialog.exec() != QDialog::Accepted) return false;
    animation.frames = frames->value();
    animation.delayMs = delay->value();
    return true;
}

// "bild.png" becomes "bild-%03d.png"; a name that already holds a number pattern stays.
QString pngSeriesPattern(const QString& fileName) {
    // The last four characters are taken as the extension: "bild.png" is split into "bild" and
    // ".png", with "-%03d" between them.
    if (fileName.contains(QLatin1Char('%'))) return fileName;
    return fileName.left(fileName.size() - 4) + QStringLiteral("-%03d") + fileName.right(4);
}

}  // namespace

void TForm1::buildExportMenus() {
    QAction* print = new QAction(tr("Drucken …"), MenuDatei);
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &TForm1::printWithPreview);
    QAction* pdf = new QAction(tr("Als PDF exportieren …"), MenuDatei);
    connect(pdf, &QAction::triggered, this, &TForm1::exportPdfWithDialog);
    QAction* animation = new QAction(tr("Animation exportieren …"), MenuDatei);
    connect(animation, &QAction::triggered, this, &TForm1::exportAnimationWithDialog);
    // After "Bild speichern": the other ways out of the program, before "Beenden".
    const QList<QAction*> entries = MenuDatei->actions();
    // If ActionSavePicture is absent, indexOf gives -1, so the entries go to the top. If it is the
    // last entry, value returns null and the inserts append.
    QAction* before = entries.value(entries.indexOf(ActionSavePicture) + 1);
    // Each insert goes just before the same entry, so the menu reads PDF, animation, separator,
    // print, then whatever followed "Bild speichern".
    MenuDatei->insertActions(before, {pdf, animation});
    MenuDatei->insertSeparator(before);
    MenuDatei->insertAction(before, print);
}

void TForm1::printWithPreview() {
    if (!askPrintSettings(this, tr("Drucken"))) return;
    // A copy that the preview's lambda captures, so every repaint uses these settings.
    const PrintSettings settings = lastPrintSettings();
    // Screen resolution: the printed picture keeps the window's line widths.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4),
                    settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Druckvorschau"));
    // Size and scene are taken once; paintRequested may fire again whenever the preview is
    // redrawn, and each time the same scene is painted.
    const QSize view = paintbox1->size();
    const Scene scene = gatherScene(*this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &scene, view, settings](QPrinter* target) {
                QPainter painter(target);
                printPage(scene, graph_, painter, view, settings);
            });
    preview.exec();
}

void TForm1::exportPdfWithDialog() {
    if (!askPrintSettings(this, tr("Als PDF exportieren"))) return;
    const QString fileName =
        chooseFile(*this, tr("Als PDF exportieren"), {tr("PDF-Dokument (*.pdf)")},
                   QStringLiteral("orbilux.pdf"), true)
            .path;
    // An empty path means the file dialog was cancelled.
    if (fileName.isEmpty()) return;
    PrintedPage page;
    // page reports whether the picture was larger than the page. A failed write is reported first,
    // and the clip note appears only for a written file.
    if (!writePdf(gatherScene(*this), graph_, fileName, paintbox1->size(), lastPrintSettings(),
                  &page)) {
        QMessageBox::warning(this, tr("Als PDF exportieren"),
                             tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(fileName));
    } else if (page.clipped) {
        QMessageBox::information(this, tr("Als PDF exportieren"),
                                 tr("Bei dieser Länge der Einheit ist das Bild größer als die "
                                    "Seite; die Seite zeigt seine Mitte."));
    }
}

void TForm1::exportAnimationWithDialog() {
    // A copy: the stored choices are replaced only once a file name is chosen, so cancelling
    // either dialog keeps the last export's values.
    AnimationFile animation = lastAnimation();
    if (!askFramesAndDelay(this, animation)) return;
    const QString gifFilter = tr("GIF-Animation (*.gif)");
    const QString fileName =
        chooseFile(*this, tr("Animation exportieren"), {gifFilter, tr("PNG-Reihe (*.png)")},
                   QStringLiteral("orbilux.gif"), true)
            .path;
    if (fileName.isEmpty()) return;
    // A name that isPngSeriesName accepts becomes a per-frame numbered pattern; any other name is
    // used as chosen.
    animation.file =
        isPngSeriesName(fileName.toStdString()) ? pngSeriesPattern(fileName) : fileName;
    lastAnimation() = animation;

    // The bar runs from 0 to the frame count, in the same units as the done count the callback
    // receives.
    QProgressDialog progress(tr("Animation wird geschrieben …"), tr("Abbrechen"), 0,
                             animation.frames, this);
    progress.setWindowTitle(tr("Animation exportieren"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the export lasts longer than 300 ms.
    progress.setMinimumDuration(300);
    // The animation runs on from the picture shown, in a copy: the window stays as it is.
    const ExportOutcome outcome =
        exportAnimation(gatherScene(*this), graph_, paintbox1->size(), animation,
                        [&progress](int done) {
                            progress.setValue(done);
                            return !progress.wasCanceled();
                        });
    // Closes the progress dialog before any message box opens.
    progress.reset();
    // Only a failure gets a message; every other outcome ends without one.
    if (outcome == ExportOutcome::Failed)
        QMessageBox::warning(
            this, tr("Animation exportieren"),
            tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(animation.file));
}
