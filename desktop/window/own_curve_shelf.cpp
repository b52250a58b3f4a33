/*
 * Holds the teacher's own curves in memory and mirrors them in one file at path_. load fills the
 * list from that file; if the file cannot be read, load sets it aside and sets writable_ to false
 * when that fails. Every change from the menu builds a new vector and passes it to keep. keep
 * writes the file first and replaces curves_ and the window's curve list only when the write
 * succeeds. chosen() links the list's current item to an own curve by its name. buildMenu creates
 * the actions that updateActions enables, and watchList makes them follow the list.
 */
#include "desktop/window/own_curve_shelf.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QCoreApplication>
#include <QMenu>

#include "app/own_curve_edits.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "desktop/window/window_dialogs.h"

namespace {

// Translated when a dialog opens, not at program start: the translator comes later.
QString curvesFilter() {
    // The same filter serves the export and the import dialog, so both offer only this extension.
    return QCoreApplication::translate("Orbilux", "Orbilux-Kurven (*.orbilux-kurven)");
}

}  // namespace

// The shelf is a child of the window, so Qt deletes it with the window; form_ is used for the
// list, the dialogs and the scene.
OwnCurveShelf::OwnCurveShelf(TForm1& form) : QObject(&form), form_(form) {}

void OwnCurveShelf::load(const QString& path) {
    // The chosen path is kept, and every later keep writes to it.
    path_ = path.isEmpty() ? ownCurvesPath() : path;
    curves_.clear();
    // Reset on each load, so a new path may be written again after an earlier path failed.
    writable_ = true;
    // A missing file is not an error: the shelf starts empty and the first keep writes to path_.
    if (QFile::exists(path_)) {
        const OwnCurvesRead read = readOwnCurvesFile(path_);
        if (read.error.empty()) {
            curves_ = read.curves;
        } else {
            // setFileAside gives the new name, or an empty string when the rename failed; only in
            // that case is writing refused, because the unreadable file still sits at path_.
            const QString aside = setFileAside(path_);
            writable_ = !aside.isEmpty();
            const QString where =
                aside.isEmpty()
                    ? QCoreApplication::translate(
                          "Orbilux",
                          "Sie ließ sich nicht umbenennen und bleibt unverändert; eigene "
                          "Kurven werden in dieser Sitzung nicht gespeichert.")
                    : QCoreApplication::translate("Orbilux",
                                                  "Sie wurde unverändert als „%1“ beiseitegelegt.")
                          .arg(QFileInfo(aside).fileName());
            form_.Dialogs.warn(
                QCoreApplication::translate("Orbilux", "Eigene Kurven"),
                QString::fromStdString(read.error) + QLatin1Char(' ') + where + QLatin1Char(' ') +
                    QCoreApplication::translate("Orbilux",
                                                "Orbilux startet mit der eingebauten "
                                                "Kurvenbibliothek."));
        }
    }
    // After loading, no own curve is preselected; the list is rebuilt and the actions follow it.
    showInList(QString());
}

const OwnCurve* OwnCurveShelf::chosen() const {
    const QListWidgetItem* item = form_.Listbox1->currentItem();
    if (!item) return nullptr;
    // Entries of the built-in library give nullptr; only Own entries are looked up.
    const ListingEntry& entry = listingEntry(*item);
    if (entry.kind != ListingKind::Own) return nullptr;
    // The pointer points into curves_ and stays valid only until keep replaces curves_.
    for (const OwnCurve& curve : curves_)
        if (curve.name == entry.name) return &curve;
    return nullptr;
}

std::optional<QString> OwnCurveShelf::askName(const QString& title, const QString& suggestion,
                                              const std::vector<OwnCurve>& others) {
    QString name = suggestion;
    // Loops until curveNameFault finds nothing or the dialog is cancelled; after a refusal the
    // dialog reopens with the trimmed text the user typed, so it can be corrected.
    for (;;) {
        const std::optional<QString> answer = form_.Dialogs.askText(
            title, QCoreApplication::translate("Orbilux", "Name der Kurve:"), name);
        if (!answer) return std::nullopt;
        name = answer->trimmed();
        const std::string fault = curveNameFault(name.toStdString(), others);
        if (fault.empty()) return name;
        form_.Dialogs.warn(title,
                           QCoreApplication::translate("Orbilux", "Dieser Name geht nicht: %1.")
                               .arg(QString::fromStdString(fault)));
    }
}

bool OwnCurveShelf::saveCurrent() {
    const QString title = QCoreApplication::translate("Orbilux", "Als eigene Kurve speichern");
    // The list's highlight stands on the entry the curve shown came from, if any.
    const QListWidgetItem* shown = form_.Listbox1->currentItem();
    // Only an item that is both current and selected gives the suggestion its base; otherwise
    // suggestedCurveName gets an empty name.
    const std::string shownName =
        shown && shown->isSelected() ? shown->text().toStdString() : std::string();
    const std::optional<QString> name =
        askName(title, QString::fromStdString(suggestedCurveName(shownName, curves_)), curves_);
    if (!name) return false;
    // The curve is taken from the scene as the window shows it now, and keep selects it by its new
    // name once it is written.
    return keep(withOwnCurve(curves_, ownCurveOfScene(gatherScene(form_), name->toStdString())),
                *name);
}

bool OwnCurveShelf::renameChosen() {
    const OwnCurve* curve = chosen();
    if (!curve) return false;
    // The curve's own name is left out of the others, so keeping the old name is not refused as
    // taken.
    const std::optional<QString> name =
        askName(QCoreApplication::translate("Orbilux", "Eigene Kurve umbenennen"),
                QString::fromStdString(curve->name), withoutOwnCurve(curves_, curve->name));
    if (!name) return false;
    // curve->name is read while the new vector is built, before keep moves it into curves_ and the
    // pointer would go stale.
    return keep(withOwnCurveRenamed(curves_, curve->name, name->toStdString()), *name);
}

bool OwnCurveShelf::deleteChosen() {
    const OwnCurve* curve = chosen();
    if (!curve) return false;
    if (!form_.Dialogs.confirm(
            QCoreApplication::translate("Orbilux", "Eigene Kurve löschen"),
            QCoreApplication::translate("Orbilux", "Die eigene Kurve „%1“ löschen?")
                .arg(QString::fromStdString(curve->name))))
        return false;
    // An empty selection: after a deletion, no own curve is highlighted.
    return keep(withoutOwnCurve(curves_, curve->name), QString());
}

bool OwnCurveShelf::exportAll() {
    const QString title = QCoreApplication::translate("Orbilux", "Eigene Kurven exportieren");
    QString path = form_.Dialogs.saveFileName(
        title, curvesFilter(),
        QCoreApplication::translate("Orbilux", "eigene-kurven.orbilux-kurven"));
    if (path.isEmpty()) return false;
    // Export writes to the chosen file, not to path_, and ignores writable_, so a session that may
    // not save can still export.
    if (const QString fault = writeOwnCurvesFile(path, curves_); !fault.isEmpty()) {
        form_.Dialogs.warn(title, fault);
        return false;
    }
    return true;
}

bool OwnCurveShelf::importWithDialog() {
    const QString path = form_.Dialogs.openFileName(
        QCoreApplication::translate("Orbilux", "Eigene Kurven importieren"), curvesFilter());
    // A cancelled dialog gives an empty path and false, with no message.
    return !path.isEmpty() && importFrom(path);
}

bool OwnCurveShelf::importFrom(const QString& path) {
    // A file that cannot be imported only causes a warning; unlike in load, it is not set aside.
    const OwnCurvesRead read = readOwnCurvesFile(path);
    if (!read.error.empty()) {
        form_.Dialogs.warn(QCoreApplication::translate("Orbilux", "Eigene Kurven importieren"),
                           QString::fromStdString(read.error));
        return false;
    }
    // The present curves and the read ones make the new list, which is written to path_ like any
    // other change.
    return keep(withImportedCurves(curves_, read.curves), QString());
}

bool OwnCurveShelf::keep(std::vector<OwnCurve> curves, const QString& select) {
    const QString title = QCoreApplication::translate("Orbilux", "Eigene Kurven");
    // Checked before anything is written, so a refused change leaves both the file and curves_ as
    // they were.
    if (!writable_) {
        form_.Dialogs.warn(title, QCoreApplication::translate(
                                      "Orbilux",
                                      "Die Datei der eigenen Kurven „%1“ ließ sich beim Start "
                                      "nicht lesen und wird nicht überschrieben.")
                                      .arg(path_));
        return false;
    }
    // The file is written first: if that fails, curves_ and the list keep matching what is on
    // disk.
    if (const QString fault = writeOwnCurvesFile(path_, curves); !fault.isEmpty()) {
        form_.Dialogs.warn(title, fault);
        return false;
    }
    // The new list is taken over only after a successful write.
    curves_ = std::move(curves);
    showInList(select);
    return true;
}

void OwnCurveShelf::showInList(const QString& select) {
    // An empty selection becomes nullopt, so showCurveListing gets no entry to highlight.
    form_.showCurveListing(
        select.isEmpty() ? std::nullopt
                         : std::optional(ListingEntry{ListingKind::Own, select.toStdString()}));
    updateActions();
}

void OwnCurveShelf::updateActions() {
    // Until buildMenu has run, all the actions are null; ActionRename stands for them because
    // buildMenu creates them together.
    if (!ActionRename) return;
    const bool own = chosen() != nullptr;
    ActionRename->setEnabled(own);
    ActionDelete->setEnabled(own);
    // Export needs at least one curve; save and import are never disabled here.
    ActionExport->setEnabled(!curves_.empty());
}

void OwnCurveShelf::buildMenu() {
    QMenu& menu = *form_.MenuKurven;
    ActionSaveCurve =
        menu.addAction(QCoreApplication::translate("Orbilux", "Als eigene Kurve &speichern …"),
                       this, &OwnCurveShelf::saveCurrent);
    ActionRename =
        menu.addAction(QCoreApplication::translate("Orbilux", "Eigene Kurve &umbenennen …"), this,
                       &OwnCurveShelf::renameChosen);
    ActionDelete = menu.addAction(QCoreApplication::translate("Orbilux", "Eigene Kurve &löschen"),
                                  this, &OwnCurveShelf::deleteChosen);
    menu.addSeparator();
    ActionExport =
        menu.addAction(QCoreApplication::translate("Orbilux", "Eigene Kurven &exportieren …"), this,
                       &OwnCurveShelf::exportAll);
    ActionImport =
        menu.addAction(QCoreApplication::translate("Orbilux", "Eigene Kurven &importieren …"), this,
                       &OwnCurveShelf::importWithDialog);
}

void OwnCurveShelf::watchList() {
    // Each change of the current item checks again whether it is an own curve; the direct call
    // sets the state for the item that is current now.
    connect(form_.Listbox1, &QListWidget::currentItemChanged, this, &OwnCurveShelf::updateActions);
    updateActions();
}
