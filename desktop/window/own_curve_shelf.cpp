#include "desktop/window/own_curve_shelf.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <algorithm>

#include "fktint/interpreter_state.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/tform1.h"
#include <QCoreApplication>
#include "desktop/window/window_dialogs.h"

namespace {

const QString CurvesFilter =
    QCoreApplication::translate("Orbilux", "Orbilux-Kurven (*.orbilux-kurven)");

}  // namespace

OwnCurveShelf::OwnCurveShelf(TForm1& form) : QObject(&form), form_(form) {}

void OwnCurveShelf::load(const QString& path) {
    path_ = path.isEmpty() ? ownCurvesPath() : path;
    curves_.clear();
    writable_ = true;
    if (QFile::exists(path_)) {
        const OwnCurvesRead read = readOwnCurvesFile(path_);
        if (read.error.isEmpty()) {
            curves_ = read.curves;
        } else {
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
                read.error + QLatin1Char(' ') + where + QLatin1Char(' ') +
                    QCoreApplication::translate("Orbilux",
                                                "Orbilux startet mit der eingebauten "
                                                "Kurvenbibliothek."));
        }
    }
    showInList(QString());
}

bool OwnCurveShelf::takeChosen(const QListWidgetItem& item, bool& polar) const {
    if (curveGroup(item) != CurveGroup::Own) return false;
    const auto found = std::find_if(curves_.begin(), curves_.end(),
                                    [&item](const OwnCurve& c) { return c.name == item.text(); });
    if (found == curves_.end()) return false;
    polar = found->polar;
    if (polar) {
        FormulaSlots[PolarFormulaSlot] = toCp1252(found->xFormula);
    } else {
        FormulaSlots[XFormulaSlot] = toCp1252(found->xFormula);
        FormulaSlots[YFormulaSlot] = toCp1252(found->yFormula);
    }
    return true;
}

const OwnCurve* OwnCurveShelf::chosen() const {
    const QListWidgetItem* item = form_.Listbox1->currentItem();
    if (!item || curveGroup(*item) != CurveGroup::Own) return nullptr;
    for (const OwnCurve& curve : curves_)
        if (curve.name == item->text()) return &curve;
    return nullptr;
}

std::optional<QString> OwnCurveShelf::askName(const QString& title, const QString& suggestion,
                                              const std::vector<OwnCurve>& others) {
    QString name = suggestion;
    for (;;) {
        const std::optional<QString> answer = form_.Dialogs.askText(
            title, QCoreApplication::translate("Orbilux", "Name der Kurve:"), name);
        if (!answer) return std::nullopt;
        name = answer->trimmed();
        const QString fault = curveNameFault(name, others);
        if (fault.isEmpty()) return name;
        form_.Dialogs.warn(
            title,
            QCoreApplication::translate("Orbilux", "Dieser Name geht nicht: %1.").arg(fault));
    }
}

bool OwnCurveShelf::saveCurrent() {
    const QString title = QCoreApplication::translate("Orbilux", "Als eigene Kurve speichern");
    OwnCurve curve;
    curve.polar = form_.PolarMode;
    curve.xFormula = form_.Edit1->text();
    curve.yFormula = curve.polar ? QString() : form_.Edit2->text();
    const std::optional<QString> name = askName(title, QString(), curves_);
    if (!name) return false;
    curve.name = *name;
    std::vector<OwnCurve> curves = curves_;
    curves.push_back(curve);
    return keep(std::move(curves), curve.name);
}

bool OwnCurveShelf::renameChosen() {
    const OwnCurve* curve = chosen();
    if (!curve) return false;
    std::vector<OwnCurve> others;
    for (const OwnCurve& other : curves_)
        if (other.name != curve->name) others.push_back(other);
    const std::optional<QString> name = askName(
        QCoreApplication::translate("Orbilux", "Eigene Kurve umbenennen"), curve->name, others);
    if (!name) return false;
    std::vector<OwnCurve> curves = curves_;
    for (OwnCurve& each : curves)
        if (each.name == curve->name) each.name = *name;
    return keep(std::move(curves), *name);
}

bool OwnCurveShelf::deleteChosen() {
    const OwnCurve* curve = chosen();
    if (!curve) return false;
    if (!form_.Dialogs.confirm(
            QCoreApplication::translate("Orbilux", "Eigene Kurve löschen"),
            QCoreApplication::translate("Orbilux", "Die eigene Kurve „%1“ löschen?")
                .arg(curve->name)))
        return false;
    std::vector<OwnCurve> curves;
    for (const OwnCurve& other : curves_)
        if (other.name != curve->name) curves.push_back(other);
    return keep(std::move(curves), QString());
}

bool OwnCurveShelf::exportAll() {
    const QString title = QCoreApplication::translate("Orbilux", "Eigene Kurven exportieren");
    QString path = form_.Dialogs.saveFileName(
        title, CurvesFilter,
        QCoreApplication::translate("Orbilux", "eigene-kurven.orbilux-kurven"));
    if (path.isEmpty()) return false;
    if (const QString fault = writeOwnCurvesFile(path, curves_); !fault.isEmpty()) {
        form_.Dialogs.warn(title, fault);
        return false;
    }
    return true;
}

bool OwnCurveShelf::importWithDialog() {
    const QString path = form_.Dialogs.openFileName(
        QCoreApplication::translate("Orbilux", "Eigene Kurven importieren"), CurvesFilter);
    return !path.isEmpty() && importFrom(path);
}

bool OwnCurveShelf::importFrom(const QString& path) {
    const OwnCurvesRead read = readOwnCurvesFile(path);
    if (!read.error.isEmpty()) {
        form_.Dialogs.warn(QCoreApplication::translate("Orbilux", "Eigene Kurven importieren"),
                           read.error);
        return false;
    }
    std::vector<OwnCurve> curves = curves_;
    for (OwnCurve curve : read.curves) {
        // An identical curve is there already; another one of the same name gets a number.
        if (std::find(curves.begin(), curves.end(), curve) != curves.end()) continue;
        const QString base = curve.name;
        for (int number = 2; !curveNameFault(curve.name, curves).isEmpty(); ++number)
            curve.name = QStringLiteral("%1 (%2)").arg(base).arg(number);
        curves.push_back(curve);
    }
    return keep(std::move(curves), QString());
}

bool OwnCurveShelf::keep(std::vector<OwnCurve> curves, const QString& select) {
    const QString title = QCoreApplication::translate("Orbilux", "Eigene Kurven");
    if (!writable_) {
        form_.Dialogs.warn(title, QCoreApplication::translate(
                                      "Orbilux",
                                      "Die Datei der eigenen Kurven „%1“ ließ sich beim Start "
                                      "nicht lesen und wird nicht überschrieben.")
                                      .arg(path_));
        return false;
    }
    if (const QString fault = writeOwnCurvesFile(path_, curves); !fault.isEmpty()) {
        form_.Dialogs.warn(title, fault);
        return false;
    }
    curves_ = std::move(curves);
    showInList(select);
    return true;
}

void OwnCurveShelf::showInList(const QString& select) {
    QListWidget& list = *form_.Listbox1;
    for (int row = list.count() - 1; row >= 0; --row)
        if (curveGroup(*list.item(row)) != CurveGroup::BuiltIn) delete list.takeItem(row);
    if (!curves_.empty()) {
        list.addItem(new CurveListItem(QCoreApplication::translate("Orbilux", "Eigene Kurven"),
                                       CurveGroup::OwnHeading));
        list.addItem(
            new CurveListItem(QCoreApplication::translate("Orbilux", "Mitgelieferte Kurven"),
                              CurveGroup::LibraryHeading));
    }
    for (const OwnCurve& curve : curves_) {
        auto* item = new CurveListItem(curve.name, CurveGroup::Own);
        list.addItem(item);
        if (curve.name == select) list.setCurrentItem(item);
    }
    updateActions();
}

void OwnCurveShelf::updateActions() {
    if (!ActionRename) return;
    const bool own = chosen() != nullptr;
    ActionRename->setEnabled(own);
    ActionDelete->setEnabled(own);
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
    connect(form_.Listbox1, &QListWidget::currentItemChanged, this, &OwnCurveShelf::updateActions);
    updateActions();
}
