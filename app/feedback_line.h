#pragma once
// What the line of formula feedback over the picture says, and what each field shows, from the
// scene's feedback (sceneFeedback): every rejected field is named, a note is shown only while
// nothing is rejected, and a screen reader is told at once of a new rejection only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/formula_feedback.h"
#include "ugraph/koordinatensystem.h"

enum class FeedbackTone { None, Note, Rejected };

struct FeedbackLineText {
    std::string text;  // empty, and tone None, when no field has anything to say: no line
    FeedbackTone tone = FeedbackTone::None;

    friend bool operator==(const FeedbackLineText&, const FeedbackLineText&) = default;
};

// The messages of every rejected field, in the fields' order, joined by "   ·   "; when none is
// rejected, the first field's note.
FeedbackLineText feedbackLine(const std::vector<FieldFeedback>& feedback);

// What one field shows (a tint while rejected, its message as a tooltip); a field without a
// message is read as written.
FieldFeedback feedbackOfField(const std::vector<FieldFeedback>& feedback, SceneField field);

// Whether the line is spoken at once rather than when there is time: it is about a rejected
// field and it was not shown just so before (shownBefore: the line's text then; none when no
// line was shown).
bool feedbackSpokenAtOnce(const FeedbackLineText& line,
                          const std::optional<std::string_view>& shownBefore);

// Across which columns of a picture pictureWidth wide the line stands: all of them; in the back
// row's picture, where its text is as large as the picture's, beside the y axis and its labels
// (yLabels, as the last drawing put them) on the wider side, so that it covers none of them.
ColumnSpan feedbackLineColumns(int pictureWidth, bool presentation,
                               const std::optional<ColumnSpan>& yLabels);
