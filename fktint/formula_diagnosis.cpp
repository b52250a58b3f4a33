#include "fktint/formula_diagnosis.h"

#include <string>
#include <vector>

#include "fktint/evaluate.h"
#include "fktint/evaluate_in.h"
#include "fktint/normalisation_map.h"
#include "fktint/parse_report.h"

namespace {

bool isCloser(char c) { return c == ')' || c == ']' || c == '|'; }

bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == text.npos; }

// What the outermost expression's stop at `stop` says, once no problem was noted on the way.
void judgeTheEnd(ParseReport& report, const std::string& normalised, std::size_t stop) {
    const std::size_t length = normalised.size();
    if (report.problem == FormulaProblem::None && stop < length) {
        if (report.stoppedAtEnd && stop + 1 == length && isCloser(normalised[stop]) &&
            report.unclosedBrackets > 0) {
            // The last character is never read, but where a bracket is open it would have
            // closed the innermost one, as the end of the text does.
            --report.unclosedBrackets;
        } else if (!report.stoppedAtEnd) {
            // The outermost expression ended at a closer: nothing was open for it.
            report.note(FormulaProblem::UnmatchedCloser, stop - 1, length);
        } else {
            report.note(FormulaProblem::UnreadEnd, stop, length);
        }
    }
    if (report.unclosedBrackets > 0)
        report.note(FormulaProblem::UnclosedBracket, report.unclosedBegin, report.unclosedEnd);
}

}  // namespace

bool isRejection(FormulaProblem problem) {
    return problem != FormulaProblem::None && problem != FormulaProblem::UnclosedBracket;
}

FormulaDiagnosis diagnoseFormula(std::string_view text, double x) {
    FormulaDiagnosis result;
    if (onlyBlanks(text)) {
        result.value = evaluate(text, x);
        result.status = EvalStatus;
        result.problem = FormulaProblem::EmptyFormula;
        result.end = text.size();
        return result;
    }
    CurrentParseReport = ParseReport{};
    std::size_t stop = 0;
    result.value = evaluateIn<ParseMode::Report>(text, x, &stop);
    result.status = EvalStatus;

    const NormalisationMap map = normalisationMap(text);
    ParseReport& report = CurrentParseReport;
    judgeTheEnd(report, map.text, stop);
    result.problem = report.problem;
    if (result.problem != FormulaProblem::None) {
        result.begin = map.originalIndex(report.begin);
        result.end =
            report.end > report.begin ? map.originalIndex(report.end - 1) + 1 : result.begin;
    }
    return result;
}
