// The curve list made readable and usable from the keyboard: a search field above it that
// filters as one types (folding case and umlauts as the list's German order does), full names
// in tooltips and elided in the middle so that range hints stay visible, and the arrow keys
// loading the curve they move to, as a click does.
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "desktop/canvas/cp1252.h"
#include "app/curve_library.h"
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
}

void TForm1::filterCurveList(const QString& text) {
    const std::string wanted = germanSearchKey(toCp1252(text.trimmed()));
    for (int row = 0; row < Listbox1->count(); ++row) {
        QListWidgetItem* item = Listbox1->item(row);
        const bool shown =
            germanSearchKey(toCp1252(item->text())).find(wanted) != std::string::npos;
        item->setHidden(!shown);
    }
}
