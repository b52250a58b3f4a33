// The picture in words: form, formulas, range and circle as drawn, in the run's language, read
// without changing what the next drawing depends on.
#include "app/picture_description.h"

#include <gtest/gtest.h>

#include "app/draw_scene.h"
#include "app/scene.h"
#include "app/texts.h"
#include "fktint/interpreter_state.h"
#include "fktint/evaluate.h"

namespace {

// Each test starts and ends with a reset interpreter state and German texts, so a test that
// switches to English or sets P and the status leaves none of it to the next.
class PictureDescription : public ::testing::Test {
protected:
    void SetUp() override {
        resetInterpreterState();
        useTextLanguage(Language::German);
    }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }
};

// Fields are evaluated for the text, not copied: SQRT(4) reads P = 2, 1/4 reads 0,25, the comma in
// -1,5 is taken as a decimal separator, and 2*PI is rounded to two places as 6,28. A polar scene
// names r and W instead of X, Y and K.
TEST_F(PictureDescription, NamesFormFormulasRangeAndCircleAsDrawn) {
    Scene polar;
    polar.polar = true;
    polar.xFormula = "1+COS(W)";
    polar.from = "0";
    polar.to = "2*PI";
    Scene fieldsAsFormulas;
    fieldsAsFormulas.p = "SQRT(4)";
    fieldsAsFormulas.centreX = "1/4";
    fieldsAsFormulas.centreY = "-1,5";
    fieldsAsFormulas.radius = "-2";  // a radius not above 0 is drawn as 1
    const struct {
        const char* name;
        Scene scene;
        const char* text;
    } cases[] = {
        {"start", Scene{},
         "Kurve in Parameterform: X = SIN(K+P), Y = 2*COS(K), K von -3,14 bis 3,14. "
         "Parameter P = 1. Inversionskreis: M = (0|0), r = 2."},
        {"polar", polar,
         "Kurve in Polarkoordinaten: r = 1+COS(W), W von 0 bis 6,28. Parameter P = 1. "
         "Inversionskreis: M = (0|0), r = 2."},
        {"fields as formulas", fieldsAsFormulas,
         "Kurve in Parameterform: X = SIN(K+P), Y = 2*COS(K), K von -3,14 bis 3,14. "
         "Parameter P = 2. Inversionskreis: M = (0,25|-1,5), r = 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describePicture(c.scene), c.text);
    }
}

// Every view the picture shows beyond the start picture is named after the circle, so that a
// screen reader hears when one is switched, and the zoom changes the part of the plane named.
TEST_F(PictureDescription, NamesEveryViewShown) {
    // Each case must give exactly this text plus one sentence, so switching one view also shows
    // that nothing else in the description changed.
    const std::string start =
        "Kurve in Parameterform: X = SIN(K+P), Y = 2*COS(K), K von -3,14 bis 3,14. "
        "Parameter P = 1. Inversionskreis: M = (0|0), r = 2.";
    const struct {
        const char* name;
        void (*change)(Scene&);
        const char* added;
    } cases[] = {
        {"zoomed out", [](Scene& s) { s.zoom = 2; }, " Ausschnitt: x von -12 bis 12, Mitte (0|0)."},
        {"zoomed in and panned",
         [](Scene& s) {
             // The visible x range is six units either side of the centre times the zoom. Zoom 2
             // gives -12 to 12 and zoom 3 gives -18 to 18. Zoom 0.25 around the centre 1 gives 1 ±
             // 1.5, that is -0,5 to 2,5.
             s.zoom = 0.25;
             s.view.centreX = 1;
             s.view.centreY = -0.5;
         },
         " Ausschnitt: x von -0,5 bis 2,5, Mitte (1|-0,5)."},
        {"no coarse grid", [](Scene& s) { s.grid = false; }, " Ohne Gitternetz."},
        {"fine grid", [](Scene& s) { s.fineGrid = true; }, " Außerdem gezeigt: Millimeternetz."},
        {"checkerboard", [](Scene& s) { s.plane.picture = PlanePicture::Checkerboard; },
         " Ebene: Schachbrett."},
        {"image of the polar grid",
         [](Scene& s) {
             s.plane.picture = PlanePicture::PolarGrid;
             s.plane.image = true;
         },
         " Bild der Ebene: Polarraster, invertiert."},
        {"picture from a file", [](Scene& s) { s.plane.picture = PlanePicture::File; },
         " Ebene: Bild aus Datei."},
        {"grid image", [](Scene& s) { s.views.gridImage = true; },
         " Außerdem gezeigt: Gitterbild."},
        {"slow motion",
         [](Scene& s) {
             s.views.slowMotion = true;
             // The transition value is named with the slow motion; left at its default, as in the
             // last case, it reads 0,5.
             s.views.transition = 0.25;
         },
         " Außerdem gezeigt: Zeitlupe (Übergang s = 0,25)."},
        {"fine image", [](Scene& s) { s.fineImage = true; }, " Außerdem gezeigt: Feine Bildkurve."},
        {"all at once",
         [](Scene& s) {
             s.zoom = 3;
             s.grid = false;
             s.fineGrid = true;
             // Unlike assigning image, setImage(true) lays the checkerboard on a plane without a
             // picture, which is why this case names Schachbrett.
             s.plane.setImage(true);
             s.views.gridImage = true;
             s.views.slowMotion = true;
             s.fineImage = true;
         },
         " Ausschnitt: x von -18 bis 18, Mitte (0|0). Ohne Gitternetz. Bild der Ebene: "
         "Schachbrett, invertiert. Außerdem gezeigt: Millimeternetz, Gitterbild, Zeitlupe "
         "(Übergang s = 0,5), Feine Bildkurve."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        c.change(scene);
        EXPECT_EQ(describePicture(scene), start + c.added);
    }
}

// Only the two view sentences are searched for, so the rest of the English text is not pinned down
// here; checkerboard is lower case inside its sentence.
TEST_F(PictureDescription, NamesTheViewsInTheRunsLanguage) {
    useTextLanguage(Language::English);
    Scene scene;
    scene.plane.setImage(true);
    scene.views.slowMotion = true;
    scene.fineGrid = true;
    const std::string text = describePicture(scene);
    EXPECT_NE(text.find("Image of the plane: checkerboard, inverted."), std::string::npos) << text;
    EXPECT_NE(text.find("Also shown: fine grid, slow motion"), std::string::npos) << text;
}

// With the angles on, the readout of both tangents follows the point pair's, as drawn.
TEST_F(PictureDescription, NamesTheAnglesAfterThePointPair) {
    Scene scene;
    scene.xFormula = "K";
    scene.yFormula = "K";
    scene.views.pointPair = true;
    scene.views.parameter = "1";
    // The formulas are loaded before describing; the point pair then sits at K = 1 on the line X =
    // K, Y = K.
    loadSceneFormulas(scene);
    EXPECT_EQ(describePicture(scene).find("Tangente"), std::string::npos);
    scene.views.angles = true;
    const std::string text = describePicture(scene);
    // The curve is the line y = x through M = (0|0), and A = (1|1) lies on it, so the tangent runs
    // along MA at 0,0°. Inversion maps a line through M onto itself, so the image tangent lies
    // along MA′, also at 0,0°.
    EXPECT_TRUE(text.ends_with("Tangente zu MA: 0,0°   Bildtangente zu MA′: 0,0°")) << text;
}

// Formulas are shown as typed in every language, while the German words for the form and the
// circle must not appear.
TEST_F(PictureDescription, SpeaksTheRunsLanguage) {
    useTextLanguage(Language::English);
    const std::string text = describePicture(Scene{});
    EXPECT_NE(text.find("X = SIN(K+P)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Parameterform"), std::string::npos) << text;
    EXPECT_EQ(text.find("Inversionskreis"), std::string::npos) << text;
}

TEST_F(PictureDescription, WritesNumbersWithTheLanguagesSeparator) {
    Scene scene;
    scene.centreX = "1/4";
    // The radius is typed with a comma yet reads 1,5 in German and 1.5 in English: how a field is
    // typed and which separator is shown are independent.
    scene.radius = "1,5";
    const struct {
        Language language;
        const char* range;
        const char* circle;
    } cases[] = {
        {Language::German, "K von -3,14 bis 3,14.", "M = (0,25|0), r = 1,5."},
        {Language::English, "K from -3.14 to 3.14.", "M = (0.25|0), r = 1.5."},
    };
    for (const auto& c : cases) {
        useTextLanguage(c.language);
        const std::string text = describePicture(scene);
        EXPECT_NE(text.find(c.range), std::string::npos) << text;
        EXPECT_NE(text.find(c.circle), std::string::npos) << text;
    }
}

TEST_F(PictureDescription, ReadingTheFieldsLeavesStatusParameterAndRandomSequence) {
    // The first random value is taken and the state reset, so the sequence starts over; the last
    // check sees that same value only if describing did not advance the sequence.
    const double first = evaluate("MCARLO(0)", 0);
    resetInterpreterState();
    Scene scene;
    scene.p = "MCARLO(0)";
    // LN(0) has no finite value, so this field brings in a failing evaluation whose status must
    // not reach EvalStatus.
    scene.radius = "MCARLO(0)+LN(0)";
    FormulaVars.P = 7;
    EvalStatus = StatusLimited;
    describePicture(scene);
    EXPECT_EQ(FormulaVars.P, 7);
    EXPECT_EQ(EvalStatus, StatusLimited);
    EXPECT_EQ(evaluate("MCARLO(0)", 0), first) << "the sequence goes on where it was";
}

}  // namespace
