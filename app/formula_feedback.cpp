/*
 * Diagnoses each of the scene's fields with the interpreter and turns the result into a captioned
 * message plus a span of the typed UTF-8 text. TypedText converts a field to the interpreter's
 * bytes and maps byte places back to UTF-8 offsets for excerpts and spans. Curve formulas are
 * first rewritten in X; in polar form each W becomes "(X)", and those places are mapped back.
 * Number fields are upper-cased and evaluated at X = 1. sceneFeedback runs both kinds over the
 * form in window order with P set from the scene, then lets the drawing add its own messages.
 */
#include "app/formula_feedback.h"

#include <algorithm>
#include <utility>

#include "app/drawing_feedback.h"
#include "app/number_field.h"
#include "app/quiet_checking.h"
#include "app/scene.h"
#include "app/texts.h"
#include "fktint/cp1252.h"
#include "fktint/formula_diagnosis.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"
#include "ugraph/parametric_curve.h"

namespace {

// The QuietChecking guard lives exactly as long as the diagnosis call, for curve and number fields
// alike.
FormulaDiagnosis quietDiagnosis(const std::string& bytes, double x) {
    const QuietChecking quiet;
    return diagnoseFormula(bytes, x);
}

// A field's text as typed (UTF-8) beside the interpreter's bytes made from it. The interpreter
// counts places in its bytes, one per character; starts leads each back to the typed text, so
// that a quoted piece consists of whole characters.
struct TypedText {
    // bytes and starts are both built from utf8, which works because members are initialised in
    // declaration order and utf8 is declared first.
    explicit TypedText(std::string text)
        : utf8(std::move(text)),
          bytes(cp1252FromUtf8(utf8, UndefinedCp1252::RoundTrip)),
          starts(utf8CharacterStarts(utf8)) {}

    // Places past the end are clamped to bytes.size(), which relies on starts holding one entry
    // beyond the last character. E.g. with starts {0, 2, 3} for a two-character text whose first
    // character takes two bytes, place 1 gives offset 2, and place 5 gives 3.
    std::size_t offset(std::size_t place) const { return starts[std::min(place, bytes.size())]; }

    // Characters begin to end as typed; a long piece (a whole unread rest) is cut so that the
    // message stays one line. A byte that is not UTF-8 shows as the "?" the interpreter reads.
    std::string excerpt(std::size_t begin, std::size_t end) const {
        // Longest counts characters, not bytes: a 30-character rest shows its first 24 followed by
        // "…".
        constexpr std::size_t Longest = 24;
        // The clamping makes a span past the text, or one with begin after end, give an empty
        // excerpt instead of reading past starts.
        end = std::min(end, bytes.size());
        begin = std::min(begin, end);
        const bool cut = end - begin > Longest;
        std::string shown;
        for (std::size_t i = begin; i < (cut ? begin + Longest : end); ++i) {
            const std::string_view character(utf8.data() + starts[i], starts[i + 1] - starts[i]);
            const bool notUtf8 =
                character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
            shown += notUtf8 ? std::string_view("?") : character;
        }
        return cut ? shown + "…" : shown;
    }

    std::string utf8;
    std::string bytes;
    std::vector<std::size_t> starts;
};

// place is 1-based for the reader, and part is the typed characters the span covers; e.g. begin 0,
// end 3 over "FOO+K" gives "„FOO“ an Stelle 1".
std::string problemText(const FormulaDiagnosis& d, const TypedText& typed) {
    const std::string place = std::to_string(d.begin + 1);
    const std::string part = typed.excerpt(d.begin, d.end);
    switch (d.problem) {
        case FormulaProblem::EmptyFormula: return translate("Orbilux", "keine Formel");
        case FormulaProblem::UnknownName:
            return fillIn(translate("Orbilux", "unbekannter Name „%1“ an Stelle %2"),
                          {part, place});
        case FormulaProblem::UnexpectedCharacter:
            return fillIn(translate("Orbilux", "unerwartetes Zeichen „%1“ an Stelle %2"),
                          {part, place});
        case FormulaProblem::MissingOperand:
            return fillIn(
                translate("Orbilux",
                          "vor „%1“ an Stelle %2 fehlt eine Zahl, Variable oder Funktion"),
                {part, place});
        // Uses d.begin as it stands rather than the 1-based place. So for a four-character text
        // with begin 4, the message names place 4, the last character.
        case FormulaProblem::UnexpectedEnd:
            return fillIn(
                translate(
                    "Orbilux",
                    "unerwartetes Ende: nach Stelle %1 fehlt eine Zahl, Variable oder Funktion"),
                {std::to_string(d.begin)});
        case FormulaProblem::TooDeep:
            return fillIn(translate("Orbilux", "an Stelle %1 zu tief verschachtelt"), {place});
        case FormulaProblem::UserFunctionFailed:
            return fillIn(translate("Orbilux", "„%1“ an Stelle %2 hat keine gültige Formel"),
                          {part, place});
        // Splits the span: its first character is the unmatched closer, and the rest is quoted as
        // the unread part.
        case FormulaProblem::UnmatchedCloser:
            return fillIn(
                translate("Orbilux",
                          "„%1“ an Stelle %2 schließt keine Klammer, „%3“ wird nicht gelesen"),
                {typed.excerpt(d.begin, d.begin + 1), place, typed.excerpt(d.begin + 1, d.end)});
        case FormulaProblem::UnreadEnd:
            return fillIn(translate("Orbilux", "„%1“ am Ende wird nicht gelesen"), {part});
        case FormulaProblem::UnclosedBracket:
            return fillIn(translate("Orbilux", "„%1“ an Stelle %2 wird erst vom Ende geschlossen"),
                          {part, place});
        case FormulaProblem::None: break;
    }
    return {};
}

// begin and end: places in typed.bytes.
FieldFeedback feedback(const std::string& caption, const std::string& message, FeedbackLevel level,
                       const TypedText& typed, std::size_t begin, std::size_t end) {
    // Both places go through TypedText::offset, so begin and end are byte offsets into the field's
    // UTF-8 text.
    FieldFeedback result;
    result.level = level;
    result.message = caption + ": " + message;
    result.begin = typed.offset(begin);
    result.end = typed.offset(end);
    return result;
}

// The angle rewritten as the polar renderers do (every W becomes "(X)"), with the place in
// the typed text each character comes from.
std::string angleAsX(const std::string& text, std::vector<std::size_t>& origin) {
    // Each typed character appends one origin entry per rewritten byte, so with origin passed in
    // empty its size equals the result's; e.g. "2W" gives "2(X)" with origin {0, 1, 1, 1}.
    std::string rewritten;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view piece = text[i] == 'W' ? "(X)" : std::string_view(&text[i], 1);
        rewritten += piece;
        origin.insert(origin.end(), piece.size(), i);
    }
    return rewritten;
}

}  // namespace

// Diagnoses at X = 0 after the rewrite in X; a problem-free formula returns the empty feedback.
FieldFeedback curveFormulaFeedback(const std::string& caption, std::string_view text, bool polar) {
    const TypedText typed{std::string(text)};
    std::vector<std::size_t> origin;
    // Only the polar rewrite records origins; places from the non-polar rewrite are used
    // unchanged.
    const std::string read = polar ? angleAsX(typed.bytes, origin) : withParameterAsX(typed.bytes);
    FormulaDiagnosis d = quietDiagnosis(read, 0);
    if (d.problem == FormulaProblem::None) return {};
    if (polar) {
        const auto back = [&](std::size_t i) {
            return i < origin.size() ? origin[i] : typed.bytes.size();
        };
        // end is computed before begin is overwritten, since both read rewritten places. A
        // non-empty span maps back its last byte and adds one, so span 1..4 over "2(X)" becomes
        // 1..2, the whole W. Places past the rewritten text map to the typed text's end.
        const std::size_t end = d.end > d.begin ? back(d.end - 1) + 1 : back(d.begin);
        d.begin = back(d.begin);
        d.end = end;
    }
    // The field member is left at its default here; sceneFeedback sets it.
    return feedback(caption, problemText(d, typed),
                    isRejection(d.problem) ? FeedbackLevel::Rejected : FeedbackLevel::Note, typed,
                    d.begin, d.end);
}

FieldFeedback numberFieldFeedback(const std::string& caption, std::string_view text) {
    // Read as the number field reads it: a to z upper-cased, at X = 1 (the interpreter itself
    // takes a comma for the decimal point).
    std::string upper(text);
    // Only ASCII a to z change; other bytes, including parts of UTF-8 characters, keep their case.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const TypedText typed{std::move(upper)};
    const FormulaDiagnosis d = quietDiagnosis(typed.bytes, 1);
    // The checks run in this order. A rejected text comes first. Next comes a value that does not
    // evaluate cleanly, which names no place and so marks the whole text. Last comes a problem
    // that is only a note.
    if (isRejection(d.problem))
        return feedback(caption, problemText(d, typed), FeedbackLevel::Rejected, typed, d.begin,
                        d.end);
    if (d.status != StatusFine)
        return feedback(
            caption,
            fillIn(translate("Orbilux", "„%1“ ergibt keinen gültigen Wert, gelesen wird 0"),
                   {typed.excerpt(0, typed.bytes.size())}),
            FeedbackLevel::Rejected, typed, 0, typed.bytes.size());
    if (d.problem != FormulaProblem::None)
        return feedback(caption, problemText(d, typed), FeedbackLevel::Note, typed, d.begin, d.end);
    return {};
}

// Radius, and any value outside the listed cases, falls through to the radius text, so every path
// returns a reference into scene.
const std::string& sceneFieldText(const Scene& scene, SceneField field) {
    switch (field) {
        case SceneField::XFormula: return scene.xFormula;
        case SceneField::YFormula: return scene.yFormula;
        case SceneField::P: return scene.p;
        case SceneField::From: return scene.from;
        case SceneField::To: return scene.to;
        case SceneField::CentreX: return scene.centreX;
        case SceneField::CentreY: return scene.centreY;
        case SceneField::Radius: break;
    }
    return scene.radius;
}

std::string sceneFieldCaption(SceneField field, bool polar) {
    switch (field) {
        case SceneField::XFormula:
            return polar ? translate("Orbilux", "F(W)") : translate("Orbilux", "X = f(K)");
        case SceneField::YFormula: return translate("Orbilux", "Y = f(K)");
        case SceneField::P: return translate("Orbilux", "Parameter P");
        case SceneField::From: return translate("Orbilux", "von");
        case SceneField::To: return translate("Orbilux", "bis");
        case SceneField::CentreX: return translate("Orbilux", "Mittelpunkt x");
        case SceneField::CentreY: return translate("Orbilux", "Mittelpunkt y");
        case SceneField::Radius: return translate("Orbilux", "Radius");
    }
    return {};
}

std::vector<FieldFeedback> sceneFeedback(const Scene& scene) {
    constexpr SceneField InFormOrder[] = {
        SceneField::XFormula, SceneField::YFormula, SceneField::P,       SceneField::From,
        SceneField::To,       SceneField::CentreX,  SceneField::CentreY, SceneField::Radius};
    // A number field may read P, which the drawing takes from the scene's own field.
    const QuietChecking quiet;
    // P's own field is read first, under the same guard, so number fields checked below that use P
    // see the scene's value.
    FormulaVars.P = readNumberText(scene.p);
    std::vector<FieldFeedback> all;
    for (const SceneField field : InFormOrder) {
        const bool formula = field == SceneField::XFormula || field == SceneField::YFormula;
        // Polar scenes show no Y field, so its text gets no message whatever it holds.
        if (scene.polar && field == SceneField::YFormula) continue;
        const std::string& text = sceneFieldText(scene, field);
        FieldFeedback f =
            formula ? curveFormulaFeedback(sceneFieldCaption(field, scene.polar), text, scene.polar)
                    : numberFieldFeedback(sceneFieldCaption(field, scene.polar), text);
        // Fields without a message are left out; field is set here because both checks return the
        // default XFormula.
        if (f.message.empty()) continue;
        f.field = field;
        all.push_back(std::move(f));
    }
    // Runs last so the drawing sees which fields already have a message.
    addDrawingFeedback(scene, all);
    return all;
}
