// The curve library in the window (the text, its loader and its order: tests/app): the list in
// German order, and loading a chosen curve into the window.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fktint/interpreter_state.h"
#include "desktop/canvas/cp1252.h"
#include "app/curve_library.h"
#include "desktop/window/curve_list_item.h"
#include "tests/app/library_names.h"
#include "window_fixture.h"

namespace {

using CurveListTest = WindowTest;

// Collects the item texts row by row, so the result follows the order on screen.
QStringList listedNames(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
    return names;
}

TEST_F(CurveListTest, StartsSortedWithNothingHighlightedAndNoCurveLoaded) {
    // Every row must not sort before the row above it under germanLess, compared on the cp1252
    // bytes. Sorting both lists plainly then shows that the list holds exactly LibraryNames,
    // whatever its order. Names with umlauts must sit among the plain letters, as the neighbours
    // checked below show.
    const QStringList names = listedNames(*form->Listbox1);
    ASSERT_EQ(names.size(), 203);
    EXPECT_EQ(names.first(), QStringLiteral("Abdank-Abakanowicz-Quadratrix"));
    for (int row = 1; row < names.size(); ++row)
        EXPECT_FALSE(germanLess(toCp1252(names[row]), toCp1252(names[row - 1]))) << row;
    QStringList expected;
    for (const char* name : LibraryNames) expected << QString::fromUtf8(name);
    expected.sort();
    QStringList shown = names;
    shown.sort();
    EXPECT_EQ(shown, expected);
    const int aehren = names.indexOf(QStringLiteral("Ährenkurve"));
    EXPECT_EQ(names[aehren - 1], QStringLiteral("Achsenparalleles kartesisches Blatt"));
    EXPECT_EQ(names[aehren + 1], QStringLiteral("Archimedische Spirale"));
    const int duerer = names.indexOf(QStringLiteral("Dürer-Folium"));
    EXPECT_EQ(names[duerer - 1], QStringLiteral("Dreiblättriges Kleeblatt mit Parameter"));

    // The start picture is no entry of the list: no entry pretends to be shown.
    EXPECT_EQ(form->Listbox1->currentRow(), -1);
    EXPECT_TRUE(form->Listbox1->selectedItems().isEmpty());
    // The start formulas are not taken from any library entry.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("SIN(K+P)"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("2*COS(K)"));
    EXPECT_FALSE(form->PolarMode);
}

// Clicks the name in the list as a user would.
void clickName(QListWidget& list, const QString& name) {
    // The match is exact, so a name that differs in case or in a trailing space is not found.
    // Exactly one hit is required.
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // An item scrolled out of view has a rectangle outside the viewport, and the click would miss
    // it.
    list.scrollToItem(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(found.first()).center());
}

TEST_F(CurveListTest, ChoosingANameLoadsItsFormulasFormAndAnimationChoice) {
    struct Case {
        const char* name;
        bool polar;
        const char* edit1;
        const char* edit2;
        int animation;  // 0 "Parameter", 1 "Kreisradius"
    };
    const Case cases[] = {
        {"Archimedische Spirale", true, "W", "", 1},
        {"Kreis (parameterh.)", false, "SIN(K+P)", "COS(K)", 0},
        {"Lissajousche Kurve 3", false, "SIN(2*K+PI/2)", "COS(3*K)", 0},
        {"SiCi-Spirale (0 < K) ", false, "-P*CI(K)", "P*(PI/2-SI(K))", 0},
        {"Kartesisches Blatt (-5*PI<=K<=5*PI)", false, "3*K/(1+K^3)", "3*K^2/(1+K^3)", 1},
        {"Logarithmische Spirale", true, "EXP(W/4)", "", 0},
        {"Gerade", false, "10*COS(K+PI/2)", "1+4*COS(K+PI/2)", 0},
        {"Kreis", false, "SIN(K)", "COS(K)", 1},
        {"Blüte 3", true, "4*SIN(10*W+P)", "", 0},
    };
    // Index 2 matches no case, so each expected 0 or 1 shows that loading the curve set the
    // choice.
    form->ComboBox1->setCurrentIndex(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture before the click must differ from the one after it, which proves the load
        // redrew the window.
        const QImage before = form->picture();
        clickName(*form->Listbox1, QString::fromUtf8(c.name));
        EXPECT_EQ(form->PolarMode, c.polar);
        EXPECT_EQ(form->RadioButton2->isChecked(), c.polar);
        EXPECT_EQ(form->RadioButton1->isChecked(), !c.polar);
        EXPECT_EQ(form->Edit1->text(), QString::fromUtf8(c.edit1));
        EXPECT_EQ(form->Edit2->text(), QString::fromUtf8(c.edit2));
        EXPECT_EQ(form->Edit2->isHidden(), c.polar);
        EXPECT_EQ(form->Label3->isHidden(), c.polar);
        EXPECT_EQ(form->Label2->text(),
                  c.polar ? QStringLiteral("F(W) =") : QStringLiteral("X = f(K) ="));
        EXPECT_EQ(form->ComboBox1->currentIndex(), c.animation);
        EXPECT_NE(form->picture(), before);
        // A polar formula is stored in slot 8; parametric X and Y formulas go to slots 6 and 7,
        // all as cp1252 bytes.
        if (c.polar) {
            EXPECT_EQ(FormulaSlots[8], toCp1252(QString::fromUtf8(c.edit1)));
        } else {
            EXPECT_EQ(FormulaSlots[6], toCp1252(QString::fromUtf8(c.edit1)));
            EXPECT_EQ(FormulaSlots[7], toCp1252(QString::fromUtf8(c.edit2)));
        }
    }
}

TEST_F(CurveListTest, ChoosingACurveKeepsRangeParameterCircleAndZoom) {
    // The parameter, circle fields and zoom are set before the curve is loaded. The curve brings
    // its own range of -PI to PI but must leave these values alone.
    type(form->EditP, QStringLiteral("2"));
    type(form->E24, QStringLiteral("1"));
    type(form->E22, QStringLiteral("3"));
    form->S3Click();
    const double zoom = form->ZoomFactor;
    clickName(*form->Listbox1, QStringLiteral("Kartesisches Blatt (-5*PI<=K<=5*PI)"));
    EXPECT_EQ(form->EditA->text(), QStringLiteral("-PI"));
    EXPECT_EQ(form->EditE->text(), QStringLiteral("PI"));
    EXPECT_EQ(form->EditP->text(), QStringLiteral("2"));
    EXPECT_EQ(form->E24->text(), QStringLiteral("1"));
    EXPECT_EQ(form->E23->text(), QStringLiteral("0"));
    EXPECT_EQ(form->E22->text(), QStringLiteral("3"));
    EXPECT_EQ(form->ZoomFactor, zoom);
}

TEST_F(CurveListTest, ExportSelectionLoadsANameAsAClickWould) {
    // The match is exact and case-sensitive. The name without its trailing space fails too, and a
    // failed choice leaves the fields as they were.
    EXPECT_TRUE(form->selectCurveByName(QStringLiteral("Vierblattkurve")));
    EXPECT_TRUE(form->PolarMode);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("P*(|SIN(2*W)|+1/4*SIN(4*W)^2)"));
    EXPECT_EQ(form->Listbox1->currentItem()->text(), QStringLiteral("Vierblattkurve"));
    EXPECT_FALSE(form->selectCurveByName(QStringLiteral("vierblattkurve")));
    EXPECT_FALSE(form->selectCurveByName(QStringLiteral("SiCi-Spirale (0 < K)")));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("P*(|SIN(2*W)|+1/4*SIN(4*W)^2)"));
}

TEST_F(CurveListTest, AnUnreadableLibraryShowsAMessageInsteadOfNames) {
    // Empty input gives a single message item. NoItemFlags makes it impossible to select, and
    // choosing its text by name fails, so the start formula stays.
    fillCurveNames(*form->Listbox1, curveListing({}, {}));
    ASSERT_EQ(form->Listbox1->count(), 1);
    const QListWidgetItem* message = form->Listbox1->item(0);
    EXPECT_EQ(message->text(), QStringLiteral("Die Kurvenbibliothek konnte nicht gelesen werden."));
    EXPECT_EQ(message->flags(), Qt::NoItemFlags);
    EXPECT_FALSE(form->selectCurveByName(message->text()));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("SIN(K+P)"));
}

}  // namespace
