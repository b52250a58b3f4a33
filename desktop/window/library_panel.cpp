// The curve library's side of the window: the list of names and loading a chosen curve. What a
// chosen curve does to the scene is app/curve_choice.h.
#include <QCoreApplication>
#include <QListWidget>

#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"

void fillCurveNames(QListWidget& list, const std::vector<std::string>& names) {
    list.clear();
    if (names.empty()) {
        // Shown where the names would be; it cannot be chosen.
        auto* message = new QListWidgetItem(QCoreApplication::translate(
            "Orbilux", "Die Kurvenbibliothek konnte nicht gelesen werden."));
        message->setFlags(Qt::NoItemFlags);
        list.addItem(message);
        return;
    }
    for (const std::string& name : names)
        list.addItem(new CurveListItem(QString::fromStdString(name), CurveGroup::BuiltIn));
    list.sortItems();
}

void TForm1::fillCurveList() { fillCurveNames(*Listbox1, libraryCurveNames()); }

void TForm1::LB5C() {
    QListWidgetItem* chosen = Listbox1->currentItem();
    if (!chosen) return;
    std::optional<CurveFormulas> curve = OwnCurves->formulasOf(*chosen);
    if (!curve) curve = libraryCurve(chosen->text().toStdString());
    if (!curve) return;
    Scene scene = gatherScene(*this);
    chooseCurve(scene, *curve);
    // The keys may have left only the keyboard's place on it: the loaded curve is highlighted.
    chosen->setSelected(true);
    applyScene(*this, scene);
    PB5P();
}

bool TForm1::selectCurveByName(const QString& name) {
    for (int row = 0; row < Listbox1->count(); ++row) {
        QListWidgetItem* item = Listbox1->item(row);
        if (item->text() != name || !(item->flags() & Qt::ItemIsEnabled) ||
            curveGroup(*item) != CurveGroup::BuiltIn)
            continue;
        Listbox1->setCurrentItem(item);
        LB5C();
        return true;
    }
    return false;
}
