// The function reference's window (its entries and search: tests/app): search, insertion by
// double-click or Return, Tab out of the table, every column in view.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "app/function_reference.h"
#include "desktop/files/language.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, ReferenceIsSearchableAndInsertsIntoTheLastFormulaField) {
    // Edit2 gets the focus and the events are processed before the reference opens, so Edit2 is
    // the last formula field and the one inserted into. Edit1 must stay unchanged.
    form->Edit2->setFocus();
    QApplication::processEvents();
    form->showFunctionReference();
    auto* dialog = form->findChild<QDialog*>("FunctionReference");
    ASSERT_NE(dialog, nullptr);
    auto* search = dialog->findChild<QLineEdit*>("FunctionSearch");
    auto* table = dialog->findChild<QTableWidget*>("FunctionTable");
    ASSERT_NE(search, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(table->rowCount()), referenceEntries().size());

    // The lowercase search still finds BESSJ0 and leaves exactly two rows visible. Column 2 holds
    // the description.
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
    // Moves the cursor to the end without selecting, so the insertion is added after "2*" instead
    // of replacing it.
    form->Edit2->end(false);
    emit table->itemDoubleClicked(table->item(besselRow, 0));
    EXPECT_EQ(form->Edit2->text(), "2*BESSJ0()");
    // 9 is the length of "2*BESSJ0(", which puts the cursor between the brackets.
    EXPECT_EQ(form->Edit2->cursorPosition(), 9) << "the cursor waits inside the bracket";
    EXPECT_EQ(form->Edit1->text(), "SIN(K+P)");
}

class FunctionReferenceTest : public WindowTest {
protected:
    // Opens the reference with Edit2 as its target and waits until the dialog is active, so keys
    // sent to the table reach it.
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

    // Returns -1 when no row has that name.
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
    // The current cell is in the description column, which shows that Return inserts from any
    // column, not only the name column.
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
    // With no horizontal scroll range, the last column (index 3) must end inside the viewport.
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
