#pragma once
// The built-in curve library: a zlib stream of code-page-1252 text compiled into the
// program, three lines per curve (name, X formula or "Polar", Y or polar formula).
// It is inflated afresh on every use; nothing of it stays in memory.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lines of the text, split at CR LF, lone CR or lone LF; a line end at the very end of
// the text makes no extra empty line.
std::vector<std::string> splitLines(std::string_view text);

// Inflates a whole zlib stream and fills lines with its text's lines. An empty stream
// gives no lines; a damaged or truncated one gives no lines and false.
// (Not in the browser edition, which stores the text uncompressed.)
bool inflateLibrary(std::span<const unsigned char> stream, std::vector<std::string>& lines);

// The lines of the program resource of that name; false (and no lines) when the
// resource is missing or cannot be inflated.
bool loadCurveLibrary(std::vector<std::string>& lines, std::string_view resourceName);

// Order of the curve list as a German reader expects it: letters without regard to case,
// umlauts and accented letters with their base letters, blanks and punctuation before
// digits before letters. Texts are code page 1252.
bool germanLess(std::string_view a, std::string_view b);

// The text folded as that order compares letters: lower case, umlauts and accented letters as
// their base letters, "ß" as "ss"; and "ae", "oe", "ue" as "a", "o", "u", so that an umlaut typed
// without one matches it ("Bluete", "Blüte" and "Blute" all fold to "blute"). A name matches a
// search when its key contains the search's.
std::string germanSearchKey(std::string_view text);

// The resource name under which the program holds its library.
inline constexpr std::string_view CurveLibraryResource = "mkurv";

// The names of the library (UTF-8) in the order of its list, germanLess; none when the
// library cannot be read.
std::vector<std::string> libraryCurveNames();

// One curve's formulas, UTF-8. A polar curve holds F(W) in xFormula and leaves yFormula empty,
// as the scene's fields do.
struct CurveFormulas {
    bool polar = false;
    std::string xFormula;
    std::string yFormula;

    friend bool operator==(const CurveFormulas&, const CurveFormulas&) = default;
};

// The library's curve of exactly that name (UTF-8, as libraryCurveNames spells it); nothing
// when there is none or the library cannot be read.
std::optional<CurveFormulas> libraryCurve(std::string_view utf8Name);

// The name (UTF-8) of the library's first curve, in its own order, with exactly these form and
// formulas (polar: yFormula is not read); empty when there is none.
std::string libraryCurveWith(const CurveFormulas& formulas);
