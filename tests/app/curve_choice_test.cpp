// Choosing a curve: the scene takes its form, formulas and an animation choice by the letter P,
// and keeps everything else.
#include <gtest/gtest.h>

#include "app/curve_choice.h"
#include "file_fixtures.h"

namespace {

TEST(CurveChoice, TakesFormAndFormulasAndAnimatesPWhereTheFormulasHaveTheLetter) {
    struct Case {
        const char* what;
        CurveFormulas curve;
        bool polar;
        const char* xFormula;
        const char* yFormula;
        AnimationChoice animation;
    };
    const Case cases[] = {
        {"parametric with P",
         {false, "SIN(K+P)", "COS(K)"},
         false,
         "SIN(K+P)",
         "COS(K)",
         AnimateParameter},
        {"P only in Y",
         {false, "K", "P^3/(K^2+P^2)"},
         false,
         "K",
         "P^3/(K^2+P^2)",
         AnimateParameter},
        {"parametric without P",
         {false, "SIN(K)", "COS(K)"},
         false,
         "SIN(K)",
         "COS(K)",
         AnimateRadius},
        // The letter is searched, not the parameter: PI and EXP count.
        {"the P of PI",
         {false, "SIN(2*K+PI/2)", "COS(3*K)"},
         false,
         "SIN(2*K+PI/2)",
         "COS(3*K)",
         AnimateParameter},
        {"polar without P", {true, "W", ""}, true, "W", "", AnimateRadius},
        {"polar with the P of EXP", {true, "EXP(W/4)", ""}, true, "EXP(W/4)", "", AnimateParameter},
        // A polar curve's second formula is not loaded: neither shown nor searched.
        {"polar with a stray Y", {true, "W", "P"}, true, "W", "", AnimateRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene = unusualScene();
        chooseCurve(scene, c.curve);
        EXPECT_EQ(scene.polar, c.polar);
        EXPECT_EQ(scene.xFormula, c.xFormula);
        EXPECT_EQ(scene.yFormula, c.yFormula);
        EXPECT_EQ(scene.animation, c.animation);

        Scene untouched = unusualScene();
        untouched.polar = scene.polar;
        untouched.xFormula = scene.xFormula;
        untouched.yFormula = scene.yFormula;
        untouched.animation = scene.animation;
        EXPECT_EQ(scene, untouched) << "range, P, circle, zoom, grids and views stay";
    }
}

TEST(CurveChoice, ASceneShowsACurveByItsFormAndFormulasAlone) {
    const CurveFormulas rose{true, "COS(2*W)", ""};
    const CurveFormulas ellipse{false, "2*COS(K)", "SIN(K)"};
    Scene showingRose = unusualScene();
    chooseCurve(showingRose, rose);
    Scene showingEllipse = unusualScene();
    chooseCurve(showingEllipse, ellipse);
    Scene roseAnimated = showingRose;  // P, range, circle and animation do not count
    roseAnimated.p = "7";
    roseAnimated.to = "PI";
    roseAnimated.radius = "1";
    roseAnimated.animation = AnimateRadius;
    Scene roseWithOldY = showingRose;  // the polar form reads no Y field
    roseWithOldY.yFormula = "K";
    Scene ellipseEdited = showingEllipse;
    ellipseEdited.yFormula = "SIN(K)+1";
    Scene ellipseAsPolar = showingEllipse;
    ellipseAsPolar.polar = true;
    const struct {
        const char* what;
        const Scene& scene;
        const CurveFormulas& curve;
        bool shows;
    } cases[] = {
        {"rose", showingRose, rose, true},
        {"rose, other P, range, circle, animation", roseAnimated, rose, true},
        {"rose, a Y left in the hidden field", roseWithOldY, rose, true},
        {"rose is no ellipse", showingRose, ellipse, false},
        {"ellipse", showingEllipse, ellipse, true},
        {"ellipse with Y edited", ellipseEdited, ellipse, false},
        {"ellipse's formulas in the polar form", ellipseAsPolar, ellipse, false},
        {"the lesson before any choice", unusualScene(), rose, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(showsCurve(c.scene, c.curve), c.shows);
    }
}

TEST(CurveChoice, TheLibrarysCurveShownIsFoundByItsFormulas) {
    for (const char* name : {"Kardioide", "Blüte 2", "Archimedische Spirale", "Astroide"}) {
        SCOPED_TRACE(name);
        Scene scene = unusualScene();
        chooseCurve(scene, *libraryCurve(name));
        EXPECT_EQ(libraryCurveShown(scene), name);
        scene.xFormula += "+0";  // the same curve, but no formula of the library
        EXPECT_EQ(libraryCurveShown(scene), "");
    }
    EXPECT_EQ(libraryCurveShown(Scene{}), "") << "the start picture is no curve of the library";
}

}  // namespace
