// "Hilfe" → "Funktionen": a searchable list of everything a formula may use (its entries and
// search are app/function_reference.h); a double-click or Return puts the name into the formula
// field that had the focus last. Tab leaves the table,
// and the description wraps so that every column is in view.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/function_reference.h"
#include "desktop/window/tform1.h"

namespace {

enum Column { NameColumn, KindColumn, DescriptionColumn, ExampleColumn };

// The entries behind the rows, for the search; the items hold what a row inserts.
struct EntryRole {
    static constexpr int Inserted = Qt::UserRole;
    static constexpr int CursorInside = Qt::UserRole + 1;
};

void fillTable(QTableWidget& table, const std::vector<ReferenceEntry>& entries) {
    table.setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const ReferenceEntry& entry = entries[static_cast<std::size_t>(row)];
        const std::string* cells[] = {&entry.name, &entry.kind, &entry.description, &entry.example};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(*cells[column]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(EntryRole::Inserted, QString::fromStdString(entry.inserted));
            item->setData(EntryRole::CursorInside, entry.cursorInside);
            table.setItem(row, column, item);
        }
    }
}

void filterTable(QTableWidget& table, const std::vector<ReferenceEntry>& entries,
                 const QString& text) {
    const std::string search = text.toStdString();
    for (int row = 0; row < table.rowCount(); ++row)
        table.setRowHidden(row,
                           !referenceEntryMatches(entries[static_cast<std::size_t>(row)], search));
}

// Return or Enter on a row does what a double-click on it does.
class ReturnActivatesRow : public QObject {
public:
    explicit ReturnActivatesRow(QTableWidget* table) : QObject(table), table_(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != table_ || event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        QTableWidgetItem* item = table_->currentItem();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || item == nullptr ||
            table_->isRowHidden(item->row()))
            return false;
        emit table_->itemDoubleClicked(item);
        return true;
    }

private:
    QTableWidget* table_;
};

}  // namespace

void TForm1::buildHelpMenu() {
    QAction* reference =
        MenuHilfe->addAction(tr("Funktionen"), this, &TForm1::showFunctionReference);
    reference->setShortcut(QKeySequence(Qt::Key_F1));
    // The reference inserts into the formula field used last; the fields keep no focus while
    // the reference window has it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QLineEdit* field : {Edit1, Edit2, EditA, EditE})
            if (now == field) lastFormulaField_ = field;
    });
}

QLineEdit* TForm1::lastFormulaField() const {
    return lastFormulaField_ && lastFormulaField_->isVisible() ? lastFormulaField_ : Edit1;
}

void TForm1::showFunctionReference() {
    if (functionReference_ == nullptr) {
        auto* dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("FunctionReference"));
        dialog->setWindowTitle(tr("Funktionen"));
        auto* rows = new QVBoxLayout(dialog);
        auto* search = new QLineEdit(dialog);
        search->setObjectName(QStringLiteral("FunctionSearch"));
        search->setPlaceholderText(tr("Suchen …"));
        search->setAccessibleName(tr("Funktionen durchsuchen"));
        auto* table = new QTableWidget(0, 4, dialog);
        table->setObjectName(QStringLiteral("FunctionTable"));
        table->setAccessibleName(tr("Funktionen, Operatoren, Konstanten und Variablen"));
        table->setHorizontalHeaderLabels(
            {tr("Name"), tr("Art"), tr("Beschreibung"), tr("Beispiel")});
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        // Name, kind and example as wide as their texts; the description takes the rest and
        // wraps, so that the example stays in view without scrolling sideways.
        table->setTabKeyNavigation(false);
        table->setWordWrap(true);
        QHeaderView* columns = table->horizontalHeader();
        columns->setSectionResizeMode(QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->installEventFilter(new ReturnActivatesRow(table));
        const std::vector<ReferenceEntry> entries = referenceEntries();
        fillTable(*table, entries);
        auto* hint = new QLabel(
            tr("Doppelklick fügt den Namen in das zuletzt benutzte Formelfeld ein."), dialog);
        rows->addWidget(search);
        rows->addWidget(table, 1);
        rows->addWidget(hint);
        connect(search, &QLineEdit::textChanged, table,
                [table, entries](const QString& text) { filterTable(*table, entries, text); });
        connect(table, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem* item) {
            QLineEdit* field = lastFormulaField();
            field->insert(item->data(EntryRole::Inserted).toString());
            if (item->data(EntryRole::CursorInside).toBool()) field->cursorBackward(false);
            field->setFocus();
        });
        dialog->resize(720, 520);
        functionReference_ = dialog;
    }
    functionReference_->show();
    functionReference_->raise();
    functionReference_->activateWindow();
}
