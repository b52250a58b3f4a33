/*
 * Builds the window's WindowDialogs from modal Qt dialogs whose every label and button is set to a
 * German text. chooseFile drives the file dialog for both opening and saving and returns the
 * chosen path with its filter, and qtDialogs wires openFileName and saveFileName to it, keeping
 * only the path. Each lambda in the returned struct captures the parent widget by reference, so
 * the struct must not be called after that widget is destroyed.
 */
#include "desktop/window/window_dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <QCoreApplication>
#include <QFileInfo>

#include "desktop/files/dialog_folder.h"

namespace {

// The ending in "Name (*.ending)".
QString endingOf(const QString& filter) {
    // For "CSV-Tabelle (*.csv)" star points at "*.", close at the ")" after it, and mid(star + 2,
    // close - star - 2) gives "csv"; without "*." or ")" the result is empty.
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), star);
    return star < 0 || close < 0 ? QString() : filter.mid(star + 2, close - star - 2);
}

// The smallest width of a dialog asking for a line of text, and the room a title bar's buttons
// take beside the title.
constexpr int TextDialogWidth = 360;
// Added to the title's pixel width in askText, so a long title still gets room beside the title
// bar's buttons.
constexpr int TitleBarButtons = 120;

}  // namespace

ChosenFile chooseFile(QWidget& parent, const QString& title, const QStringList& filters,
                      const QString& suggestion, bool saving) {
    QFileDialog dialog(&parent, title);
    // The German texts given by setLabelText below belong to this widget-based dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening only accepts an existing file.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // Opening starts in the remembered folder; saving starts from dialogStartPath(suggestion),
    // split into its folder and a preselected file name.
    if (!saving) dialog.setDirectory(dialogFolder());
    if (saving) {
        const QFileInfo start(dialogStartPath(suggestion));
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
        // A name typed without an ending gets the first filter's ending, and the connection below
        // switches it whenever another filter is picked; an empty filter list gives an empty
        // suffix.
        dialog.setDefaultSuffix(endingOf(filters.value(0)));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(endingOf(filter)); });
    }
    dialog.setLabelText(QFileDialog::LookIn,
                        saving ? QCoreApplication::translate("Orbilux", "Speichern in:")
                               : QCoreApplication::translate("Orbilux", "Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("Orbilux", "Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("Orbilux", "Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept,
                        saving ? QCoreApplication::translate("Orbilux", "Speichern")
                               : QCoreApplication::translate("Orbilux", "Öffnen"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("Orbilux", "Abbrechen"));
    // Cancelling or accepting with nothing selected returns an empty path and filter, which
    // callers read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered only after an accepted choice, so a cancel keeps the previous start
    // folder.
    rememberDialogFolder(path);
    return {path, dialog.selectedNameFilter()};
}

WindowDialogs qtDialogs(QWidget& parent) {
    WindowDialogs dialogs;
    dialogs.warn = [&parent](const QString& title, const QString& message) {
        QMessageBox::warning(&parent, title, message);
    };
    dialogs.askUnsaved = [&parent](const QString& sceneName) {
        // Built with no standard buttons so that all three buttons carry German texts.
        QMessageBox box(QMessageBox::Question,
                        QCoreApplication::translate("Orbilux", "Änderungen speichern?"),
                        QCoreApplication::translate(
                            "Orbilux",
                            "Die Szene „%1“ hat Änderungen, die noch nicht gespeichert sind. "
                            "Sollen sie gespeichert werden?")
                            .arg(sceneName),
                        QMessageBox::NoButton, &parent);
        QPushButton* save = box.addButton(QCoreApplication::translate("Orbilux", "Speichern"),
                                          QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QCoreApplication::translate("Orbilux", "Verwerfen"),
                                             QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QCoreApplication::translate("Orbilux", "Abbrechen"),
                                            QMessageBox::RejectRole);
        // Enter saves, and Escape or closing the box counts as the cancel button, so any answer
        // but save or discard yields Cancel.
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save) return UnsavedAnswer::Save;
        if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
        return UnsavedAnswer::Cancel;
    };
    dialogs.openFileName = [&parent](const QString& title, const QString& filter) {
        // The single filter becomes a one-element list, and the empty suggestion is ignored
        // because it is only read when saving.
        return chooseFile(parent, title, {filter}, QString(), false).path;
    };
    dialogs.saveFileName = [&parent](const QString& title, const QString& filter,
                                     const QString& suggestion) {
        return chooseFile(parent, title, {filter}, suggestion, true).path;
    };
    dialogs.askText = [&parent](const QString& title, const QString& label,
                                const QString& text) -> std::optional<QString> {
        QInputDialog dialog(&parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(text);
        dialog.setOkButtonText(QCoreApplication::translate("Orbilux", "OK"));
        dialog.setCancelButtonText(QCoreApplication::translate("Orbilux", "Abbrechen"));
        // Wide enough for its title and a long name: Qt's own size cuts both. The dialog sizes
        // itself by its field, so the field is made wide.
        const int width = std::max(TextDialogWidth, dialog.fontMetrics().horizontalAdvance(title) +
                                                        TitleBarButtons);
        // With a title 300 pixels wide the width is 420 and the field at least 396; a narrower
        // title keeps 360, giving 336. No field found leaves Qt's own size.
        if (auto* field = dialog.findChild<QLineEdit*>()) field->setMinimumWidth(width - 24);
        // Accepting an emptied field returns an empty string, which differs from the nullopt of a
        // cancel.
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    };
    dialogs.confirm = [&parent](const QString& title, const QString& question) {
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, &parent);
        QPushButton* yes =
            box.addButton(QCoreApplication::translate("Orbilux", "Ja"), QMessageBox::YesRole);
        QPushButton* no =
            box.addButton(QCoreApplication::translate("Orbilux", "Nein"), QMessageBox::NoRole);
        // Enter and Escape both answer "Nein", so the result is true only when "Ja" was clicked.
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    };
    return dialogs;
}
