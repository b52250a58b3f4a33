// The curve list made readable and usable from the keyboard: a search field above it that
// filters as one types (folding case and umlauts as the list's German order does), full names
// in tooltips and elided in the middle so that range hints stay visible, and the arrow keys
// loading the curve they move to, as a click does. From the search field, Down enters the list
// at the first match and Return loads it. The highlight stands on the curve the picture shows,
// or on none.
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"

namespace {

// Lets the list move its highlight as usual, then loads the curve it moved to.
class LoadOnArrowKeys : public QObject {
public:
    LoadOnArrowKeys(QListWidget* list, TForm1* form) : QObject(list), list_(list), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End: break;
            default: return false;
        }
        const QListWidgetItem* before = list_->currentItem();
        list_->removeEventFilter(this);
        QCoreApplication::sendEvent(list_, event);
        list_->installEventFilter(this);
        if (list_->currentItem() != before && list_->currentItem() != nullptr) form_->LB5C();
        return true;
    }

private:
    QListWidget* list_;
    TForm1* form_;
};

// Down, Up and Page Down in the search field go on into the list, at its first match.
class EnterListFromSearch : public QObject {
public:
    EnterListFromSearch(QLineEdit* search, TForm1* form) : QObject(search), form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Down:
            case Qt::Key_Up:
            case Qt::Key_PageDown: break;
            default: return false;
        }
        form_->Listbox1->setFocus(Qt::OtherFocusReason);
        form_->loadFirstMatch();
        return true;
    }

private:
    TForm1* form_;
};

// Entering the list by Tab while its highlight is filtered away: the keys start at the first
// match (Qt puts the keyboard's place there when there is none).
class LeaveNoHiddenPlace : public QObject {
public:
    explicit LeaveNoHiddenPlace(QListWidget* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && list_->currentItem() != nullptr &&
            list_->currentItem()->isHidden()) {
            list_->setCurrentItem(nullptr);
            list_->clearSelection();
        }
        return false;
    }

private:
    QListWidget* list_;
};

bool chosenCurve(const QListWidgetItem& item) {
    return (item.flags() & Qt::ItemIsEnabled) && !item.isHidden();
}

}  // namespace

void TForm1::buildLibrarySearch() {
    LibrarySearch = new QLineEdit(P19);
    LibrarySearch->setObjectName(QStringLiteral("LibrarySearch"));
    LibrarySearch->setPlaceholderText(tr("Kurve suchen …"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 8, 4);
    row->addWidget(LibrarySearch);
    // Between the heading and the list.
    static_cast<QBoxLayout*>(P19->layout())->insertLayout(1, row);
    connect(LibrarySearch, &QLineEdit::textChanged, this, &TForm1::filterCurveList);

    Listbox1->setTextElideMode(Qt::ElideMiddle);
    Listbox1->setWordWrap(false);
    Listbox1->installEventFilter(new LoadOnArrowKeys(Listbox1, this));
    Listbox1->installEventFilter(new LeaveNoHiddenPlace(Listbox1));
    LibrarySearch->installEventFilter(new EnterListFromSearch(LibrarySearch, this));
}

void TForm1::loadFirstMatch() {
    for (int row = 0; row < Listbox1->count(); ++row) {
        QListWidgetItem* item = Listbox1->item(row);
        if (!chosenCurve(*item)) continue;
        Listbox1->setCurrentItem(item);
        LB5C();
        return;
    }
}

void TForm1::highlightShownCurve(const Scene& scene) {
    if (OwnCurves == nullptr) return;  // drawn before the window is complete
    // Every redraw asks; the library is looked through only when the formulas changed.
    const CurveFormulas shownFormulas{scene.polar, scene.xFormula,
                                      scene.polar ? std::string() : scene.yFormula};
    if (highlightedFor_ == shownFormulas) return;
    highlightedFor_ = shownFormulas;
    std::string libraryName;  // looked up once, when needed
    bool libraryLooked = false;
    const auto shown = [&](const QListWidgetItem& item) {
        if (!chosenCurve(item)) return false;
        if (const std::optional<CurveFormulas> own = OwnCurves->formulasOf(item))
            return showsCurve(scene, *own);
        if (curveGroup(item) != CurveGroup::BuiltIn) return false;
        if (!std::exchange(libraryLooked, true)) libraryName = libraryCurveShown(scene);
        return !libraryName.empty() && item.text().toStdString() == libraryName;
    };
    if (const QListWidgetItem* current = Listbox1->currentItem(); current && shown(*current)) {
        Listbox1->currentItem()->setSelected(true);
        return;
    }
    for (int row = 0; row < Listbox1->count(); ++row) {
        if (QListWidgetItem* item = Listbox1->item(row); shown(*item)) {
            Listbox1->setCurrentItem(item);
            Listbox1->scrollToItem(item);
            return;
        }
    }
    Listbox1->setCurrentItem(nullptr);
    Listbox1->clearSelection();
}

void TForm1::filterCurveList(const QString& text) {
    const std::string wanted = germanSearchKey(toCp1252(text.trimmed()));
    for (int row = 0; row < Listbox1->count(); ++row) {
        QListWidgetItem* item = Listbox1->item(row);
        const bool shown =
            germanSearchKey(toCp1252(item->text())).find(wanted) != std::string::npos;
        item->setHidden(!shown);
    }
    highlightedFor_.reset();  // what is hidden changed
    highlightShownCurve(gatherScene(*this));
}
