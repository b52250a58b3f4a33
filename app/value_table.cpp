#include "app/value_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/draw_scene.h"
#include "app/number_field.h"
#include "app/quiet_checking.h"
#include "app/scene.h"
#include "app/texts.h"
#include "fktint/decimal_text.h"
#include "fktint/interpreter_state.h"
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

// Ten significant digits: the product then reads r² exactly wherever the mapping holds to
// the rounding of a double, and a spreadsheet still gets more digits than a pupil needs.
constexpr int SignificantDigits = 10;

void dropTrailingZeros(std::string& digits) {
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return;
    std::size_t end = digits.find_last_not_of('0');
    if (end == point) --end;
    digits.erase(end + 1);
}

}  // namespace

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

std::vector<std::string> valueRowCells(const ValueRow& row) {
    std::vector<std::string> cells{tableNumber(row.parameter)};
    switch (row.kind) {
        case ValueRowKind::Undefined:
            cells.resize(8, translate("Orbilux", "undefiniert"));
            return cells;
        case ValueRowKind::OnCentre:
            cells.insert(cells.end(), {tableNumber(row.a.x), tableNumber(row.a.y)});
            cells.resize(5, translate("Orbilux", "kein Bildpunkt"));
            cells.push_back(tableNumber(row.distance));
            cells.resize(8, translate("Orbilux", "kein Bildpunkt"));
            return cells;
        case ValueRowKind::Point: break;
    }
    for (const double value :
         {row.a.x, row.a.y, row.image.x, row.image.y, row.distance, row.imageDistance, row.product})
        cells.push_back(tableNumber(value));
    return cells;
}

std::string valueTableText(const ValueTable& table) { return joinedLines(table, '\t', "\n"); }

std::string valueTableCsv(const ValueTable& table) {
    return "\xEF\xBB\xBF" + joinedLines(table, ';', "\r\n");
}

std::string tableNumber(double value) {
    if (std::isnan(value)) return translate("Orbilux", "undefiniert");
    if (std::isinf(value)) return (value < 0 ? "-" : "") + translate("Orbilux", "unendlich");
    if (value == 0) return "0";
    char buffer[64];
    const auto scientific =
        decimal_text::writeScientific(buffer, buffer + sizeof buffer, value, SignificantDigits - 1);
    std::string text(buffer, scientific.ptr);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent >= -5 && exponent < 10) {
        const auto fixed = decimal_text::writeFixed(buffer, buffer + sizeof buffer, value,
                                                    SignificantDigits - 1 - exponent);
        text.assign(buffer, fixed.ptr);
        dropTrailingZeros(text);
    } else {
        std::string mantissa = text.substr(0, e);
        dropTrailingZeros(mantissa);
        text = mantissa + (exponent < 0 ? "E-" : "E+") + (std::abs(exponent) < 10 ? "0" : "") +
               std::to_string(std::abs(exponent));
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    return text;
}
