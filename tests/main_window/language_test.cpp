// The interface's language: German unless English is chosen, English from the compiled-in
// translation, curve names German in both.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QMenu>
#include <gtest/gtest.h>

#include "command_run.h"
#include "desktop/files/language.h"
#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/print_settings_dialog.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/value_table_pane.h"
#include "window_fixture.h"

namespace {

// Each case gives the arguments, the expected language and remaining arguments, and the error
// text. The value may follow as a separate argument or after "=", it is matched case-sensitively
// ("EN" fails), and the other arguments keep their order.
TEST(LanguageOption, TakenOutOfTheArguments) {
    const struct {
        QStringList arguments;
        std::optional<Language> language;
        QStringList rest;
        const char* error;
    } cases[] = {
        {{"--lang", "en"}, Language::English, {}, ""},
        {{"--export", "x.png", "--lang=de", "--p", "2"},
         Language::German,
         {"--export", "x.png", "--p", "2"},
         ""},
        {{"--export", "x.png"}, std::nullopt, {"--export", "x.png"}, ""},
        {{"--lang"}, std::nullopt, {}, "--lang braucht einen Wert"},
        {{"--lang", "fr"}, std::nullopt, {}, "--lang: erwartet de oder en, nicht „fr“"},
        {{"--lang=EN"}, std::nullopt, {}, "--lang: erwartet de oder en, nicht „EN“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LanguageOption option = takeLanguageOption(c.arguments);
        EXPECT_EQ(option.error, QString::fromUtf8(c.error));
        // An empty error marks a success case. Only then are the language and the remaining
        // arguments compared.
        if (!*c.error) {
            EXPECT_EQ(option.language, c.language);
            EXPECT_EQ(option.rest, c.rest);
        }
    }
}

// Each test leaves the program German, as every other test expects it.
class EnglishWindowTest : public WindowTest {
protected:
    // The language is set before WindowTest::SetUp, so the window is built with the English texts.
    void SetUp() override {
        useLanguage(Language::English);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        // German is restored only after the window is torn down.
        useLanguage(Language::German);
    }
};

// The menus, buttons and animation combo follow the English translation, while the first library
// entry keeps its German name.
TEST_F(EnglishWindowTest, MenusSpeakEnglishCurveNamesStayGerman) {
    EXPECT_EQ(currentLanguage(), Language::English);
    EXPECT_EQ(form->MenuSprache->title(), "&Language");
    EXPECT_EQ(form->B1->text(), "Draw");
    EXPECT_EQ(form->Label14->text(), "Curve Library");
    EXPECT_EQ(form->ComboBox1->itemText(1), "Circle radius");
    form->D10C();
    EXPECT_EQ(form->B2->text(), "Stop");
    form->D10C();
    EXPECT_EQ(form->Listbox1->item(0)->text(), "Abdank-Abakanowicz-Quadratrix");
    bool printEntry = false;
    // |= makes any one entry with the English print text enough, wherever it sits in the menu.
    for (const QAction* action : form->MenuDatei->actions())
        printEntry |= action->text() == "Print…";
    EXPECT_TRUE(printEntry);
}

TEST_F(EnglishWindowTest, CommandLineMessagesInEnglish) {
    // The PNG series name holds two number placeholders, which the command line refuses with exit
    // code 2.
    const CommandRun series =
        runWith({"--export", "a%d%d.png", "--animate", "radius", "--frames", "2"});
    EXPECT_EQ(series.exitCode, 2);
    EXPECT_TRUE(series.err.contains("the name of a PNG series needs exactly one number"))
        << series.err.toStdString();
}

TEST_F(EnglishWindowTest, FileDialogsOfferTheirFileTypesInEnglish) {
    QStringList filters;
    // The file dialog is replaced by one that records each filter and returns an empty name
    // instead of showing anything.
    form->Dialogs.openFileName = [&](const QString&, const QString& filter) {
        filters << filter;
        return QString();
    };
    form->Document->openWithDialog();
    form->OwnCurves->importWithDialog();
    EXPECT_EQ(filters, QStringList({"Orbilux scene (*.orbilux)", "Orbilux curves (*.orbilux-kurven)"}));
}

// Every number the English window shows has the decimal point: Qt's number boxes, the
// picture's description, the table of values, and the CSV is the one English spreadsheets read.
TEST_F(EnglishWindowTest, NumbersHaveTheDecimalPoint) {
    EXPECT_EQ(form->Rx12->text(), "0.01");
    // A dialog built from default PrintSettings shows the centimetre unit with two decimals.
    const PrintSettingsDialog print(form.get(), "Print", PrintSettings{});
    EXPECT_EQ(print.UnitCm->text(), "1.00 cm");
    EXPECT_TRUE(form->paintbox1->accessibleDescription().contains("K from -3.14 to 3.14"))
        << form->paintbox1->accessibleDescription().toStdString();
    // Triggering the action creates the value table pane, which the next assertion requires before
    // its model is read.
    form->ActionValueTable->trigger();
    ASSERT_NE(form->TablePane, nullptr);
    const QAbstractItemModel& rows = *form->TablePane->Table->model();
    EXPECT_EQ(rows.data(rows.index(50, 1)).toString(), "0.841471");

    QTemporaryDir dir;
    const QString csv = dir.filePath("values.csv");
    const CommandRun run = runWith({"--table", csv, "--steps", "4"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The CSV rows end in CRLF, and its first line starts with a byte order mark.
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("\uFEFFK,x,y,x′,y′,|MA|,|MA′|,|MA| · |MA′|"));
    EXPECT_TRUE(lines[3].startsWith("0,0.8414709848,2,")) << lines[3].toStdString();
}

// With no useLanguage call German is current, and the language menu holds exactly two entries,
// German first and checked.
TEST_F(WindowTest, GermanIsTheDefault) {
    EXPECT_EQ(currentLanguage(), Language::German);
    EXPECT_EQ(form->MenuSprache->title(), "&Sprache");
    const QList<QAction*> languages = form->MenuSprache->actions();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages[0]->text(), "Deutsch");
    EXPECT_TRUE(languages[0]->isChecked());
    EXPECT_EQ(languages[1]->text(), "English");
}

}  // namespace
