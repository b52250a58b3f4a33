// The feedback line's choice: rejected fields all named in order, a note only while nothing is
// rejected, and which lines a screen reader hears at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/feedback_line.h"
#include "app/scene.h"

namespace {

FieldFeedback note(SceneField field, const char* message) {
    return {field, FeedbackLevel::Note, message};
}
FieldFeedback rejected(SceneField field, const char* message) {
    return {field, FeedbackLevel::Rejected, message};
}

TEST(FeedbackLine, RejectedFieldsAreAllNamedANoteOnlyWhenNothingIsRejected) {
    const std::string dot = "   \xc2\xb7   ";
    struct Case {
        const char* what;
        std::vector<FieldFeedback> feedback;
        FeedbackLineText line;
    };
    const Case cases[] = {
        {"nothing to say", {}, {}},
        {"a note", {note(SceneField::YFormula, "Y: Klammer")}, {"Y: Klammer", FeedbackTone::Note}},
        {"the first note of two",
         {note(SceneField::XFormula, "X: eins"), note(SceneField::Radius, "r: zwei")},
         {"X: eins", FeedbackTone::Note}},
        {"a rejection hides the notes",
         {note(SceneField::XFormula, "X: eins"), rejected(SceneField::P, "P: falsch")},
         {"P: falsch", FeedbackTone::Rejected}},
        {"every rejection, in the fields' order",
         {rejected(SceneField::Radius, "r: falsch"), note(SceneField::From, "von: Notiz"),
          rejected(SceneField::XFormula, "X: falsch")},
         {"X: falsch" + dot + "r: falsch", FeedbackTone::Rejected}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(feedbackLine(c.feedback), c.line);
    }
}

TEST(FeedbackLine, EachFieldShowsItsOwnMessageOrNone) {
    const std::vector<FieldFeedback> feedback{note(SceneField::XFormula, "X: Notiz"),
                                              rejected(SceneField::CentreY, "y: falsch")};
    struct Case {
        SceneField field;
        FeedbackLevel level;
        const char* message;
    };
    const Case cases[] = {
        {SceneField::XFormula, FeedbackLevel::Note, "X: Notiz"},
        {SceneField::CentreY, FeedbackLevel::Rejected, "y: falsch"},
        {SceneField::YFormula, FeedbackLevel::Note, ""},
        {SceneField::Radius, FeedbackLevel::Note, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        const FieldFeedback shown = feedbackOfField(feedback, c.field);
        EXPECT_EQ(shown.field, c.field);
        EXPECT_EQ(shown.level, c.level);
        EXPECT_EQ(shown.message, c.message);
    }
}

TEST(FeedbackLine, OnlyANewRejectionIsSpokenAtOnce) {
    const FeedbackLineText rejection{"P: falsch", FeedbackTone::Rejected};
    const FeedbackLineText quiet{"X: Notiz", FeedbackTone::Note};
    struct Case {
        const char* what;
        FeedbackLineText line;
        std::optional<std::string_view> before;
        bool atOnce;
    };
    const Case cases[] = {
        {"appears", rejection, std::nullopt, true},     {"changes", rejection, "X: falsch", true},
        {"after a note", rejection, "X: Notiz", true},  {"stays", rejection, "P: falsch", false},
        {"a note appears", quiet, std::nullopt, false}, {"no line", {}, "P: falsch", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(feedbackSpokenAtOnce(c.line, c.before), c.atOnce);
    }
}

TEST(FeedbackLine, TheScenesOwnFeedbackNamesTheRejectedField) {
    Scene scene;
    scene.p = "2+";
    scene.radius = "FOO(1)";
    const FeedbackLineText line = feedbackLine(sceneFeedback(scene));
    EXPECT_EQ(line.tone, FeedbackTone::Rejected);
    EXPECT_EQ(line.text, feedbackOfField(sceneFeedback(scene), SceneField::P).message +
                             "   \xc2\xb7   " +
                             feedbackOfField(sceneFeedback(scene), SceneField::Radius).message);
    EXPECT_EQ(feedbackLine(sceneFeedback(Scene{})), FeedbackLineText{});
}

}  // namespace
