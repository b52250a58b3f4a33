/*
 * Checks the names an animation export may be written to and builds the name of each frame of a
 * PNG series. numberFields finds the printf-style %d fields in a name. animationFileProblem
 * accepts any .gif name, and a .png name only when it has exactly one such field and no other '%'.
 * pngSeriesFrameName puts the frame number in place of the pattern's first field, padded to that
 * field's width.
 */
#include "app/animation_file.h"

#include <algorithm>
#include <vector>

#include "app/texts.h"
#include "app/utf8_text.h"

namespace {

// One printf-style number in a name: "%", an optional "0" for zeros instead of blanks, an
// optional width of one digit, "d".
struct NumberField {
    std::size_t at;
    std::size_t length;
    bool zeros;
    std::size_t width;
};

// Scans from each '%'. A field counts only when 'd' follows the optional 0 and digit; otherwise
// the search goes on one past that '%', so "%%d" gives one field, at the second '%'.
std::vector<NumberField> numberFields(std::string_view name) {
    std::vector<NumberField> fields;
    std::size_t at = name.find('%');
    while (at != std::string_view::npos) {
        std::size_t end = at + 1;
        const bool zeros = end < name.size() && name[end] == '0';
        if (zeros) ++end;
        std::size_t width = 0;
        if (end < name.size() && name[end] >= '1' && name[end] <= '9')
            width = static_cast<std::size_t>(name[end++] - '0');
        if (end < name.size() && name[end] == 'd') {
            fields.push_back({at, end + 1 - at, zeros, width});
            at = name.find('%', end + 1);
        } else {
            at = name.find('%', at + 1);
        }
    }
    return fields;
}

}  // namespace

bool isPngSeriesName(std::string_view fileName) { return endsWithIgnoringCase(fileName, ".png"); }

std::string animationFileProblem(std::string_view fileName) {
    if (endsWithIgnoringCase(fileName, ".gif")) return {};
    const std::string name(fileName);
    if (!isPngSeriesName(fileName))
        return fillIn(translate("Orbilux",
                                "eine Animation braucht eine Datei auf .gif oder eine "
                                "PNG-Reihe wie bild-%03d.png, nicht „%1“"),
                      {name});
    // Both counts matter: "a-%03d-%x.png" has one field but two '%', and "100%.png" has one '%'
    // but no field.
    if (numberFields(fileName).size() != 1 ||
        std::count(fileName.begin(), fileName.end(), '%') != 1)
        return fillIn(translate("Orbilux",
                                "der Name einer PNG-Reihe braucht genau eine Nummer "
                                "wie %03d, nicht „%1“"),
                      {name});
    return {};
}

std::string pngSeriesFrameName(std::string_view pattern, int number) {
    const std::vector<NumberField> fields = numberFields(pattern);
    if (fields.empty()) return std::string(pattern);
    const NumberField& field = fields.front();
    std::string digits = std::to_string(number);
    // Example: %03d with 7 gives "007" and %3d gives "  7". A number longer than the width is kept
    // whole, and a pattern with no field comes back unchanged.
    if (digits.size() < field.width)
        digits.insert(0, field.width - digits.size(), field.zeros ? '0' : ' ');
    std::string name(pattern);
    return name.replace(field.at, field.length, digits);
}
