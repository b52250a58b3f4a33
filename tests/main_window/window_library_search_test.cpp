// The readable library list: search as one types, tooltips and middle elision, arrow keys
// and Return loading the highlighted curve.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include "desktop/canvas/cp1252.h"
#include "app/curve_library.h"
#include "desktop/window/scene_document.h"
#include "window_fixture.h"

namespace {

// The search hides rows instead of removing them, so count() stays the full length and only
// isHidden() tells which names are shown; names come back in list order.
QStringList shownNames(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        if (!list.item(row)->isHidden()) names.append(list.item(row)->text());
    return names;
}

// For each typed text at least atLeast names must be shown, mustShow must be one of them and
// "Kreis" must never be shown.
TEST_F(WindowTest, SearchFiltersAsOneTypesFoldingCaseAndUmlauts) {
    const struct {
        const char* typed;
        int atLeast;
        const char* mustShow;
        const char* mustHide;
    } cases[] = {
        {"kardio", 3, "Kardioide", "Kreis"},
        {"BLUTE", 3, "Blüte 3", "Kreis"},
        {"blüte", 3, "Blüte", "Kreis"},
        {"ahren", 1, "Ährenkurve", "Kreis"},
        {"lamesche", 1, "Lamésche Kubik", "Kreis"},
        // An umlaut typed without one: "ue" finds "ü" as "ss" finds "ß".
        {"duerer", 3, "Dürer-Folium", "Kreis"},
        {"bluete", 3, "Blüte 2", "Kreis"},
        {"(bereich", 4, "Cochleoide (Bereich 0 ... 8 PI)", "Kreis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set, not typed: QTest types ASCII only; the list follows every change of the text.
        form->LibrarySearch->setText(QString::fromUtf8(c.typed));
        const QStringList shown = shownNames(*form->Listbox1);
        EXPECT_GE(shown.size(), c.atLeast);
        // A null mustShow would skip this check; every case in the table gives one.
        if (c.mustShow) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.mustShow)));
        }
        EXPECT_FALSE(shown.contains(QString::fromUtf8(c.mustHide)));
        // Each shown name is checked with the app's own germanSearchKey: after both texts are
        // converted to Cp1252 and keyed, the typed key must occur in the name's key, so case,
        // umlauts and "ß" fold the same way on both sides.
        for (const QString& name : shown)
            EXPECT_NE(germanSearchKey(toCp1252(name))
                          .find(germanSearchKey(toCp1252(QString::fromUtf8(c.typed)))),
                      std::string::npos);
    }
    // With an empty search all 203 entries are shown again, and Edit1 still holds the starting
    // formula.
    type(form->LibrarySearch, "");
    EXPECT_EQ(shownNames(*form->Listbox1).size(), 203);
    EXPECT_EQ(form->Edit1->text(), "SIN(K+P)") << "searching loads nothing";
}

TEST_F(WindowTest, LongNamesShowWholeInTooltipsAndElideInTheMiddle) {
    // Middle elision keeps the start and the end of a long name visible.
    EXPECT_EQ(form->Listbox1->textElideMode(), Qt::ElideMiddle);
    for (int row = 0; row < form->Listbox1->count(); ++row) {
        const QListWidgetItem* item = form->Listbox1->item(row);
        // Each row's tooltip equals its full text, so the part that is cut out of the middle can
        // still be read.
        EXPECT_EQ(item->toolTip(), item->text());
    }
}

// Moving the current row by a key must load the curve moved to: Down leaves the starting formula,
// and Up must bring a different x formula back.
TEST_F(WindowTest, ArrowKeysLoadTheCurveTheyMoveTo) {
    form->Listbox1->setFocus();
    form->Listbox1->setCurrentRow(0);  // "Abdank-Abakanowicz-Quadratrix"
    const QString second = form->Listbox1->item(1)->text();
    QTest::keyClick(form->Listbox1, Qt::Key_Down);
    EXPECT_EQ(form->Listbox1->currentItem()->text(), second);
    EXPECT_NE(form->Edit1->text(), "SIN(K+P)") << "the curve moved to is loaded";
    const QString loaded = form->Edit1->text();
    QTest::keyClick(form->Listbox1, Qt::Key_Up);
    EXPECT_NE(form->Edit1->text(), loaded);
}

TEST_F(WindowTest, ReturnLoadsTheHighlightedCurve) {
    type(form->LibrarySearch, "Archimedische Spirale");
    form->Listbox1->setFocus();
    // Every row is scanned, hidden or not, for the exact name; if none matches, the current row is
    // not set here.
    for (int row = 0; row < form->Listbox1->count(); ++row)
        if (form->Listbox1->item(row)->text() == "Archimedische Spirale")
            form->Listbox1->setCurrentRow(row);
    QTest::keyClick(form->Listbox1, Qt::Key_Return);
    // Loading "Archimedische Spirale" switches to polar mode, fills Edit1 with "W" and selects the
    // combo box's entry 1, "Kreisradius".
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_EQ(form->Edit1->text(), "W");
    EXPECT_EQ(form->ComboBox1->currentIndex(), 1);
}

// Whichever keys follow "blute", a shown "Blüte" entry must be current, selected and loaded; only
// Return pressed in the search field leaves the focus there.
TEST_F(WindowTest, TheSearchFieldLeadsIntoTheListByKeyboard) {
    const struct {
        const char* how;
        std::vector<Qt::Key> keys;  // pressed in the search field, after "blute"
        bool listHasFocus;
    } cases[] = {
        {"Down", {Qt::Key_Down}, true},
        {"Return", {Qt::Key_Return}, false},
        {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, true},
        {"Tab, Down", {Qt::Key_Tab, Qt::Key_Down}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Edit1 is reset for each case, so the check that a curve is loaded cannot pass on an
        // earlier case's formula.
        form->Edit1->setText(QStringLiteral("SIN(K+P)"));
        form->LibrarySearch->setFocus();
        type(form->LibrarySearch, "blute");
        // Each key goes to whatever widget has the focus at that moment, so after Tab the next key
        // reaches the widget the focus moved to.
        for (const Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(form->Listbox1->hasFocus(), c.listHasFocus);
        const QListWidgetItem* current = form->Listbox1->currentItem();
        ASSERT_NE(current, nullptr);
        EXPECT_FALSE(current->isHidden());
        EXPECT_TRUE(current->text().startsWith(QString::fromUtf8("Blüte")));
        EXPECT_TRUE(current->isSelected()) << "the loaded curve is the highlighted one";
        EXPECT_NE(form->Edit1->text(), "SIN(K+P)") << "a curve is loaded";
        // Comparing with the library's x formula for the current name shows that the loaded curve
        // is the highlighted one, not just some "Blüte" entry.
        EXPECT_EQ(libraryCurve(current->text().toStdString())->xFormula,
                  form->Edit1->text().toStdString());
    }
}

// A whole name typed and Return loads that curve, not the first longer name containing it.
TEST_F(WindowTest, ReturnInTheSearchLoadsTheWholeNameTyped) {
    form->LibrarySearch->setFocus();
    type(form->LibrarySearch, "kardioide");
    QTest::keyClick(form->LibrarySearch, Qt::Key_Return);
    ASSERT_NE(form->Listbox1->currentItem(), nullptr);
    // The typed text is in lower case; the match ignores case but must pick the exact name, not a
    // longer one.
    EXPECT_EQ(form->Listbox1->currentItem()->text(), "Kardioide");
    EXPECT_EQ(form->Edit1->text().toStdString(), libraryCurve("Kardioide")->xFormula);
}

// The highlight follows the document: the starting picture has none, each selected curve adds an
// undo step, and undo and redo move the highlight with the curve shown.
TEST_F(WindowTest, TheHighlightStandsOnTheCurveShownOrOnNone) {
    EXPECT_EQ(form->Listbox1->currentItem(), nullptr) << "the start picture is no entry";
    EXPECT_TRUE(form->Listbox1->selectedItems().isEmpty());
    ASSERT_TRUE(form->selectCurveByName(QStringLiteral("Kardioide")));
    ASSERT_TRUE(form->selectCurveByName(QStringLiteral("Astroide")));
    EXPECT_EQ(form->Listbox1->currentItem()->text(), "Astroide");
    form->Document->undo();
    ASSERT_NE(form->Listbox1->currentItem(), nullptr);
    EXPECT_EQ(form->Listbox1->currentItem()->text(), "Kardioide");
    form->Document->undo();
    EXPECT_EQ(form->Edit1->text(), "SIN(K+P)");
    EXPECT_EQ(form->Listbox1->currentItem(), nullptr);
    EXPECT_TRUE(form->Listbox1->selectedItems().isEmpty());
    form->Document->redo();
    EXPECT_EQ(form->Listbox1->currentItem()->text(), "Kardioide");
    // A filter that hides the shown curve takes the highlight away; clearing it brings it back.
    form->LibrarySearch->setText(QStringLiteral("astro"));
    // "astro" hides "Kardioide", the curve still shown, so no row may stay current.
    EXPECT_EQ(form->Listbox1->currentItem(), nullptr);
    form->LibrarySearch->clear();
    ASSERT_NE(form->Listbox1->currentItem(), nullptr);
    EXPECT_EQ(form->Listbox1->currentItem()->text(), "Kardioide");
}

}  // namespace
