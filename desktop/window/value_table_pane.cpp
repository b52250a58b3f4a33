#include "desktop/window/value_table_pane.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "desktop/files/file_bytes.h"
#include "desktop/window/window_dialogs.h"

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Sets a cell's text, making its item once; numbers stand to the right as in a spreadsheet.
void setCell(QTableWidget& table, int row, int column, const QString& value) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    }
    if (item->text() != value) item->setText(value);
}

}  // namespace

ValueTablePane::ValueTablePane(QWidget* parent, WindowDialogs& dialogs)
    : QDialog(parent), dialogs_(dialogs) {
    setWindowTitle(tr("Wertetabelle"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    auto* stepsLabel = new QLabel(tr("Schritte N ="), this);
    StepsEdit = new QSpinBox(this);
    StepsEdit->setRange(SmallestTableSteps, LargestTableSteps);
    StepsEdit->setValue(DefaultTableSteps);
    StepsEdit->setAccessibleName(tr("Schritte N von „von“ bis „bis“"));
    stepsLabel->setBuddy(StepsEdit);
    CopyButton = new QPushButton(tr("Kopieren"), this);
    SaveButton = new QPushButton(tr("Als CSV speichern …"), this);
    controls->addWidget(stepsLabel);
    controls->addWidget(StepsEdit);
    controls->addStretch(1);
    controls->addWidget(CopyButton);
    controls->addWidget(SaveButton);
    layout->addLayout(controls);
    Table = new QTableWidget(this);
    Table->setColumnCount(8);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setAccessibleName(tr("Wertetabelle"));
    layout->addWidget(Table);
    resize(760, 420);

    connect(StepsEdit, &QSpinBox::valueChanged, this, [this] { showScene(scene_); });
    connect(CopyButton, &QPushButton::clicked, this, &ValueTablePane::copyToClipboard);
    connect(SaveButton, &QPushButton::clicked, this, &ValueTablePane::saveWithDialog);
}

void ValueTablePane::showScene(const Scene& scene) {
    if (computed_ && shownSteps_ == StepsEdit->value() && sameValueTable(scene, scene_)) return;
    scene_ = scene;
    recompute();
}

void ValueTablePane::recompute() {
    shownSteps_ = StepsEdit->value();
    table_ = valueTable(scene_, shownSteps_);
    computed_ = true;
    QStringList header;
    for (const std::string& cell : valueTableHeader(table_.polar)) header << text(cell);
    Table->setHorizontalHeaderLabels(header);
    Table->setRowCount(static_cast<int>(table_.rows.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const std::vector<std::string> cells =
            valueRowCells(table_.rows[static_cast<std::size_t>(row)]);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column)
            setCell(*Table, row, column, text(cells[static_cast<std::size_t>(column)]));
    }
}

void ValueTablePane::copyToClipboard() {
    QApplication::clipboard()->setText(text(valueTableText(table_)));
}

void ValueTablePane::saveWithDialog() {
    const QString title = tr("Wertetabelle speichern");
    QString path = dialogs_.saveFileName(title, tr("CSV-Tabelle (*.csv)"), tr("wertetabelle.csv"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
    if (const QString fault = writeFileBytes(path, valueTableCsv(table_)); !fault.isEmpty())
        dialogs_.warn(title,
                      QCoreApplication::translate(
                          "Orbilux", "Die Tabelle konnte nicht nach „%1“ geschrieben werden: %2.")
                          .arg(QFileInfo(path).fileName(), fault));
}
