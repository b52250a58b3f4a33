// The curve library's side of the window: the list of names and loading a chosen curve. What
// the list holds and what an entry loads is app/library_listing.h; what a chosen curve does to
// the scene is app/curve_choice.h.
#include <QLineEdit>
#include <QListWidget>

#include "app/curve_choice.h"
#include "app/library_listing.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"

namespace {

const std::vector<OwnCurve>& ownCurvesOf(const TForm1& form) {
    static const std::vector<OwnCurve> none;
    return form.OwnCurves ? form.OwnCurves->curves() : none;
}

}  // namespace

void TForm1::fillCurveList() {
    libraryNames_ = libraryCurveNames();
    showCurveListing(std::nullopt);
}

void TForm1::showCurveListing(const std::optional<ListingEntry>& select) {
    // The entry with the keyboard's place keeps it across the refill, unless another is asked.
    const QListWidgetItem* before = Listbox1->currentItem();
    const std::optional<ListingEntry> place = select   ? select
                                              : before ? std::optional(listingEntry(*before))
                                                       : std::nullopt;
    const bool highlighted = select || (before && before->isSelected());
    fillCurveNames(*Listbox1, curveListing(ownCurvesOf(*this), libraryNames_));
    if (LibrarySearch) hideUnmatchedCurves(LibrarySearch->text());
    if (!place) return;
    for (int row = 0; row < Listbox1->count(); ++row) {
        if (listingEntry(*Listbox1->item(row)) != *place) continue;
        Listbox1->setCurrentItem(Listbox1->item(row), highlighted
                                                          ? QItemSelectionModel::ClearAndSelect
                                                          : QItemSelectionModel::NoUpdate);
        return;
    }
}

void TForm1::LB5C() {
    QListWidgetItem* chosen = Listbox1->currentItem();
    if (!chosen) return;
    const std::optional<CurveFormulas> curve =
        entryCurve(listingEntry(*chosen), ownCurvesOf(*this));
    if (!curve) return;
    Scene scene = gatherScene(*this);
    chooseCurve(scene, *curve);
    // The keys may have left only the keyboard's place on it: the loaded curve is highlighted.
    chosen->setSelected(true);
    applyScene(*this, scene);
    PB5P();
}

bool TForm1::selectCurveByName(const QString& name) {
    const std::optional<std::size_t> row =
        libraryEntryNamed(listedEntries(*Listbox1), name.toStdString());
    if (!row) return false;
    Listbox1->setCurrentRow(static_cast<int>(*row));
    LB5C();
    return true;
}
