// What the feedback line says of fields that read as written but do not draw what they say: a
// radius not above 0, a range of one point, a formula without a value in its range, a curve
// drawn from fewer samples than usual.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/drawing_feedback.h"
#include "app/formula_feedback.h"
#include "app/scene.h"
#include "app/texts.h"
#include "fktint/interpreter_state.h"

namespace {

class DrawingFeedback : public ::testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }
};

struct Said {
    SceneField field;
    FeedbackLevel level;
    std::string message;

    friend bool operator==(const Said&, const Said&) = default;
};

std::ostream& operator<<(std::ostream& out, const Said& said) {
    return out << static_cast<int>(said.field) << "/" << static_cast<int>(said.level) << ": "
               << said.message;
}

using Field = std::string Scene::*;

// The start scene with these fields typed (and the polar form, if asked).
Scene sceneWith(std::initializer_list<std::pair<Field, const char*>> typed, bool polar = false) {
    Scene scene;
    scene.polar = polar;
    for (const auto& [field, text] : typed) scene.*field = text;
    return scene;
}

std::vector<Said> said(const Scene& scene) {
    std::vector<Said> all;
    for (const FieldFeedback& f : sceneFeedback(scene))
        all.push_back({f.field, f.level, f.message});
    return all;
}

TEST_F(DrawingFeedback, SaysWhatThePictureMakesOfTheFields) {
    using F = SceneField;
    const auto R = FeedbackLevel::Rejected, N = FeedbackLevel::Note;
    const struct {
        const char* what;
        Scene scene;
        std::vector<Said> expected;
    } cases[] = {
        {"the start scene", Scene{}, {}},
        {"radius 0",
         sceneWith({{&Scene::radius, "0"}}),
         {{F::Radius, R,
           "Radius: „0“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet"}}},
        {"radius -1",
         sceneWith({{&Scene::radius, "-1"}}),
         {{F::Radius, R,
           "Radius: „-1“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet"}}},
        {"radius read with P",
         sceneWith({{&Scene::p, "2"}, {&Scene::radius, "P-3"}}),
         {{F::Radius, R,
           "Radius: „P-3“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet"}}},
        {"radius above 0 through P", sceneWith({{&Scene::p, "4"}, {&Scene::radius, "P-3"}}), {}},
        // A radius that is no formula reads as 0 and already says so: one message.
        {"radius no formula",
         sceneWith({{&Scene::radius, "abc"}}),
         {{F::Radius, R, "Radius: unbekannter Name „ABC“ an Stelle 1"}}},
        {"von above bis",
         sceneWith({{&Scene::from, "3"}, {&Scene::to, "-3"}}),
         {{F::From, N, "von: „3“ ist größer als bis, gezeichnet wird nur ein Punkt"}}},
        {"von equal to bis",
         sceneWith({{&Scene::from, "PI"}, {&Scene::to, "PI"}}),
         {{F::From, N, "von: „PI“ ist gleich bis, gezeichnet wird nur ein Punkt"}}},
        {"X without a value",
         sceneWith({{&Scene::xFormula, "1/0"}}),
         {{F::XFormula, N,
           "X = f(K): ergibt für kein K zwischen von und bis einen gültigen Wert, die Kurve "
           "bleibt leer"}}},
        {"Y without a value",
         sceneWith({{&Scene::yFormula, "LN(-1-K*K)"}}),
         {{F::YFormula, N,
           "Y = f(K): ergibt für kein K zwischen von und bis einen gültigen Wert, die Kurve "
           "bleibt leer"}}},
        {"X limited everywhere",
         sceneWith({{&Scene::xFormula, "10^20+K"}}),
         {{F::XFormula, N,
           "X = f(K): ergibt für kein K zwischen von und bis einen gültigen Wert, die Kurve "
           "bleibt leer"}}},
        {"polar formula without a value",
         sceneWith({{&Scene::xFormula, "SQRT(-1-W*W)"}}, true),
         {{F::XFormula, N,
           "F(W): ergibt für kein W zwischen von und bis einen gültigen Wert, die Kurve bleibt "
           "leer"}}},
        // Undefined in part of the range, or a step function: the curve has points.
        {"X defined in part of the range", sceneWith({{&Scene::xFormula, "LN(K)"}}), {}},
        {"step values", sceneWith({{&Scene::xFormula, "INT(K)"}}), {}},
        // A formula that says something itself is not checked again.
        {"X with its own message",
         sceneWith({{&Scene::xFormula, "1/0+"}}),
         {{F::XFormula, R, "X = f(K): „+“ am Ende wird nicht gelesen"}}},
        {"several at once",
         sceneWith({{&Scene::from, "1"}, {&Scene::to, "0"}, {&Scene::radius, "0"}}),
         {{F::From, N, "von: „1“ ist größer als bis, gezeichnet wird nur ein Punkt"},
          {F::Radius, R,
           "Radius: „0“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(said(c.scene), c.expected);
    }
}

TEST_F(DrawingFeedback, RadiusNotAboveZeroIsReadWithTheScenesParameter) {
    const struct {
        const char* p;
        const char* radius;
        std::optional<double> read;
    } cases[] = {{"0", "2", std::nullopt},    {"0", "0", 0.0},
                 {"0", "-3", -3.0},           {"5", "2-P", -3.0},
                 {"1", "2-P", std::nullopt},  {"0", "FOO", std::nullopt},
                 {"0", "LN(0)", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.p) + " / " + c.radius);
        FormulaVars.P = 7;
        EXPECT_EQ(radiusNotAboveZero(sceneWith({{&Scene::p, c.p}, {&Scene::radius, c.radius}})),
                  c.read);
        EXPECT_EQ(FormulaVars.P, 7) << "the interpreter's P is left alone";
    }
}

// A formula of 10,000 characters, or a range of millions, is drawn from a few samples to keep
// the redraw quick: the line says how few.
TEST_F(DrawingFeedback, ACoarselySampledCurveSaysFromHowFewPoints) {
    std::string longFormula = "K";
    while (longFormula.size() < 10000) longFormula += "+0";
    const struct {
        const char* what;
        Scene scene;
        SceneField field;
        std::regex message;
        double most;  // the points drawn are at most this many, and at least 2
    } cases[] = {
        {"a formula of 10000 characters", sceneWith({{&Scene::xFormula, longFormula.c_str()}}),
         SceneField::XFormula,
         std::regex("X = f\\(K\\): zu aufwendig für ein flüssiges Bild, die Kurve wird aus nur "
                    "([0-9]+) statt 629 Punkten gezeichnet"),
         100},
        {"a range of millions", sceneWith({{&Scene::from, "-10^6"}, {&Scene::to, "10^6"}}),
         SceneField::From,
         std::regex("von: der Bereich bis „10\\^6“ ist zu weit für ein flüssiges Bild, die Kurve "
                    "wird aus nur ([0-9]+) Punkten gezeichnet"),
         10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FieldFeedback> feedback = sceneFeedback(c.scene);
        ASSERT_EQ(feedback.size(), 1u);
        EXPECT_EQ(feedback[0].field, c.field);
        EXPECT_EQ(feedback[0].level, FeedbackLevel::Note);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(feedback[0].message, match, c.message)) << feedback[0].message;
        const double points = std::stod(match[1]);
        EXPECT_GE(points, 2);
        EXPECT_LE(points, c.most);
    }
}

// Every library curve, drawn over the range of the start scene, has points at the usual
// sampling: the drawing adds no word to any (a note of its own formula, such as a bracket
// closed by the end, is not looked at here).
TEST_F(DrawingFeedback, NoLibraryCurveGetsAWord) {
    const std::vector<std::string> names = libraryCurveNames();
    ASSERT_EQ(names.size(), 203u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Scene scene;
        chooseCurve(scene, *libraryCurve(name));
        FormulaVars.P = 1;  // the start scene's, as sceneFeedback reads it
        std::vector<FieldFeedback> added;
        addDrawingFeedback(scene, added);
        for (const FieldFeedback& f : added) ADD_FAILURE() << f.message;
    }
}

TEST_F(DrawingFeedback, SpeaksTheRunsLanguage) {
    useTextLanguage(Language::English);
    const std::vector<Said> english =
        said(sceneWith({{&Scene::from, "2"}, {&Scene::to, "1"}, {&Scene::radius, "0"}}));
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0].message.rfind("from: ", 0), 0u) << english[0].message;
    EXPECT_EQ(english[1].message.rfind("Radius: ", 0), 0u) << english[1].message;
    for (const Said& each : english)
        EXPECT_EQ(each.message.find("gezeichnet"), std::string::npos) << each.message;
}

}  // namespace
