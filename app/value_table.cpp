#include "app/value_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/draw_scene.h"
#include "app/number_field.h"
#include "app/quiet_checking.h"
#include "app/scene.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "fktint/decimal_text.h"
#include "fktint/interpreter_state.h"
#include "ugraph/decimal_comma.h"
#include "ugraph/point_pair.h"

namespace {

// The curve's slots as they were before the table read its scene into them.
class KeptFormulaSlots {
public:
    KeptFormulaSlots()
        : slots_{FormulaSlots[XFormulaSlot], FormulaSlots[YFormulaSlot],
                 FormulaSlots[PolarFormulaSlot]} {}
    ~KeptFormulaSlots() {
        FormulaSlots[XFormulaSlot] = slots_[0];
        FormulaSlots[YFormulaSlot] = slots_[1];
        FormulaSlots[PolarFormulaSlot] = slots_[2];
    }
    KeptFormulaSlots(const KeptFormulaSlots&) = delete;
    KeptFormulaSlots& operator=(const KeptFormulaSlots&) = delete;

private:
    std::array<std::string, 3> slots_;
};

long double distanceBetween(WorldPoint p, double x, double y) {
    return std::hypot(static_cast<long double>(p.x) - x, static_cast<long double>(p.y) - y);
}

ValueRow rowAt(double k, bool polar, const InversionCircle& circle) {
    ValueRow row;
    row.parameter = k;
    PointPairRequest request;
    request.kind = polar ? PointPairKind::OnPolarCurve : PointPairKind::OnParametricCurve;
    request.parameter = k;
    const LocatedPoint a = locatePointA(request);
    if (!a.defined) return row;
    row.a = a.at;
    const long double distance = distanceBetween(a.at, circle.centreX, circle.centreY);
    row.distance = static_cast<double>(distance);
    if (distance == 0) {
        row.kind = ValueRowKind::OnCentre;
        return row;
    }
    row.kind = ValueRowKind::Point;
    row.image = invertAtCircle(a.at.x, a.at.y, circle);
    // |MA′| is measured at the image point itself, so that the product shows r² rather than
    // being made from it.
    const long double imageDistance = distanceBetween(row.image, circle.centreX, circle.centreY);
    row.imageDistance = static_cast<double>(imageDistance);
    row.product = static_cast<double>(distance * imageDistance);
    return row;
}

std::string joinedLines(const ValueTable& table, char separator, const char* lineEnd) {
    std::string text;
    const auto addLine = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            text += cells[i];
        }
        text += lineEnd;
    };
    addLine(valueTableHeader(table.polar));
    for (const ValueRow& row : table.rows) addLine(valueRowCells(row));
    return text;
}

void dropTrailingZeros(std::string& digits) {
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return;
    std::size_t end = digits.find_last_not_of('0');
    if (end == point) --end;
    digits.erase(end + 1);
}

// How a number is written: its significant digits, the powers of ten written in fixed notation,
// and how a power of ten is written after the mantissa.
struct Notation {
    int significantDigits;
    int smallestFixedExponent;
    int firstPowerExponent;
    std::string (*power)(int exponent);
};

// For spreadsheets: ten significant digits, so that the product reads r² exactly wherever the
// mapping holds to the rounding of a double, powers as "E", which every spreadsheet reads.
const Notation FullNotation{10, -5, 10, [](int exponent) {
    return (exponent < 0 ? "E-" : "E+") + std::string(std::abs(exponent) < 10 ? "0" : "") +
           std::to_string(std::abs(exponent));
}};

// For reading on screen: six significant digits fit a narrow cell, and a power of ten as it is
// written in class (-4,89859·10⁻¹⁶), so that a tiny value is not read as its mantissa.
const Notation ShownNotation{6, -3, 6, [](int exponent) {
    static constexpr const char* Superscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "·10⁻" : "·10";
    for (const char digit : std::to_string(std::abs(exponent))) text += Superscripts[digit - '0'];
    return text;
}};

std::string writtenNumber(double value, const Notation& notation) {
    if (std::isnan(value)) return translate("Orbilux", "undefiniert");
    if (std::isinf(value)) return (value < 0 ? "-" : "") + translate("Orbilux", "unendlich");
    if (value == 0) return "0";
    char buffer[64];
    const auto scientific = decimal_text::writeScientific(buffer, buffer + sizeof buffer, value,
                                                          notation.significantDigits - 1);
    std::string text(buffer, scientific.ptr);
    const std::size_t e = text.find('e');
    // The exponent after rounding to the digits kept: 999999,7 has six digits as 1·10⁶.
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent >= notation.smallestFixedExponent && exponent < notation.firstPowerExponent) {
        const auto fixed = decimal_text::writeFixed(buffer, buffer + sizeof buffer, value,
                                                    notation.significantDigits - 1 - exponent);
        text.assign(buffer, fixed.ptr);
        dropTrailingZeros(text);
    } else {
        std::string mantissa = text.substr(0, e);
        dropTrailingZeros(mantissa);
        text = mantissa + notation.power(exponent);
    }
    return withDecimalSeparator(std::move(text));
}

std::vector<std::string> rowCells(const ValueRow& row, const Notation& notation) {
    const auto number = [&](double value) { return writtenNumber(value, notation); };
    std::vector<std::string> cells{number(row.parameter)};
    switch (row.kind) {
        case ValueRowKind::Undefined:
            cells.resize(8, translate("Orbilux", "undefiniert"));
            return cells;
        case ValueRowKind::OnCentre:
            cells.insert(cells.end(), {number(row.a.x), number(row.a.y)});
            cells.resize(5, translate("Orbilux", "kein Bildpunkt"));
            cells.push_back(number(row.distance));
            cells.resize(8, translate("Orbilux", "kein Bildpunkt"));
            return cells;
        case ValueRowKind::Point: break;
    }
    for (const double value :
         {row.a.x, row.a.y, row.image.x, row.image.y, row.distance, row.imageDistance, row.product})
        cells.push_back(number(value));
    return cells;
}

}  // namespace

TypedTableSteps readTableSteps(std::string_view typed) {
    if (const std::optional<int> steps =
            wholeNumberIn(trimmed(typed), SmallestTableSteps, LargestTableSteps))
        return {steps, {}};
    return {std::nullopt,
            fillIn(translate("Orbilux", "Schritte N: %1"),
                   {fillIn(translate("Orbilux", "erwartet eine ganze Zahl von %1 bis %2, nicht „%3“"),
                           {std::to_string(SmallestTableSteps), std::to_string(LargestTableSteps),
                            typed})})};
}

ValueTable valueTable(const Scene& scene, int steps) {
    return {scene.polar, valueTableRows(scene, steps, 0, LargestTableSteps + 1)};
}

std::vector<ValueRow> valueTableRows(const Scene& scene, int steps, int first, int count) {
    steps = std::clamp(steps, SmallestTableSteps, LargestTableSteps);
    first = std::clamp(first, 0, steps + 1);
    const int end = std::min(steps + 1, first + std::clamp(count, 0, steps + 1));
    std::vector<ValueRow> rows;
    if (first >= end) return rows;
    const QuietChecking quiet;
    const KeptFormulaSlots kept;
    loadSceneFormulas(scene);
    const double start = readNumberText(scene.from);
    const double last = readNumberText(scene.to);
    const InversionCircle circle{readNumberText(scene.centreX), readNumberText(scene.centreY),
                                 usableRadius(readNumberText(scene.radius))};
    rows.reserve(static_cast<std::size_t>(end - first));
    for (int i = first; i < end; ++i) {
        // The last row stands exactly at "bis", not where the steps' rounding would put it.
        const double k = i == steps ? last : start + (last - start) * i / steps;
        rows.push_back(rowAt(k, scene.polar, circle));
    }
    return rows;
}

bool sameValueTable(const Scene& a, const Scene& b) {
    return a.polar == b.polar && a.xFormula == b.xFormula && a.yFormula == b.yFormula &&
           a.p == b.p && a.from == b.from && a.to == b.to && a.centreX == b.centreX &&
           a.centreY == b.centreY && a.radius == b.radius;
}

std::vector<std::string> valueTableHeader(bool polar) {
    return {polar ? "W" : "K", "x", "y", "x′", "y′", "|MA|", "|MA′|", "|MA| · |MA′|"};
}

std::vector<std::string> valueRowCells(const ValueRow& row) { return rowCells(row, FullNotation); }

std::vector<std::string> shownRowCells(const ValueRow& row) { return rowCells(row, ShownNotation); }

std::string valueTableText(const ValueTable& table) { return joinedLines(table, '\t', "\n"); }

std::string valueTableCsv(const ValueTable& table) {
    // The list separator of the language's spreadsheets: where the decimal separator is the
    // comma, cells are parted by semicolons.
    const char separator = decimalSeparator() == ',' ? ';' : ',';
    return "\xEF\xBB\xBF" + joinedLines(table, separator, "\r\n");
}

std::string tableNumber(double value) { return writtenNumber(value, FullNotation); }

std::string shownTableNumber(double value) { return writtenNumber(value, ShownNotation); }
