#include "tools/calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <vector>

#include "fktint/evaluate.h"
#include "fktint/cp1252.h"

namespace {

constexpr std::string_view Usage =
    "usage: orbilux-calc [-x X] [-p P] [-q Q] [--] FORMULA...\n"
    "       orbilux-calc < cases    (one case a line: X<TAB>P<TAB>Q<TAB>FORMULA)\n"
    "Prints VALUE<TAB>STATUS per formula; formulas are UTF-8, upper case.\n";

// A whole field as a number in the C locale (strtod also takes inf and nan).
std::optional<double> parseNumber(std::string_view text) {
    const std::string copy(text);
    if (copy.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

std::string evaluateCase(double x, double p, double q, std::string_view utf8Formula) {
    FormulaVars.P = p;
    FormulaVars.Q = q;
    const double value = evaluate(cp1252FromUtf8(utf8Formula), x);
    return formatResult(value, EvalStatus);
}

struct Options {
    double x = 0, p = 0, q = 0;
    std::vector<std::string_view> formulas;
};

// Formulas are upper case, so one or two dashes before a lower-case letter make an option,
// while "-X^2" and "--2" stay formulas.
bool isOption(std::string_view a) {
    const std::size_t dashes = a.starts_with("--") ? 2 : a.starts_with('-') ? 1 : 0;
    return dashes > 0 && a.size() > dashes && a[dashes] >= 'a' && a[dashes] <= 'z';
}

std::optional<Options> parseArguments(std::span<const std::string_view> arguments,
                                      std::ostream& err) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        if (a == "--") {
            options.formulas.insert(options.formulas.end(),
                                    arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                    arguments.end());
            break;
        }
        if (a == "-x" || a == "-p" || a == "-q") {
            const std::optional<double> value =
                i + 1 < arguments.size() ? parseNumber(arguments[i + 1]) : std::nullopt;
            if (!value) {
                err << "orbilux-calc: " << a << " needs a number\n" << Usage;
                return std::nullopt;
            }
            (a == "-x" ? options.x : a == "-p" ? options.p : options.q) = *value;
            ++i;
        } else if (isOption(a)) {
            err << "orbilux-calc: unknown option " << a << "\n" << Usage;
            return std::nullopt;
        } else {
            options.formulas.push_back(a);
        }
    }
    return options;
}

// Each line X<TAB>P<TAB>Q<TAB>FORMULA; the formula is everything after the third tab.
int runBatch(std::istream& in, std::ostream& out, std::ostream& err) {
    int exitCode = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string_view view(line);
        const std::size_t tab1 = view.find('\t');
        const std::size_t tab2 = tab1 == view.npos ? view.npos : view.find('\t', tab1 + 1);
        const std::size_t tab3 = tab2 == view.npos ? view.npos : view.find('\t', tab2 + 1);
        const std::optional<double> x = parseNumber(view.substr(0, tab1));
        const std::optional<double> p =
            tab2 == view.npos ? std::nullopt : parseNumber(view.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::optional<double> q =
            tab3 == view.npos ? std::nullopt : parseNumber(view.substr(tab2 + 1, tab3 - tab2 - 1));
        if (!x || !p || !q) {
            // Still one line out per line in, so that answers stay aligned with cases.
            err << "orbilux-calc: line " << number << ": expected X<TAB>P<TAB>Q<TAB>FORMULA\n";
            out << formatResult(std::nan(""), StatusSyntaxError) << '\n';
            exitCode = 2;
            continue;
        }
        out << evaluateCase(*x, *p, *q, view.substr(tab3 + 1)) << '\n';
    }
    return exitCode;
}

}  // namespace

std::string formatResult(double value, unsigned status) {
    char buffer[64];
    if (std::isnan(value)) {
        std::snprintf(buffer, sizeof buffer, "nan\t%u", status);
    } else if (std::isinf(value)) {
        std::snprintf(buffer, sizeof buffer, "%s\t%u", value > 0 ? "inf" : "-inf", status);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.17g\t%u", value, status);
    }
    return buffer;
}

int runCalculator(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    // Help wins over every other option, but behind "--" "-h" is a formula.
    for (const std::string_view a : arguments) {
        if (a == "--") {
            break;
        }
        if (a == "-h" || a == "--help") {
            out << Usage;
            return 0;
        }
    }
    const std::optional<Options> options = parseArguments(arguments, err);
    if (!options) {
        return 2;
    }
    if (options->formulas.empty()) {
        return runBatch(in, out, err);
    }
    for (const std::string_view formula : options->formulas) {
        out << evaluateCase(options->x, options->p, options->q, formula) << '\n';
    }
    return 0;
}
