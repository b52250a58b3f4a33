// The formula feedback below the window: the message each field's text gives, the place it
// points at, the fields a scene's form shows, the language, and that checking leaves the
// interpreter as it found it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formula_feedback.h"
#include "app/scene.h"
#include "app/texts.h"
#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"

namespace {

class FormulaFeedback : public ::testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }
};

struct MessageCase {
    const char* caption;
    const char* text;
    bool polar;
    const char* message;  // empty: the formula is read as written
    FeedbackLevel level;
};

TEST_F(FormulaFeedback, EachCurveFormulaGivesItsMessage) {
    const auto R = FeedbackLevel::Rejected, N = FeedbackLevel::Note;
    std::string thirtyUmlauts, twentyFourUmlauts;
    for (int i = 0; i < 30; ++i) thirtyUmlauts += "ä";
    for (int i = 0; i < 24; ++i) twentyFourUmlauts += "ä";
    const std::string longRest = "K)" + thirtyUmlauts;
    const std::string longRestMessage = "X = f(K): „)“ an Stelle 2 schließt keine Klammer, „" +
                                        twentyFourUmlauts + "…“ wird nicht gelesen";
    const MessageCase cases[] = {
        {"Y = f(K)", "FOO(K)", false, "Y = f(K): unbekannter Name „FOO“ an Stelle 1", R},
        {"X = f(K)", "SIN(K)+", false, "X = f(K): „+“ am Ende wird nicht gelesen", R},
        {"X = f(K)", "SIN(K+P)", false, "", R},
        {"X = f(K)", "2*COS(K)", false, "", R},
        {"X = f(K)", "LN(K)", false, "", R},  // undefined for K <= 0: normal, no message
        {"X = f(K)", "", false, "X = f(K): keine Formel", R},
        {"X = f(K)", "2K+1", false, "X = f(K): unerwartetes Zeichen „K“ an Stelle 2", R},
        {"X = f(K)", "SIN(K,2)", false, "X = f(K): unerwartetes Zeichen „,“ an Stelle 6", R},
        {"X = f(K)", "2+*K", false,
         "X = f(K): vor „*“ an Stelle 3 fehlt eine Zahl, Variable oder Funktion", R},
        {"X = f(K)", "2*(", false,
         "X = f(K): unerwartetes Ende: nach Stelle 3 fehlt eine Zahl, Variable oder Funktion", R},
        {"X = f(K)", "K)+1", false,
         "X = f(K): „)“ an Stelle 2 schließt keine Klammer, „+1“ wird nicht gelesen", R},
        {"X = f(K)", "F2(K)", false, "X = f(K): „F2“ an Stelle 1 hat keine gültige Formel", R},
        {"X = f(K)", "SIN(K", false, "X = f(K): „SIN(“ an Stelle 1 wird erst vom Ende geschlossen",
         N},
        {"X = f(K)", "T(K)", false, "X = f(K): unbekannter Name „T“ an Stelle 1", R},
        // Places count characters, not the bytes of UTF-8: É (Euler's number) is one.
        {"X = f(K)", "É+FOO(K)", false, "X = f(K): unbekannter Name „FOO“ an Stelle 3", R},
        // A quote shows what was typed, even a character the interpreter's code page lacks...
        {"X = f(K)", "SIN(K)☃", false, "X = f(K): „☃“ am Ende wird nicht gelesen", R},
        // ... and is cut after whole characters, never inside one.
        {"X = f(K)", longRest.c_str(), false, longRestMessage.c_str(), R},
        // A byte that is no UTF-8 is quoted as the "?" the interpreter reads.
        {"X = f(K)", "SIN(K)\xFF", false, "X = f(K): „?“ am Ende wird nicht gelesen", R},
        // In polar form each W is read as "(X)"; places are those of the typed text.
        {"F(W)", "TAN(W)/(1+2*COS(2*W)", true,
         "F(W): „(“ an Stelle 8 wird erst vom Ende geschlossen", N},
        {"F(W)", "2*W+FOO(W)", true, "F(W): unbekannter Name „FOO“ an Stelle 5", R},
        // Every W is rewritten, the one of SINW too, as the renderer does: SIN(X)((X)) ends
        // SIN's argument at the first ")" and meets a "(" where an operator belongs.
        {"F(W)", "SINW(W)", true, "F(W): unerwartetes Zeichen „(“ an Stelle 5", R},
        {"F(W)", "COS(W)-", true, "F(W): „-“ am Ende wird nicht gelesen", R},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.text);
        EvalStatus = 3;
        const FieldFeedback f = curveFormulaFeedback(c.caption, c.text, c.polar);
        EXPECT_EQ(f.message, c.message);
        if (*c.message) {
            EXPECT_EQ(f.level, c.level);
        }
        EXPECT_EQ(EvalStatus, 3) << "checking leaves the status as it found it";
    }
}

TEST_F(FormulaFeedback, NumberFieldsSayWhyTheyReadAsZero) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"2", ""},
        {"pi/2", ""},
        {"1,5", ""},
        {"2X", "Radius: „X“ am Ende wird nicht gelesen"},
        {"LN(0)", "Radius: „LN(0)“ ergibt keinen gültigen Wert, gelesen wird 0"},
        {"abc", "Radius: unbekannter Name „ABC“ an Stelle 1"},
        {"(2", "Radius: „(“ an Stelle 1 wird erst vom Ende geschlossen"},
        {"", "Radius: keine Formel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberFieldFeedback("Radius", c.text).message, c.message);
    }
}

// The span lets a front end select what the message names: bytes of the UTF-8 text as typed.
TEST_F(FormulaFeedback, PointsAtThePieceInTheTypedText) {
    const struct {
        const char* text;
        bool number;
        bool polar;
        std::size_t begin, end;
    } cases[] = {
        {"FOO(K)", false, false, 0, 3},
        {"É+FOO(K)", false, false, 3, 6},  // É takes two bytes
        {"SIN(K)+", false, false, 6, 7},
        {"K)+1", false, false, 1, 4},       // the closer and the unread rest after it
        {"2*W+FOO(W)", false, true, 4, 7},  // the typed text's places, not those of "(X)"
        {"É*W+FOO", false, true, 5, 8},
        {"", false, false, 0, 0},
        {"2*(", false, false, 3, 3},
        {"LN(0)", true, false, 0, 5},  // no valid value: the whole field
        {"2ä", true, false, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldFeedback f = c.number ? numberFieldFeedback("Radius", c.text)
                                         : curveFormulaFeedback("X", c.text, c.polar);
        ASSERT_FALSE(f.message.empty());
        EXPECT_EQ(f.begin, c.begin);
        EXPECT_EQ(f.end, c.end);
    }
}

std::vector<std::pair<SceneField, std::string>> messages(const Scene& scene) {
    std::vector<std::pair<SceneField, std::string>> result;
    for (const FieldFeedback& f : sceneFeedback(scene)) result.emplace_back(f.field, f.message);
    return result;
}

TEST_F(FormulaFeedback, SceneNamesEveryFieldItsFormShowsInOrder) {
    EXPECT_TRUE(sceneFeedback(Scene{}).empty()) << "the start scene has nothing to say";

    Scene scene;
    scene.xFormula = "SIN(K)+";
    scene.yFormula = "FOO(K)";
    scene.p = "2X";
    scene.from = "LN(0)";
    scene.to = "abc";
    scene.centreX = "(2";
    scene.centreY = "2*(";
    scene.radius = "";
    using F = SceneField;
    const std::vector<std::pair<SceneField, std::string>> parametric = {
        {F::XFormula, "X = f(K): „+“ am Ende wird nicht gelesen"},
        {F::YFormula, "Y = f(K): unbekannter Name „FOO“ an Stelle 1"},
        {F::P, "Parameter P: „X“ am Ende wird nicht gelesen"},
        {F::From, "von: „LN(0)“ ergibt keinen gültigen Wert, gelesen wird 0"},
        {F::To, "bis: unbekannter Name „ABC“ an Stelle 1"},
        {F::CentreX, "Mittelpunkt x: „(“ an Stelle 1 wird erst vom Ende geschlossen"},
        {F::CentreY,
         "Mittelpunkt y: unerwartetes Ende: nach Stelle 3 fehlt eine Zahl, Variable oder Funktion"},
        {F::Radius, "Radius: keine Formel"},
    };
    EXPECT_EQ(messages(scene), parametric);

    // The polar form shows F(W) in the first field and no Y field: its text says nothing.
    scene.polar = true;
    scene.xFormula = "2*W+FOO(W)";
    std::vector<std::pair<SceneField, std::string>> polar = parametric;
    polar.erase(polar.begin(), polar.begin() + 2);
    polar.insert(polar.begin(), {F::XFormula, "F(W): unbekannter Name „FOO“ an Stelle 5"});
    EXPECT_EQ(messages(scene), polar);
}

// The number fields are checked with the scene's own P, as the drawing reads them.
TEST_F(FormulaFeedback, NumberFieldsReadTheScenesParameter) {
    Scene scene;
    scene.from = "LN(P)";
    for (const auto& [p, complains] : {std::pair{"-1", true}, std::pair{"2", false}}) {
        SCOPED_TRACE(p);
        scene.p = p;
        FormulaVars.P = 2 * complains - 1;  // the opposite of what the scene says
        const std::vector<FieldFeedback> all = sceneFeedback(scene);
        EXPECT_EQ(all.size(), complains ? 1U : 0U);
        if (complains) {
            EXPECT_EQ(all[0].field, SceneField::From);
        }
        EXPECT_EQ(FormulaVars.P, 2 * complains - 1) << "the interpreter's P is left alone";
    }
}

// MCARLO draws: a check between two drawings must not take numbers from the sequence, nor
// leave a status or P the next evaluation would see.
TEST_F(FormulaFeedback, CheckingLeavesStatusParameterAndRandomSequence) {
    const double first = evaluate("MCARLO(0)", 0);
    resetInterpreterState();

    Scene scene;
    scene.xFormula = "MCARLO(0)+K";
    scene.yFormula = "FOO(K)";
    scene.p = "MCARLO(0)";
    scene.radius = "MCARLO(0)+LN(0)";
    EvalStatus = StatusLimited;
    FormulaVars.P = 7;
    EXPECT_EQ(sceneFeedback(scene).size(), 2U);
    EXPECT_EQ(EvalStatus, StatusLimited);
    EXPECT_EQ(FormulaVars.P, 7);
    EXPECT_EQ(evaluate("MCARLO(0)", 0), first) << "the sequence goes on where it was";
}

TEST_F(FormulaFeedback, SpeaksTheRunsLanguage) {
    Scene scene;
    scene.yFormula = "FOO(K)";
    scene.from = "LN(0)";
    useTextLanguage(Language::English);
    const std::vector<std::pair<SceneField, std::string>> english = {
        {SceneField::YFormula, "Y = f(K): unknown name “FOO” at position 1"},
        {SceneField::From, "from: “LN(0)” gives no valid value, 0 is read"},
    };
    EXPECT_EQ(messages(scene), english);
    useTextLanguage(Language::German);
    EXPECT_EQ(messages(scene)[1].second,
              "von: „LN(0)“ ergibt keinen gültigen Wert, gelesen wird 0");
}

}  // namespace
