#include "desktop/window/value_table_pane.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "desktop/files/file_bytes.h"
#include "desktop/window/announcement.h"
#include "desktop/window/value_table_model.h"
#include "desktop/window/window_dialogs.h"

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// N's box: any text may stand while it is typed, but only what readTableSteps reads is a value,
// so a refused text is never taken for another number (a plain spin box reads "2,5" as 25).
class StepsBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& typed, int& /*position*/) const override {
        return readTableSteps(typed.toStdString()).steps ? QValidator::Acceptable
                                                         : QValidator::Intermediate;
    }
    int valueFromText(const QString& typed) const override {
        return readTableSteps(typed.toStdString()).steps.value_or(value());
    }
    // Qt's fixup drops the locale's group separators, which made "2,5" (English) or "2.5"
    // (German) 25 when the field was left: a refused text stays refused.
    void fixup(QString& /*typed*/) const override {}
};

}  // namespace

ValueTablePane::ValueTablePane(QWidget* parent, WindowDialogs& dialogs)
    : QDialog(parent), dialogs_(dialogs) {
    setWindowTitle(tr("Wertetabelle"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    auto* stepsLabel = new QLabel(tr("Schritte N ="), this);
    StepsEdit = new StepsBox(this);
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
    StepsMessage = new QLabel(this);
    StepsMessage->setWordWrap(true);
    StepsMessage->setStyleSheet(QStringLiteral("color: #c00000"));
    StepsMessage->hide();
    layout->addWidget(StepsMessage);
    model_ = new ValueTableModel(this);
    Table = new QTableView(this);
    Table->setModel(model_);
    Table->verticalHeader()->hide();
    // A number broken over two lines reads as two numbers.
    Table->setWordWrap(false);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setAccessibleName(tr("Wertetabelle"));
    layout->addWidget(Table);
    resize(760, 420);

    connect(StepsEdit, &QSpinBox::valueChanged, this, [this] { showScene(scene_); });
    connect(StepsEdit->findChild<QLineEdit*>(), &QLineEdit::textEdited, this,
            &ValueTablePane::checkTypedSteps);
    connect(CopyButton, &QPushButton::clicked, this, &ValueTablePane::copyToClipboard);
    connect(SaveButton, &QPushButton::clicked, this, &ValueTablePane::saveWithDialog);
}

void ValueTablePane::showScene(const Scene& scene) {
    if (computed_ && shownSteps_ == StepsEdit->value() && sameValueTable(scene, scene_)) return;
    scene_ = scene;
    recompute();
}

void ValueTablePane::checkTypedSteps(const QString& typed) {
    const TypedTableSteps read = readTableSteps(typed.toStdString());
    // The message stays when the box puts N back after a refused text, to say why.
    if (read.steps) {
        StepsMessage->hide();
        StepsMessage->clear();
        return;
    }
    StepsMessage->setText(text(read.message));
    StepsMessage->show();
    announce(StepsMessage, QAccessible::Alert);
}

void ValueTablePane::recompute() {
    shownSteps_ = StepsEdit->value();
    computed_ = true;
    model_->show(scene_, shownSteps_);
    // Cells are rounded for reading and never wrap: each column as wide as its numbers.
    Table->resizeColumnsToContents();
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
