/*
 * Turns the interpreter's diagnosis of formula and number fields into a captioned German message
 * with a level. The typed text is converted to CP1252 and checked by diagnoseFormula, with the
 * interpreter's status and random sequence kept across the check. The problem's place and an
 * excerpt are then filled into a translated sentence. Polar formulas are checked after every W
 * becomes "(X)", and the positions found are mapped back to the typed text. formFeedback gathers
 * the messages of the curve fields that fit the mode and of the six number fields, dropping fields
 * that have nothing to say.
 */
#include "desktop/window/formula_feedback.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "fktint/formula_diagnosis.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/window/tform1.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/polar_curve.h"

namespace {

// Long excerpts (a whole unread rest) are cut so that the message stays one line.
QString excerpt(const std::string& text, std::size_t begin, std::size_t end) {
    // Counted in bytes of the CP1252 text, one byte per character: an unread rest of 30 bytes
    // shows its first 24 and an ellipsis.
    constexpr std::size_t Longest = 24;
    const bool cut = end - begin > Longest;
    QString shown = fromCp1252(std::string_view(text).substr(begin, cut ? Longest : end - begin));
    return cut ? shown + QStringLiteral("…") : shown;
}

// The evaluation behind a check leaves the interpreter as it found it.
FormulaDiagnosis quietDiagnosis(const std::string& text, double x) {
    // EvalStatus is saved and written back afterwards, and sequence is held across the diagnosis,
    // so a check leaves the state that drawing reads.
    const unsigned char status = EvalStatus;
    const PreservedRandomSequence sequence;
    FormulaDiagnosis d = diagnoseFormula(text, x);
    EvalStatus = status;
    return d;
}

QString problemText(const FormulaDiagnosis& d, const std::string& text) {
    // Places count from 1, so a problem at index 0 is shown as "Stelle 1".
    const QString place = QString::number(d.begin + 1);
    const QString part = excerpt(text, d.begin, d.end);
    switch (d.problem) {
        case FormulaProblem::EmptyFormula:
            return QCoreApplication::translate("Orbilux", "keine Formel");
        case FormulaProblem::UnknownName:
            return QCoreApplication::translate("Orbilux", "unbekannter Name „%1“ an Stelle %2")
                .arg(part, place);
        case FormulaProblem::UnexpectedCharacter:
            return QCoreApplication::translate("Orbilux", "unerwartetes Zeichen „%1“ an Stelle %2")
                .arg(part, place);
        case FormulaProblem::MissingOperand:
            return QCoreApplication::translate(
                       "Orbilux", "vor „%1“ an Stelle %2 fehlt eine Zahl, Variable oder Funktion")
                .arg(part, place);
        case FormulaProblem::UnexpectedEnd:
            return QCoreApplication::translate(
                       "Orbilux",
                       "unerwartetes Ende: nach Stelle %1 fehlt eine Zahl, Variable oder Funktion")
                .arg(d.begin);
        case FormulaProblem::TooDeep:
            return QCoreApplication::translate("Orbilux", "an Stelle %1 zu tief verschachtelt")
                .arg(place);
        case FormulaProblem::UserFunctionFailed:
            return QCoreApplication::translate("Orbilux",
                                               "„%1“ an Stelle %2 hat keine gültige Formel")
                .arg(part, place);
        case FormulaProblem::UnmatchedCloser:
            return QCoreApplication::translate(
                       "Orbilux",
                       "„%1“ an Stelle %2 schließt keine Klammer, „%3“ wird nicht gelesen")
                .arg(excerpt(text, d.begin, d.begin + 1), place, excerpt(text, d.begin + 1, d.end));
        case FormulaProblem::UnreadEnd:
            return QCoreApplication::translate("Orbilux", "„%1“ am Ende wird nicht gelesen")
                .arg(part);
        case FormulaProblem::UnclosedBracket:
            return QCoreApplication::translate("Orbilux",
                                               "„%1“ an Stelle %2 wird erst vom Ende geschlossen")
                .arg(part, place);
        // None, and any value not listed above, give an empty string.
        case FormulaProblem::None: break;
    }
    return {};
}

FieldFeedback feedback(const QString& caption, const QString& message, FeedbackLevel level) {
    FieldFeedback result;
    result.level = level;
    // For example, caption "von" and message "keine Formel" give "von: keine Formel".
    result.message = QStringLiteral("%1: %2").arg(caption, message);
    return result;
}

// The angle rewritten as the polar renderers do (every W becomes "(X)"), with the place in
// the typed text each character comes from.
std::string angleAsX(const std::string& text, std::vector<std::size_t>& origin) {
    std::string rewritten;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A W becomes three characters, so origin gets its index three times: "2W" becomes "2(X)"
        // with origin 0, 1, 1, 1.
        const std::string_view piece = text[i] == 'W' ? "(X)" : std::string_view(&text[i], 1);
        rewritten += piece;
        origin.insert(origin.end(), piece.size(), i);
    }
    return rewritten;
}

}  // namespace

FieldFeedback curveFormulaFeedback(const QString& caption, const QString& text, bool polar) {
    const std::string typed = toCp1252(text);
    std::vector<std::size_t> origin;
    // Only the polar rewrite records origin; positions from the other rewrite are used as they
    // come back.
    const std::string read = polar ? angleAsX(typed, origin) : withParameterAsX(typed);
    FormulaDiagnosis d = quietDiagnosis(read, 0);
    // The empty result has an empty message, which formFeedback drops.
    if (d.problem == FormulaProblem::None) return {};
    if (polar) {
        // A position past the rewritten text maps to the typed text's end.
        const auto back = [&](std::size_t i) {
            return i < origin.size() ? origin[i] : typed.size();
        };
        // The end is mapped from the range's last character plus one, so a range ending inside
        // "(X)" covers the whole W; an empty range maps from its begin. For example, "2W+" is read
        // as "2(X)+", and the range 4..5 gives begin 2 and end 3.
        const std::size_t end = d.end > d.begin ? back(d.end - 1) + 1 : back(d.begin);
        d.begin = back(d.begin);
        d.end = end;
    }
    return feedback(caption, problemText(d, typed),
                    isRejection(d.problem) ? FeedbackLevel::Rejected : FeedbackLevel::Note);
}

FieldFeedback numberFieldFeedback(const QString& caption, const QString& text) {
    // Read as the number field reads it: upper case, at X = 1.
    const std::string typed = toCp1252(text.toUpper());
    const FormulaDiagnosis d = quietDiagnosis(typed, 1);
    // Order matters. A rejection reports the problem itself, and a text that is read but gives no
    // fine status at X = 1 is rejected with its whole text. Only after both does a lesser problem
    // become a note.
    if (isRejection(d.problem))
        return feedback(caption, problemText(d, typed), FeedbackLevel::Rejected);
    if (d.status != StatusFine)
        return feedback(caption,
                        QCoreApplication::translate(
                            "Orbilux", "„%1“ ergibt keinen gültigen Wert, gelesen wird 0")
                            .arg(excerpt(typed, 0, typed.size())),
                        FeedbackLevel::Rejected);
    if (d.problem != FormulaProblem::None)
        return feedback(caption, problemText(d, typed), FeedbackLevel::Note);
    return {};
}

QList<FieldFeedback> formFeedback(const TForm1& form) {
    QList<FieldFeedback> all;
    const auto add = [&all](QLineEdit* field, FieldFeedback f) {
        if (f.message.isEmpty()) return;
        f.field = field;
        all.append(f);
    };
    // Polar mode checks only Edit1, as F(W). Otherwise Edit1 and Edit2 are checked as the X and Y
    // formulas of the parameter.
    if (form.PolarMode) {
        add(form.Edit1, curveFormulaFeedback(QCoreApplication::translate("Orbilux", "F(W)"),
                                             form.Edit1->text(), true));
    } else {
        add(form.Edit1, curveFormulaFeedback(QCoreApplication::translate("Orbilux", "X = f(K)"),
                                             form.Edit1->text(), false));
        add(form.Edit2, curveFormulaFeedback(QCoreApplication::translate("Orbilux", "Y = f(K)"),
                                             form.Edit2->text(), false));
    }
    // QT_TRANSLATE_NOOP only marks the captions for translation; translate runs at each use below,
    // so the current language applies.
    const struct {
        const char* caption;
        QLineEdit* field;
    } numbers[] = {{QT_TRANSLATE_NOOP("Orbilux", "Parameter P"), form.EditP},
                   {QT_TRANSLATE_NOOP("Orbilux", "von"), form.EditA},
                   {QT_TRANSLATE_NOOP("Orbilux", "bis"), form.EditE},
                   {QT_TRANSLATE_NOOP("Orbilux", "Mittelpunkt x"), form.E24},
                   {QT_TRANSLATE_NOOP("Orbilux", "Mittelpunkt y"), form.E23},
                   {QT_TRANSLATE_NOOP("Orbilux", "Radius"), form.E22}};
    for (const auto& number : numbers)
        add(number.field,
            numberFieldFeedback(QCoreApplication::translate("Orbilux", number.caption),
                                number.field->text()));
    // Only fields with a message, in the order of the checks above.
    return all;
}
