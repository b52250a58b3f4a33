// The curve library's side of the window: the list of names and loading a chosen curve.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "fktint/interpreter_state.h"
#include "app/animation_choice.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/window/curve_library.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/tform1.h"

void fillCurveNames(QListWidget& list, std::string_view resourceName) {
    list.clear();
    std::vector<std::string> lines;
    if (!loadCurveLibrary(lines, resourceName) || lines.empty()) {
        // Shown where the names would be; it cannot be chosen.
        auto* message = new QListWidgetItem(QCoreApplication::translate(
            "Orbilux", "Die Kurvenbibliothek konnte nicht gelesen werden."));
        message->setFlags(Qt::NoItemFlags);
        list.addItem(message);
        return;
    }
    for (std::size_t i = 0; i < lines.size(); i += 3)
        list.addItem(new CurveListItem(fromCp1252(lines[i]), CurveGroup::BuiltIn));
    list.sortItems();
    list.setCurrentRow(0);
}

void TForm1::fillCurveList() { fillCurveNames(*Listbox1, CurveLibraryResource); }

void TForm1::LB5C() {
    PolarMode = false;
    const QListWidgetItem* chosen = Listbox1->currentItem();
    if (!chosen) return;
    const std::string name = toCp1252(chosen->text());
    if (!OwnCurves->takeChosen(*chosen, PolarMode)) {
        std::vector<std::string> lines;
        loadCurveLibrary(lines, CurveLibraryResource);
        // Every entry with this name is loaded in turn; the names are unique.
        for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
            if (lines[i] != name) continue;
            if (lines[i + 1] != "Polar") {
                FormulaSlots[XFormulaSlot] = lines[i + 1];
                FormulaSlots[YFormulaSlot] = lines[i + 2];
                PolarMode = false;
            } else {
                FormulaSlots[PolarFormulaSlot] = lines[i + 2];
                PolarMode = true;
            }
        }
    }
    (PolarMode ? RadioButton2 : RadioButton1)->setChecked(true);
    G3C();
    std::string loaded;
    if (PolarMode) {
        loaded = FormulaSlots[PolarFormulaSlot];
        Edit1->setText(fromCp1252(FormulaSlots[PolarFormulaSlot]));
    } else {
        loaded = FormulaSlots[XFormulaSlot] + FormulaSlots[YFormulaSlot];
        Edit1->setText(fromCp1252(FormulaSlots[XFormulaSlot]));
        Edit2->setText(fromCp1252(FormulaSlots[YFormulaSlot]));
    }
    // A plain search for the letter: the P of PI or EXP counts as well.
    ComboBox1->setCurrentIndex(loaded.find('P') != std::string::npos ? AnimateParameter
                                                                     : AnimateRadius);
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
