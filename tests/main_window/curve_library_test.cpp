// The curve library: the text compiled into the program, its loader, the German order
// of the list, and loading a chosen curve into the window.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fktint/interpreter_state.h"
#include "desktop/canvas/cp1252.h"
#include "app/curve_library.h"
#include "desktop/window/curve_list_item.h"
#include "resources/program_resources.h"
#include "window_fixture.h"

namespace {

// The names in library order, as the window shows them.
const char* const LibraryNames[] = {
    "Lissajousche Kurve",
    "Lissajousche Kurve 2",
    "Lissajousche Kurve 3",
    "Lissajousche Kurve 4",
    "Lissajousche Kurve 5",
    "Kreis",
    "Gerade",
    "Schleife",
    "Kardioide",
    "Zykloide",
    "Hypozykloide 1",
    "Hypozykloide 2",
    "Epizykloide 2",
    "Epizykloide",
    "Astroide",
    "Kartesisches Blatt (-5*PI<=K<=5*PI)",
    "Zissoide",
    "Strophoide",
    "Neilsche Parabel",
    "Blüte",
    "Kurve 2",
    "Kreisevolvente",
    "Archimedische Spirale",
    "Kreis in Polarkoordinaten",
    "Spirale 1",
    "Spirale 2",
    "Spirale 3",
    "Spirale 4",
    "Archimedische Spirale (Betrag)",
    "Hyperbolische Spirale",
    "Logarithmische Spirale",
    "Cassini-Kurve 1",
    "Cassini-Kurve 2",
    "Cassini-Kurve 3",
    "Cassini-Kurve 4",
    "Cassini-Kurve 5",
    "Konchoide des Nikomedes",
    "Lemniskate",
    "Konchoide 2",
    "Konchoide 3",
    "Schleife 2",
    "Ellipse",
    "Ellipse 2",
    "Hyperbel",
    "Schleife 4",
    "Schleife 3",
    "Ellipse 3",
    "Astroide (parameterh.)",
    "Kreis (parameterh.)",
    "Lissajousche Kurve (parameterh.)",
    "Schleife 5",
    "Kreis in Polarkoordinaten (parameterh.)",
    "Epizykloide 3",
    "Versiera der Agnesi",
    "Cassini-Kurve 5 (param.)",
    "Zissoide (param.)",
    "Spirale 5",
    "Zykloide (verlängert)",
    "Epizykloide (gewöhnlich)",
    "Epizykloide (param.)",
    "Kartesisches Blatt (achsenparallel)",
    "Archimedische Spirale (parameterh.)",
    "Blüte 2",
    "Kurve 3",
    "Zykloide (verkürzt)",
    "Kreis 2",
    "Kreis 3",
    "Kreis 4",
    "Kurve 4",
    "Lemniskate (parameterh.)",
    "Astroide (verfälscht)",
    "Parabelstück",
    "Epizykloide 4",
    "Spirale 6",
    "Epizykloide (P=4)",
    "Epizykloide (P=3)",
    "Epizykloide (P=3, verlängert)",
    "Epizykloide (P=3, verkürzt)",
    "Epizykloide (P=4, verlängert)",
    "Epizykloide (P=4, verkürzt)",
    "Lemniskate (verfälscht)",
    "Kurve 5",
    "Kleeblatt",
    "Zykloide (parameterh.)",
    "Archimedische Spirale + Sinus",
    "Lissajousche Kurve 6",
    "Archimedische Spirale + Sinus (parameterh.)",
    "Kurve 1",
    "Zykloide (verlängert, 2)",
    "Epizykloide (P=5)",
    "Zykloide (verkürzt, 2)",
    "Schleife 6",
    "Zykloide (verfälscht)",
    "Dreiblättriges Kleeblatt",
    "Knotenschnur",
    "Diamant",
    "Unendlichkeit",
    "Bretzel",
    "Fisch",
    "Kreis-Catacaustic",
    "Kreis-Catacaustic (allgemein)",
    "Quadrifolium",
    "Rose (nach Grandi)",
    "Trisectrix von Maclaurin",
    "Folium (Kepler-Ei)",
    "Doppel-Ei",
    "Wendrik-Kurve",
    "Teufelskurve",
    "Teufelskurve (parameterhaltig)",
    "Elektromotor-Kurve",
    "Bretzel-Test",
    "Diamant (parameterhaltig)",
    "Lissajousche Kurve (parameterh. 2)",
    "Dreiblättriges Kleeblatt mit Parameter",
    "Zykloiden Involute (Bereich -2*PI ... 2*PI)",
    "Zykloiden Evolute (Bereich -2*PI ... 2*PI)",
    "Fermatsche Spirale",
    "Kurve 6",
    "Lituus Kurve",
    "Lituus Kurve 2",
    "Sternkurve",
    "Descartes Folium (Bereich -8*PI ... 8*PI)",
    "Fünfblättriges Kleeblatt mit Parameter",
    "Lissajousche Kurve (parameterh.3)",
    "Hypozykloide 3",
    "Cayleys Sextic",
    "Sinusoidal-Spirale",
    "Verallgemeinerte Archimedische Spirale",
    "Bullet-Nose-Kurve",
    "Schmetterlings-Kurve",
    "Plateau-Kurve",
    "Plateau-Kurve 2",
    "Evolute der Kardioide",
    "Involute der Kardioide",
    "Kettenlinie",
    "Cayleys Sextic Evolute",
    "Doppelhorn-Kurve",
    "Folium",
    "Kappa-Kurve",
    "Kreuzkurve",
    "Pascalsche Schnecke",
    "Schleppkurve (Traktrix)",
    "Evolute der Ellipse",
    "Kegelschnitt",
    "Achsenparalleles kartesisches Blatt",
    "Bifoliate-Abschnitt",
    "Bernoullische Lemniskate",
    "Drehendes Kleeblatt",
    "Kornoide",
    "Kiepert-Kurve",
    "Külpsche Quartik",
    "Dürer-Folium",
    "Gleichseitiges Dreiblatt",
    "Cevasche Trisektrix",
    "Dipolkurve",
    "Sektrix von Ceva",
    "Doppeltropfen",
    "SiCi-Spirale (0 < K) ",
    "Lamésche Kubik",
    "Talmersches Ei",
    "Talmersches Ei 2",
    "Knotenkurve",
    "Kuss-Kurve",
    "Poinsot-Spirale",
    "Cochleoide (Bereich 0 ... 8 PI)",
    "Galileische Spirale",
    "Maltesisches Kreuz",
    "Maltesisches Kreuz gedreht",
    "Vierblattkurve",
    "Vierblattkurve 2",
    "Vierblattkurve 3",
    "Syntraktrix",
    "Maclaurinsche Sektrix",
    "Dürers Muschelkurve Ast 1",
    "Dürers Muschelkurve Ast 2",
    "Abdank-Abakanowicz-Quadratrix",
    "Drehender Doppeltropfen",
    "Quadratrix",
    "Freethsche Nierenkurve",
    "Parabolisches Blatt",
    "Ährenkurve",
    "Bohnen-Kurve",
    "Lemniskate von Booth",
    "Kurve von Samothrace",
    "Trifolium",
    "Gerade in Polarkoordinaten",
    "Farris-Schleife",
    "Farris-Schleife (Parameter)",
    "Guilloche-Kurve",
    "Hyperbel 2",
    "Vierblättriges Kleeblatt",
    "Fays Butterfly-Kurve",
    "Sinuskurve",
    "Bifolium",
    "Astroide (2)",
    "Astroide (3)",
    "Astroide (4)",
    "Astroide (5)",
    "Hypozykloide (P=3)",
    "Hypozykloide (P=2)",
    "Zweihornkurve",
    "Mund-Kurve",
    "Blüte 3",
};

using CurveListTest = WindowTest;

QStringList listedNames(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
    return names;
}

TEST_F(CurveListTest, StartsSortedWithTheFirstNameHighlightedAndNoCurveLoaded) {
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

    EXPECT_EQ(form->Listbox1->currentRow(), 0);
    EXPECT_TRUE(form->Listbox1->item(0)->isSelected());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("SIN(K+P)"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("2*COS(K)"));
    EXPECT_FALSE(form->PolarMode);
}

// Clicks the name in the list as a user would.
void clickName(QListWidget& list, const QString& name) {
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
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
    form->ComboBox1->setCurrentIndex(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        if (c.polar) {
            EXPECT_EQ(FormulaSlots[8], toCp1252(QString::fromUtf8(c.edit1)));
        } else {
            EXPECT_EQ(FormulaSlots[6], toCp1252(QString::fromUtf8(c.edit1)));
            EXPECT_EQ(FormulaSlots[7], toCp1252(QString::fromUtf8(c.edit2)));
        }
    }
}

TEST_F(CurveListTest, ChoosingACurveKeepsRangeParameterCircleAndZoom) {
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
    EXPECT_TRUE(form->selectCurveByName(QStringLiteral("Vierblattkurve")));
    EXPECT_TRUE(form->PolarMode);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("P*(|SIN(2*W)|+1/4*SIN(4*W)^2)"));
    EXPECT_EQ(form->Listbox1->currentItem()->text(), QStringLiteral("Vierblattkurve"));
    EXPECT_FALSE(form->selectCurveByName(QStringLiteral("vierblattkurve")));
    EXPECT_FALSE(form->selectCurveByName(QStringLiteral("SiCi-Spirale (0 < K)")));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("P*(|SIN(2*W)|+1/4*SIN(4*W)^2)"));
}

TEST_F(CurveListTest, AnUnreadableLibraryShowsAMessageInsteadOfNames) {
    fillCurveNames(*form->Listbox1, {});
    ASSERT_EQ(form->Listbox1->count(), 1);
    const QListWidgetItem* message = form->Listbox1->item(0);
    EXPECT_EQ(message->text(), QStringLiteral("Die Kurvenbibliothek konnte nicht gelesen werden."));
    EXPECT_EQ(message->flags(), Qt::NoItemFlags);
    EXPECT_FALSE(form->selectCurveByName(message->text()));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("SIN(K+P)"));
}

}  // namespace
