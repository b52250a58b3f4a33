// The feedback line's choice: rejected fields all named in order, a note only while nothing is
// rejected, and which lines a screen reader hears at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ugraph/engine_test_support.h"
#include "../ugraph/recording_canvas.h"
#include "app/draw_scene.h"
#include "app/feedback_line.h"
#include "app/scene.h"
#include "ugraph/tf_graph.h"

namespace {

// Both helpers fill in only the level, so each case below reads as a field, a level and the
// message it should show.
FieldFeedback note(SceneField field, const char* message) {
    return {field, FeedbackLevel::Note, message};
}
FieldFeedback rejected(SceneField field, const char* message) {
    return {field, FeedbackLevel::Rejected, message};
}

// Input order does not decide the joined text: Radius is rejected before XFormula in the vector,
// yet "X: falsch" comes first, because the rejections are joined in the fields' order.
TEST(FeedbackLine, RejectedFieldsAreAllNamedANoteOnlyWhenNothingIsRejected) {
    // Separator placed between rejected messages: a two-byte character with three blanks on each
    // side; the scene test below spells out the same bytes.
    const std::string dot = "   \xc2\xb7   ";
    struct Case {
        const char* what;
        std::vector<FieldFeedback> feedback;
        FeedbackLineText line;
    };
    // An empty feedback list gives the default FeedbackLineText, and of two notes only the first
    // is shown, with the note tone.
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

// A field with no entry still gets one back, carrying that field, the Note level and an empty
// message, so a caller can show it without a lookup check.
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
    // Speaking at once needs the Rejected tone and a text that differs from the one before; a
    // note, or an empty line, is never spoken at once, even when it replaces a rejection.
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

// "2+" and "FOO(1)" are both rejected, so the line joins the two fields' own messages, P's first,
// and the untouched start scene yields the empty line.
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

// The back row's picture lays the line over its bottom edge in text as large as its own: the
// line must leave the y axis's labels free (the lowest of them stands in those rows), on the
// side with more room. The window's line covers the whole width as before.
class FeedbackLineColumnsTest : public EngineTest {};

TEST_F(FeedbackLineColumnsTest, TheBackRowsLineLeavesTheYLabelsFree) {
    const struct {
        const char* what;
        bool presentation;
        double centreX;  // of the view
        bool rightOfTheAxis, whole;
    } cases[] = {
        {"the window's picture", false, 0, false, true},
        {"axis in the middle", true, 0, true, false},
        {"axis left of the middle", true, 4, true, false},
        {"axis right of the middle", true, -4, false, false},
        {"no y axis in the picture", true, 100, false, true},
    };
    // With a graph passed in, drawScene draws the axes and their labels, which the loop below
    // measures.
    const TFGraph graph;
    constexpr int Width = 1920, Height = 1080;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.view.presentation = c.presentation;
        scene.view.centreX = c.centreX;
        RecordingCanvas canvas;
        // The back row's text is twice as wide, so its labels reach further from the axis and the
        // line must give them more room.
        canvas.charWidth = (c.presentation ? 2 : 1) * RecordingCanvas::CharWidth;
        drawScene(scene, canvas, Width, Height, &graph);
        // The label columns are taken after this case's picture is drawn, so they belong to the
        // current view.
        const ColumnSpan line = feedbackLineColumns(Width, c.presentation, DrawnYLabelColumns);
        if (c.whole) {
            EXPECT_EQ(line, (ColumnSpan{0, Width}));
            continue;
        }
        // With Width 1920 the line keeps at least 640 columns wherever it is moved.
        EXPECT_GE(line.right - line.left, Width / 3);
        // A centreX of 4 moves the axis left of the middle, leaving more room on its right; -4
        // does the opposite and the line goes left.
        EXPECT_EQ(line.left > Viewport.originX, c.rightOfTheAxis);
        int yLabels = 0;
        for (const RecordedText& text : canvas.texts()) {
            const int right = text.topLeft.x + canvas.charWidth * static_cast<int>(text.text.size());
            // A y label is recognised by its right edge ending 6 columns left of the axis; every
            // other text is skipped.
            if (right != Viewport.originX - 6) continue;
            ++yLabels;
            EXPECT_TRUE(right <= line.left || text.topLeft.x >= line.right)
                << text.text << " under the line";
        }
        // At least four labels must be found, so the overlap check above cannot pass by finding
        // none.
        EXPECT_GE(yLabels, 4);
        EXPECT_FALSE(line.left <= Viewport.originX && Viewport.originX < line.right)
            << "the axis itself stays free";
    }
}

}  // namespace
