// The curve list made readable and usable from the keyboard: a search field above it that
// filters as one types, full names in tooltips and elided in the middle so that range hints
// stay visible, and the keys of the field and the list. Which entries a search shows, the first
// match, what each key does and where the highlight stands are app/library_listing.h; here they
// meet Qt's widgets and key events.
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/library_listing.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"

namespace {

ListKey listKeyOf(const QEvent& event) {
    switch (static_cast<const QKeyEvent&>(event).key()) {
        case Qt::Key_Up: return ListKey::Up;
        case Qt::Key_Down: return ListKey::Down;
        case Qt::Key_PageUp: return ListKey::PageUp;
        case Qt::Key_PageDown: return ListKey::PageDown;
        case Qt::Key_Home: return ListKey::Home;
        case Qt::Key_End: return ListKey::End;
        case Qt::Key_Return:
        case Qt::Key_Enter: return ListKey::Return;
        default: return ListKey::Other;
    }
}

std::vector<bool> shownRows(const QListWidget& list) {
    std::vector<bool> shown;
    shown.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) shown.push_back(!list.item(row)->isHidden());
    return shown;
}

std::optional<std::size_t> currentRow(const QListWidget& list) {
    if (list.currentRow() < 0) return std::nullopt;
    return static_cast<std::size_t>(list.currentRow());
}

// Lets the list move its highlight as usual, then loads the curve it moved to. (Return reaches
// the window's default-button shortcut instead, which asks listKeyAction too.)
class LoadOnArrowKeys : public QObject {
public:
    LoadOnArrowKeys(QListWidget* list, TForm1* form) : QObject(list), list_(list), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        if (listKeyAction(ListKeyPlace::List, listKeyOf(*event)) != ListKeyAction::MoveAndLoad)
            return false;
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

class EnterListFromSearch : public QObject {
public:
    EnterListFromSearch(QLineEdit* search, TForm1* form) : QObject(search), form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        if (listKeyAction(ListKeyPlace::SearchField, listKeyOf(*event)) !=
            ListKeyAction::EnterListAtFirstMatch)
            return false;
        form_->Listbox1->setFocus(Qt::OtherFocusReason);
        form_->loadFirstMatch();
        return true;
    }

private:
    TForm1* form_;
};

// Entering the list while its keyboard's place is filtered away: Qt then puts the place at the
// first match.
class LeaveNoHiddenPlace : public QObject {
public:
    explicit LeaveNoHiddenPlace(QListWidget* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && list_->currentItem() != nullptr &&
            !placeOnEnteringList(shownRows(*list_), currentRow(*list_))) {
            list_->setCurrentItem(nullptr);
            list_->clearSelection();
        }
        return false;
    }

private:
    QListWidget* list_;
};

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

void TForm1::libraryReturnKey(ListKeyPlace place) {
    switch (listKeyAction(place, ListKey::Return)) {
        case ListKeyAction::LoadCurrent: LB5C(); break;
        case ListKeyAction::LoadFirstMatch: loadFirstMatch(); break;
        default: break;
    }
}

void TForm1::loadFirstMatch() {
    const std::optional<std::size_t> row = firstMatch(
        listedEntries(*Listbox1), shownRows(*Listbox1), LibrarySearch->text().toStdString());
    if (!row) return;
    Listbox1->setCurrentRow(static_cast<int>(*row));
    LB5C();
}

void TForm1::highlightShownCurve(const Scene& scene) {
    if (OwnCurves == nullptr) return;  // drawn before the window is complete
    // Every redraw asks; the library is looked through only when the formulas changed.
    const CurveFormulas shownFormulas{scene.polar, scene.xFormula,
                                      scene.polar ? std::string() : scene.yFormula};
    if (highlightedFor_ == shownFormulas) return;
    highlightedFor_ = shownFormulas;
    const std::optional<std::size_t> current = currentRow(*Listbox1);
    const std::optional<std::size_t> row = highlightedEntry(
        listedEntries(*Listbox1), shownRows(*Listbox1), OwnCurves->curves(), scene, current);
    if (!row) {
        Listbox1->setCurrentItem(nullptr);
        Listbox1->clearSelection();
    } else if (row == current) {
        Listbox1->currentItem()->setSelected(true);
    } else {
        QListWidgetItem* item = Listbox1->item(static_cast<int>(*row));
        Listbox1->setCurrentItem(item);
        Listbox1->scrollToItem(item);
    }
}

void TForm1::hideUnmatchedCurves(const QString& search) {
    const std::vector<bool> shown = entriesShown(listedEntries(*Listbox1), search.toStdString());
    for (int row = 0; row < Listbox1->count(); ++row)
        Listbox1->item(row)->setHidden(!shown[static_cast<std::size_t>(row)]);
}

void TForm1::filterCurveList(const QString& text) {
    hideUnmatchedCurves(text);
    highlightedFor_.reset();  // what is hidden changed
    highlightShownCurve(gatherScene(*this));
}
