// The function reference: every name of the interpreter described, with a working example;
// search, insertion by double-click or Return, Tab out of the table, every column in view.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <set>
#include <string>

#include "fktint/formula_diagnosis.h"
#include "fktint/function_names.h"
#include "fktint/operator_priority.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/window/function_reference_entries.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/polar_curve.h"
#include "desktop/files/language.h"
#include "window_fixture.h"

namespace {

TEST(FunctionReference, EveryNameOfTheInterpreterHasADescriptionAndAnExample) {
    std::set<std::string> listed;
    for (const ReferenceEntry& entry : referenceEntries()) {
        SCOPED_TRACE(entry.name.toStdString());
        listed.insert(toCp1252(entry.name));
        EXPECT_FALSE(entry.description.isEmpty()) << "a name without a description";
        EXPECT_FALSE(entry.example.isEmpty());
        EXPECT_FALSE(entry.kind.isEmpty());
        // The example is a formula the interpreter reads as written (F1 to F5 are empty here).
        // Examples are read as the curve field they belong in reads them.
        const std::string typed = toCp1252(entry.example);
        const std::string example =
            entry.polarExample ? withAngleAsX(typed) : withParameterAsX(typed);
        const FormulaDiagnosis d = diagnoseFormula(example, 0.5);
        EXPECT_TRUE(d.problem == FormulaProblem::None ||
                    d.problem == FormulaProblem::UserFunctionFailed)
            << entry.example.toStdString();
    }
    std::string_view names = FunctionNames;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string word(names.substr(0, blank));
        EXPECT_TRUE(listed.count(word)) << word;
        names = blank == names.npos ? std::string_view() : names.substr(blank + 1);
    }
    for (int c = 0; c < 256; ++c) {
        if (OperatorPriority[static_cast<std::size_t>(c)] > 0) {
            EXPECT_TRUE(listed.count(std::string(1, static_cast<char>(c)))) << c;
        }
    }
    for (const char* fixed : {"PI", "PHI", "\xC9", "K", "W", "X", "P"})
        EXPECT_TRUE(listed.count(fixed)) << fixed;
}

TEST_F(WindowTest, ReferenceIsSearchableAndInsertsIntoTheLastFormulaField) {
    form->Edit2->setFocus();
    QApplication::processEvents();
    form->showFunctionReference();
    auto* dialog = form->findChild<QDialog*>("FunctionReference");
    ASSERT_NE(dialog, nullptr);
    auto* search = dialog->findChild<QLineEdit*>("FunctionSearch");
    auto* table = dialog->findChild<QTableWidget*>("FunctionTable");
    ASSERT_NE(search, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), referenceEntries().size());

    QTest::keyClicks(search, "bessel");
    int shown = 0, besselRow = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row)) continue;
        ++shown;
        if (table->item(row, 0)->text() == "BESSJ0") besselRow = row;
    }
    EXPECT_EQ(shown, 2);
    ASSERT_GE(besselRow, 0);
    EXPECT_EQ(table->item(besselRow, 2)->text(), "Besselfunktion J₀");

    form->Edit2->setText("2*");
    form->Edit2->end(false);
    emit table->itemDoubleClicked(table->item(besselRow, 0));
    EXPECT_EQ(form->Edit2->text(), "2*BESSJ0()");
    EXPECT_EQ(form->Edit2->cursorPosition(), 9) << "the cursor waits inside the bracket";
    EXPECT_EQ(form->Edit1->text(), "SIN(K+P)");
}

class FunctionReferenceTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->Edit2->setFocus();
        QApplication::processEvents();
        form->showFunctionReference();
        dialog = form->findChild<QDialog*>("FunctionReference");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The offscreen platform activates the window but leaves the widgets' active window.
        QApplication::setActiveWindow(dialog);
        table = dialog->findChild<QTableWidget*>("FunctionTable");
        ASSERT_NE(table, nullptr);
    }

    int rowOf(const QString& name) const {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == name) return row;
        return -1;
    }

    QDialog* dialog = nullptr;
    QTableWidget* table = nullptr;
};

TEST_F(FunctionReferenceTest, ReturnOnARowInsertsAsADoubleClickDoes) {
    const int row = rowOf("BESSJ0");
    ASSERT_GE(row, 0);
    form->Edit2->setText("2*");
    form->Edit2->end(false);
    table->setFocus();
    table->setCurrentCell(row, 2);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(form->Edit2->text(), "2*BESSJ0()");
    EXPECT_EQ(form->Edit1->text(), "SIN(K+P)");
}

TEST_F(FunctionReferenceTest, TabLeavesTheTable) {
    table->setFocus();
    table->setCurrentCell(0, 0);
    ASSERT_TRUE(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_FALSE(table->hasFocus());
    EXPECT_EQ(table->currentColumn(), 0) << "Tab does not walk the cells";
}

TEST_F(FunctionReferenceTest, EveryColumnIsInViewAtTheDialogsFirstSize) {
    QApplication::processEvents();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int exampleEnd = table->columnViewportPosition(3) + table->columnWidth(3);
    EXPECT_LE(exampleEnd, table->viewport()->width());
    // The description, wrapped or not, is still there to read.
    EXPECT_GT(table->columnWidth(2), table->fontMetrics().horizontalAdvance("Besselfunktion J₀"));
}

TEST_F(WindowTest, QtsOwnDialogsSpeakGerman) {
    // Qt's German translations are installed as the program's start installs them.
    useLanguage(Language::German);
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
}

}  // namespace
