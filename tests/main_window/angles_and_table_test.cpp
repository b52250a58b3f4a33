// Angles kept and the table of values in the window and on the command line: the switch in the
// menu and the panel, the pane that follows the drawing, copying and saving it, and the CSV the
// command line writes with or without a picture; bad values write nothing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

#include "app/value_table.h"
#include "command_run.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/teaching_panel.h"
#include "desktop/window/value_table_model.h"
#include "desktop/window/value_table_pane.h"
#include "ugraph/tangent_angles.h"
#include "window_fixture.h"

namespace {

std::vector<std::string> commandsOf(const std::vector<std::string>& items) {
    std::vector<std::string> commands;
    for (const std::string& item : items)
        if (item.size() == 2 && item[0] == '#') commands.push_back(item);
    return commands;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pixelsOf(const QImage& image, Rgb colour) {
    int count = 0;
    const QRgb wanted = qRgb(colour.red, colour.green, colour.blue);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++count;
    return count;
}

class AnglesAndTableTest : public WindowTest {};

TEST_F(AnglesAndTableTest, AnglesSwitchOnWithThePairFromMenuOrPanel) {
    const QImage start = form->picture();
    EXPECT_FALSE(form->ActionAngles->isChecked());
    form->ActionAngles->trigger();
    QApplication::processEvents();
    form->PB5P();
    EXPECT_TRUE(form->Views.angles);
    EXPECT_TRUE(form->Views.pointPair);
    EXPECT_TRUE(form->Teaching->AnglesBox->isChecked());
    EXPECT_TRUE(form->ActionPointPair->isChecked());
    EXPECT_EQ(commandsOf(PlotJob.items()),
              (std::vector<std::string>{"#A", "#F", "#i", "#W", "#A"}));
    EXPECT_GT(pixelsOf(form->picture(), TangentColor), 20);
    EXPECT_GT(pixelsOf(form->picture(), ImageTangentColor), 20);

    QTest::mouseClick(form->Teaching->AnglesBox, Qt::LeftButton);
    EXPECT_FALSE(form->Views.angles);
    EXPECT_TRUE(form->Views.pointPair);
    EXPECT_FALSE(form->ActionAngles->isChecked());
    EXPECT_EQ(commandsOf(PlotJob.items()), (std::vector<std::string>{"#A", "#F", "#i", "#A"}));
    QTest::mouseClick(form->Teaching->PointPairBox, Qt::LeftButton);
    QApplication::processEvents();
    form->PB5P();
    EXPECT_EQ(form->picture(), start);
}

// The pair off, from the menu or the panel, takes the angles along: menu, panel and picture
// agree.
TEST_F(AnglesAndTableTest, ThePairOffTurnsTheAnglesOffInMenuAndPanel) {
    const QImage start = form->picture();
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "menu" : "panel");
        form->ActionAngles->trigger();
        QApplication::processEvents();
        if (fromMenu)
            form->ActionPointPair->trigger();
        else
            QTest::mouseClick(form->Teaching->PointPairBox, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(form->Views.pointPair);
        EXPECT_FALSE(form->Views.angles);
        EXPECT_FALSE(form->ActionAngles->isChecked());
        EXPECT_FALSE(form->Teaching->AnglesBox->isChecked());
        EXPECT_FALSE(form->ActionPointPair->isChecked());
        form->PB5P();
        EXPECT_EQ(form->picture(), start);
    }
}

// A cell as the pane's table shows it.
QString cell(const ValueTablePane& pane, int row, int column) {
    const QAbstractItemModel& rows = *pane.Table->model();
    return rows.data(rows.index(row, column)).toString();
}

TEST_F(AnglesAndTableTest, ThePaneShowsFollowsCopiesAndSavesTheTable) {
    form->ActionValueTable->trigger();
    ValueTablePane* pane = form->TablePane;
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->Table->model()->rowCount(), DefaultTableSteps + 1);
    EXPECT_EQ(pane->Table->model()->columnCount(), 8);
    EXPECT_EQ(pane->Table->model()->headerData(7, Qt::Horizontal).toString(), QString::fromUtf8("|MA| · |MA′|"));
    // K = -PI + 50 · 2PI/100 = 0: A = (sin 1, 2).
    EXPECT_EQ(cell(*pane, 50, 0), "0");
    // Six digits for reading on one line; the copy keeps ten.
    EXPECT_EQ(cell(*pane, 50, 1), "0,841471");
    EXPECT_FALSE(pane->Table->wordWrap());
    EXPECT_EQ(cell(*pane, 50, 2), "2");
    EXPECT_EQ(cell(*pane, 50, 7), "4");

    pane->StepsEdit->setValue(4);
    EXPECT_EQ(pane->Table->model()->rowCount(), 5);
    // A changed field shows with the next drawing.
    type(form->E22, "3");
    form->PB5P();
    EXPECT_EQ(cell(*pane, 2, 7), "9");

    pane->CopyButton->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), valueTableText(pane->table()));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("K\tx\ty\t"));

    QTemporaryDir dir;
    form->Dialogs.saveFileName = [&](const QString&, const QString& filter, const QString&) {
        EXPECT_TRUE(filter.contains("*.csv"));
        return dir.filePath("werte");
    };
    pane->SaveButton->click();
    const QByteArray saved = fileBytes(dir.filePath("werte.csv"));
    EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBFK;x;y;"));
    EXPECT_EQ(saved.count("\r\n"), 6);

    QString warning;
    form->Dialogs.warn = [&](const QString&, const QString& message) { warning = message; };
    form->Dialogs.saveFileName = [&](const QString&, const QString&, const QString&) {
        return dir.filePath("kein/ordner/werte.csv");
    };
    pane->SaveButton->click();
    EXPECT_TRUE(warning.startsWith(QString::fromUtf8("Die Tabelle konnte nicht nach „werte.csv“")))
        << warning.toStdString();
}

// N is a whole number: "2,5" is refused with a message (a spin box would read 25), and a
// number that is read takes the message away. Every shown cell fits its column.
TEST_F(AnglesAndTableTest, TypedStepsAreRefusedWithAMessageUnlessWhole) {
    form->ActionValueTable->trigger();
    ValueTablePane* pane = form->TablePane;
    ASSERT_NE(pane, nullptr);
    QLineEdit* steps = pane->StepsEdit->findChild<QLineEdit*>();
    ASSERT_NE(steps, nullptr);
    for (const char* refused : {"2,5", "2.5", "1e3"}) {
        SCOPED_TRACE(refused);
        type(steps, "3");
        type(steps, refused);
        // The digit typed first is read as it is typed; the rest is refused.
        const int first = refused[0] - '0';
        EXPECT_EQ(pane->StepsEdit->value(), first);
        EXPECT_FALSE(pane->StepsMessage->isHidden());
        EXPECT_EQ(pane->StepsMessage->text(),
                  QString::fromUtf8("Schritte N: erwartet eine ganze Zahl von 1 bis 100000, nicht „%1“")
                      .arg(refused));
        // Leaving the field (or Return) puts the table's N back; the message still says what
        // was refused.
        pane->StepsEdit->interpretText();
        EXPECT_EQ(pane->StepsEdit->value(), first) << "the refused text is not read (2,5 as 25)";
        EXPECT_EQ(steps->text(), QString::number(first));
        EXPECT_EQ(pane->Table->model()->rowCount(), first + 1);
        EXPECT_FALSE(pane->StepsMessage->isHidden());
    }

    type(steps, "40");
    EXPECT_EQ(pane->StepsEdit->value(), 40);
    EXPECT_EQ(pane->Table->model()->rowCount(), 41);
    EXPECT_TRUE(pane->StepsMessage->isHidden());

    const QFontMetrics metrics(pane->Table->font());
    for (int row = 0; row < pane->Table->model()->rowCount(); ++row)
        for (int column = 0; column < 8; ++column) {
            const QString shown = cell(*pane, row, column);
            EXPECT_GE(pane->Table->columnWidth(column), metrics.horizontalAdvance(shown))
                << shown.toStdString();
        }
}

TEST_F(AnglesAndTableTest, ALongTableFollowsADraggedMAtTheCostOfTheRowsInSight) {
    form->ActionValueTable->trigger();
    ValueTablePane* pane = form->TablePane;
    ASSERT_NE(pane, nullptr);
    pane->StepsEdit->setValue(LargestTableSteps);
    QApplication::processEvents();
    form->PB5D(392, 341);  // M
    for (int x = 400; x <= 472; x += 8) form->PB5M(x, 341);
    form->PB5U();
    QApplication::processEvents();  // the pane shows the rows in sight
    // The rows of the circle where the drag left it were computed only where the view looks
    // (and where it measures its columns), not the whole table at every step.
    const auto* model = qobject_cast<const ValueTableModel*>(pane->Table->model());
    ASSERT_NE(model, nullptr);
    EXPECT_GT(model->computedRows(), 0);
    EXPECT_LT(model->computedRows(), LargestTableSteps / 20);
    ASSERT_EQ(pane->Table->model()->rowCount(), LargestTableSteps + 1);
    // The rows shown are those of the circle where the drag left it.
    const ValueTable whole = pane->table();
    for (const int row : {0, LargestTableSteps / 2, LargestTableSteps}) {
        SCOPED_TRACE(row);
        const std::vector<std::string> shown = shownRowCells(whole.rows[std::size_t(row)]);
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(cell(*pane, row, column).toStdString(), shown[std::size_t(column)]);
    }
    EXPECT_NE(form->E24->text(), "0");
}

TEST(CommandLineTable, WritesTheCsvWithOrWithoutAPicture) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("werte.csv");
    const CommandRun alone = runWith({"--table", csv, "--steps", "4"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    const QString text = QString::fromUtf8(fileBytes(csv));
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 7);  // header, five rows, nothing after the last line end
    EXPECT_EQ(lines[0], QString::fromUtf8("\uFEFFK;x;y;x′;y′;|MA|;|MA′|;|MA| · |MA′|"));
    EXPECT_TRUE(lines[3].startsWith("0;0,8414709848;2;")) << lines[3].toStdString();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(lines[i].endsWith(";4")) << lines[i].toStdString();
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"werte.csv"});

    const QString png = dir.filePath("bild.png");
    const QString polar = dir.filePath("polar.csv");
    const CommandRun both =
        runWith({"--export", png, "--table", polar, "--polar-formula", "1+COS(W)", "--from", "0",
                 "--to", "PI", "--steps", "2", "--angles", "on", "--point", "1"});
    EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
    const QStringList polarLines = QString::fromUtf8(fileBytes(polar)).split("\r\n");
    ASSERT_EQ(polarLines.size(), 5);
    EXPECT_TRUE(polarLines[0].startsWith(QString::fromUtf8("\uFEFFW;")));
    // At W = PI the cardioid passes through M: the row stays, marked.
    EXPECT_TRUE(polarLines[3].contains("kein Bildpunkt")) << polarLines[3].toStdString();
    const QImage picture(png);
    EXPECT_GT(pixelsOf(picture, TangentColor), 20);
    EXPECT_GT(pixelsOf(picture, ImageTangentColor), 20);

    const CommandRun unwritable = runWith({"--table", dir.filePath("kein/ordner/t.csv")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("t.csv")) << unwritable.err.toStdString();
}

TEST(CommandLineTable, BadStepsAndFilesWriteNothing) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("werte.csv");
    expectRefused(
        {
            {{"--table", csv, "--steps", "0"},
             "--steps: erwartet eine ganze Zahl von 1 bis 100000, nicht „0“"},
            {{"--table", csv, "--steps", "10000000"},
             "--steps: erwartet eine ganze Zahl von 1 bis 100000, nicht „10000000“"},
            {{"--table", dir.filePath("werte.txt")}, "--table: die Tabelle muss auf .csv enden"},
            {{"--export", dir.filePath("b.png"), "--steps", "5"}, "--steps gilt nur mit --table"},
            {{"--table", csv, "--angles", "vielleicht"}, "--angles: erwartet on oder off"},
            {{"--table", csv, "--radius", "-1"}, "--radius: der Radius muss größer als 0 sein"},
        },
        QDir(dir.path()));
}

}  // namespace
