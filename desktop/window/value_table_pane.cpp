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
#include <QTableView>

#include "desktop/files/file_bytes.h"
#include "desktop/window/value_table_model.h"
#include "desktop/window/window_dialogs.h"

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
    Status = new QLabel(this);
    controls->addWidget(Status);
    layout->addLayout(controls);
    model_ = new ValueTableModel(this);
    Table = new QTableView(this);
    Table->setModel(model_);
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
    computed_ = true;
    model_->show(scene_, shownSteps_);
}

void ValueTablePane::whileBusy(const std::function<void()>& work) {
    Status->setText(tr("Wird berechnet …"));
    Status->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    work();
    QApplication::restoreOverrideCursor();
    Status->clear();
}

void ValueTablePane::copyToClipboard() {
    whileBusy([this] { QApplication::clipboard()->setText(QString::fromStdString(valueTableText(table()))); });
}

void ValueTablePane::saveWithDialog() {
    const QString title = tr("Wertetabelle speichern");
    QString path = dialogs_.saveFileName(title, tr("CSV-Tabelle (*.csv)"), tr("wertetabelle.csv"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
    QString fault;
    whileBusy([&] { fault = writeFileBytes(path, valueTableCsv(table())); });
    if (!fault.isEmpty())
        dialogs_.warn(title,
                      QCoreApplication::translate(
                          "Orbilux", "Die Tabelle konnte nicht nach „%1“ geschrieben werden: %2.")
                          .arg(QFileInfo(path).fileName(), fault));
}
