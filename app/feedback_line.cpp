/*
 * Turns the scene's field feedback into the one line shown over the picture and into each field's
 * own state. It also decides when a screen reader hears that line at once and which columns the
 * line may take.
 */
#include "app/feedback_line.h"

#include <algorithm>

FeedbackLineText feedbackLine(const std::vector<FieldFeedback>& feedback) {
    FeedbackLineText line;
    std::string note;
    // Walks the fields by enum value from XFormula to Radius, so rejections are joined in form
    // order whatever order feedback holds them in.
    for (int index = 0; index <= static_cast<int>(SceneField::Radius); ++index) {
        const FieldFeedback field = feedbackOfField(feedback, static_cast<SceneField>(index));
        if (field.message.empty()) continue;
        if (field.level == FeedbackLevel::Rejected) {
            if (!line.text.empty()) line.text += "   \xc2\xb7   ";
            line.text += field.message;
            line.tone = FeedbackTone::Rejected;
        } else if (note.empty()) {
            note = field.message;
        }
    }
    // With two notes, the first in field order is the one kept.
    if (line.tone == FeedbackTone::None && !note.empty()) line = {note, FeedbackTone::Note};
    return line;
}

// When a field has several entries, the last one wins; when it has none, the message stays empty.
FieldFeedback feedbackOfField(const std::vector<FieldFeedback>& feedback, SceneField field) {
    FieldFeedback shown;
    shown.field = field;
    for (const FieldFeedback& each : feedback)
        if (each.field == field) shown = each;
    return shown;
}

bool feedbackSpokenAtOnce(const FeedbackLineText& line,
                          const std::optional<std::string_view>& shownBefore) {
    // No line shown before (nullopt) counts as different, so a first rejection is spoken at once;
    // a note never is.
    return line.tone == FeedbackTone::Rejected && shownBefore != line.text;
}

ColumnSpan feedbackLineColumns(int pictureWidth, bool presentation,
                               const std::optional<ColumnSpan>& yLabels) {
    const ColumnSpan whole{0, pictureWidth};
    if (!presentation || !yLabels) return whole;
    constexpr int Gap = 8;
    const ColumnSpan left{0, std::clamp(yLabels->left - Gap, 0, pictureWidth)};
    const ColumnSpan right{std::clamp(yLabels->right + Gap, 0, pictureWidth), pictureWidth};
    // Ties go right; e.g. width 400 with labels at 30..60 gives left 0..22 and right 68..400, so
    // the right side is used.
    return right.right - right.left >= left.right - left.left ? right : left;
}
