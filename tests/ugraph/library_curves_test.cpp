// Every curve of the library, evaluated as the renderers evaluate it (K rewritten to X
// in parametric formulas, W to "(X)" in polar ones), draws enough points of itself and
// of its inversion at the default circle inside the default view.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"

namespace {

std::vector<std::string> libraryLines() {
    std::ifstream in(ORBILUX_SOURCE_DIR "/resources/curve_library.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string replaced(std::string text, char letter, const std::string& by) {
    for (std::size_t at = text.find(letter); at != std::string::npos;
         at = text.find(letter, at + by.size()))
        text.replace(at, 1, by);
    return text;
}

struct Tally {
    int curve = 0;
    int image = 0;
};

// The default view: x from -6 to 6, y from -5.2 to 5.2 (784 x 682 pixels).
bool inView(double x, double y) { return std::abs(x) <= 6 && std::abs(y) <= 5.2; }

// Samples K (or W) from -pi to pi by repeated addition of 0.01, as the renderers do,
// and counts the usable points of the curve and of its image at the circle of radius 2.
Tally tally(const std::string& line2, const std::string& line3) {
    const bool polar = line2 == "Polar";
    const std::string x = replaced(line2, 'K', "X");
    const std::string y = replaced(line3, 'K', "X");
    const std::string r = replaced(line3, 'W', "(X)");
    Tally result;
    for (double t = -std::numbers::pi; t <= std::numbers::pi; t += 0.01) {
        double px, py;
        if (polar) {
            const double rho = evaluate(r, t);
            px = std::cos(t) * rho;
            py = std::sin(t) * rho;
        } else {
            px = evaluate(x, t);
            py = evaluate(y, t);
        }
        if (EvalStatus > 1 || !std::isfinite(px) || !std::isfinite(py)) continue;
        const double d2 = px * px + py * py;
        if (inView(px, py)) ++result.curve;
        if (d2 > 0 && inView(4 * px / d2, 4 * py / d2)) ++result.image;
    }
    return result;
}

TEST(LibraryCurves, EveryCurveAndItsInversionShowInTheDefaultView) {
    const std::vector<std::string> lines = libraryLines();
    ASSERT_EQ(lines.size(), 609u);
    resetInterpreterState();
    FormulaVars.P = 1;
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        SCOPED_TRACE(lines[i]);
        const Tally counted = tally(lines[i + 1], lines[i + 2]);
        // A sixth of the 629 samples at least; the partly drawn curves (range hints,
        // SiCi-Spirale from 0) still reach this.
        EXPECT_GE(counted.curve, 100);
        EXPECT_GE(counted.image, 100);
    }
    resetInterpreterState();
}

TEST(LibraryCurves, PolarFormulasUseNoFunctionWhoseNameHoldsW) {
    const std::vector<std::string> lines = libraryLines();
    ASSERT_EQ(lines.size(), 609u);
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        if (lines[i + 1] != "Polar") continue;
        SCOPED_TRACE(lines[i]);
        const std::string& formula = lines[i + 2];
        for (std::size_t at = formula.find('W'); at != std::string::npos;
             at = formula.find('W', at + 1)) {
            const bool letterBefore =
                at > 0 && std::isupper(static_cast<unsigned char>(formula[at - 1]));
            const bool letterAfter = at + 1 < formula.size() &&
                                     std::isupper(static_cast<unsigned char>(formula[at + 1]));
            EXPECT_FALSE(letterBefore || letterAfter) << "W inside a name at " << at;
        }
    }
}

}  // namespace
