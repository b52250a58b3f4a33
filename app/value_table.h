#pragma once
// The table of values ("Wertetabelle"): for K (polar form: W) from "von" to "bis" in N equal
// steps, A on the curve, its image A′ and the distances |MA|, |MA′| with their product, which
// the inversion keeps at r². A row where the formulas reject K, or where A lies on M and has no
// image, stays in the table with a word in its cells instead of numbers, so that no value is
// left out unnoticed. The same rows go on the clipboard (tab-separated, for pasting into a
// spreadsheet) and into a CSV file (UTF-8 with a header line; in German semicolon-separated with
// the decimal comma, in English comma-separated with the decimal point: as the spreadsheets of
// the language open it), both with all ten digits; the screen shows fewer.
//
// Every front end shows, copies and writes the table from here; texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ugraph/curve_points.h"

struct Scene;

// N: from a single step to a table far longer than anyone reads, but one a spreadsheet still
// opens; the pane starts with a hundred.
inline constexpr int SmallestTableSteps = 1;
inline constexpr int LargestTableSteps = 100000;
inline constexpr int DefaultTableSteps = 100;

// N as typed into its field: a whole number in digits from SmallestTableSteps to
// LargestTableSteps, blanks around it allowed. Any other text is refused with a message naming
// it, "2,5" too, which a spin box would read as 25.
struct TypedTableSteps {
    std::optional<int> steps;
    std::string message;  // empty when read
};
TypedTableSteps readTableSteps(std::string_view typed);

enum class ValueRowKind {
    Point,      // A and A′ both exist
    OnCentre,   // A = M: no image point
    Undefined,  // the curve's formulas reject K
};

struct ValueRow {
    double parameter = 0;
    ValueRowKind kind = ValueRowKind::Undefined;
    WorldPoint a;
    WorldPoint image;
    double distance = 0;       // |MA|
    double imageDistance = 0;  // |MA′|
    double product = 0;        // |MA| · |MA′|
};

struct ValueTable {
    bool polar = false;
    std::vector<ValueRow> rows;  // N + 1 rows, the first at "von", the last at "bis"
};

// The table of the scene's curve and circle, read as the drawing reads the fields. The steps
// are taken into SmallestTableSteps … LargestTableSteps. EvalStatus, P, MCARLO and the formula
// slots are left as they were.
ValueTable valueTable(const Scene& scene, int steps);

// Rows first, first + 1, … of that table, at most count of them (fewer at its end; none before
// its start), computed alone: a front end that shows a few rows of a long table computes those
// and no more, so that a dragged M or a running animation costs the rows in sight whatever N is.
std::vector<ValueRow> valueTableRows(const Scene& scene, int steps, int first, int count);

// Whether the two scenes give the same table: only the curve, its range and the circle count,
// so that a front end following every drawing (a dragged A, panning, the plane, the grids)
// computes nothing anew.
bool sameValueTable(const Scene& a, const Scene& b);

// The header's eight cells: K (or W), x, y, x′, y′, |MA|, |MA′|, |MA| · |MA′|.
std::vector<std::string> valueTableHeader(bool polar);
// A row's eight cells: numbers as tableNumber writes them, or the row's word.
std::vector<std::string> valueRowCells(const ValueRow& row);
// The same cells as the table shows them on screen: numbers as shownTableNumber writes them.
std::vector<std::string> shownRowCells(const ValueRow& row);

// The header and every row, cells joined by tabs, lines by line feeds: what "Kopieren" puts on
// the clipboard.
std::string valueTableText(const ValueTable& table);
// The CSV file's bytes: a UTF-8 byte order mark (without it some spreadsheets read the
// file in their old code page), the header, the rows, cells joined by semicolons (German) or
// commas (English), lines ended by CR LF.
std::string valueTableCsv(const ValueTable& table);

// A number as the table copies and saves it: up to ten significant digits, trailing zeros
// dropped, the run's decimal separator, powers of ten as "E" from 10^10 and below 10^-5;
// never "-0".
std::string tableNumber(double value);
// A number as the table shows it, to be read at a glance in a narrow cell: up to six significant
// digits, powers of ten written as such ("-4,89859·10⁻¹⁶") from 10^6 and below 10^-3.
std::string shownTableNumber(double value);
