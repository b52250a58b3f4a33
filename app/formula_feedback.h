#pragma once
// What a front end tells about the scene's formula and number fields: the interpreter's
// diagnosis of each field, as a message in the run's language naming the field, the place and
// the reason. Checking draws nothing and changes nothing the picture depends on (EvalStatus,
// the MCARLO sequence, P).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Scene;

// The fields of the scene's form, in the order they stand in the window.
enum class SceneField { XFormula, YFormula, P, From, To, CentreX, CentreY, Radius };

enum class FeedbackLevel {
    Note,      // read as meant, worth a word (a bracket closed by the end of the text)
    Rejected,  // the field is not read as written: marked, and named where messages are shown
};

struct FieldFeedback {
    SceneField field = SceneField::XFormula;  // set by sceneFeedback
    FeedbackLevel level = FeedbackLevel::Note;
    std::string message;  // "Y = f(K): unbekannter Name „FOO“ an Stelle 1"; empty: read as written
    // The characters the message speaks of, as byte offsets into the field's UTF-8 text (end
    // exclusive), for a front end to select or underline; begin == end where it names a place
    // between characters (the end of the text, an empty formula).
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Message for a curve formula typed in terms of K (polar: W), under the field's caption;
// empty when the formula is read as written.
FieldFeedback curveFormulaFeedback(const std::string& caption, std::string_view text, bool polar);
// Message for a number field, which reads as 0 unless its formula evaluates cleanly.
FieldFeedback numberFieldFeedback(const std::string& caption, std::string_view text);

// The text of one of the scene's fields (polar: XFormula holds F(W)).
const std::string& sceneFieldText(const Scene& scene, SceneField field);

// The field's caption, as the messages name it ("X = f(K)"; polar: "F(W)").
std::string sceneFieldCaption(SceneField field, bool polar);

// Every field the scene's form shows (polar: no Y formula), in the order they stand, only those
// with a message; then what the drawing makes of fields that read as written
// (addDrawingFeedback). The number fields are checked with P read from the scene, as drawing
// does.
std::vector<FieldFeedback> sceneFeedback(const Scene& scene);
