// Reading the curve library out of the program and ordering its names.
#include "app/curve_library.h"

#ifndef ORBILUX_STORED_RESOURCES
#include <zlib.h>
#endif

#include <algorithm>
#include <memory>

#include "fktint/cp1252.h"
#include "resources/program_resources.h"

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

#ifndef ORBILUX_STORED_RESOURCES
namespace {

struct InflateEnd {
    void operator()(z_stream* stream) const { inflateEnd(stream); }
};

// The whole stream inflated into text; false on any zlib error or a stream without end.
bool inflateAll(std::span<const unsigned char> stream, std::string& text) {
    z_stream zs{};
    zs.next_in = const_cast<Bytef*>(stream.data());
    zs.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit(&zs) != Z_OK) return false;
    const std::unique_ptr<z_stream, InflateEnd> guard(&zs);
    constexpr std::size_t chunk = 16384;
    int rc = Z_OK;
    while (rc == Z_OK) {
        const std::size_t done = text.size();
        text.resize(done + chunk);
        zs.next_out = reinterpret_cast<Bytef*>(text.data() + done);
        zs.avail_out = static_cast<uInt>(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        text.resize(done + chunk - zs.avail_out);
    }
    return rc == Z_STREAM_END;
}

}  // namespace

bool inflateLibrary(std::span<const unsigned char> stream, std::vector<std::string>& lines) {
    lines.clear();
    if (stream.empty()) return true;
    std::string text;
    if (!inflateAll(stream, text)) return false;
    lines = splitLines(text);
    return true;
}

bool loadCurveLibrary(std::vector<std::string>& lines, std::string_view resourceName) {
    const std::span<const unsigned char> stream = findProgramResource(resourceName);
    if (stream.empty()) {
        lines.clear();
        return false;
    }
    return inflateLibrary(stream, lines);
}
#else
// The browser edition stores the library's text as it is (resources/embed_stored.cmake).
bool loadCurveLibrary(std::vector<std::string>& lines, std::string_view resourceName) {
    const std::span<const unsigned char> text = findProgramResource(resourceName);
    lines = splitLines(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    return !text.empty();
}
#endif

namespace {

// Sort weight of one CP1252 character: class (0 blank and punctuation, 1 digit, 2 letter)
// times 256 plus the base letter; ß weighs as "ss" and is expanded by the caller.
int baseLetter(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    switch (c) {
        case 0xC0:
        case 0xC1:
        case 0xC2:
        case 0xC3:
        case 0xC4:
        case 0xC5:
        case 0xE0:
        case 0xE1:
        case 0xE2:
        case 0xE3:
        case 0xE4:
        case 0xE5: return 'a';
        case 0xC7:
        case 0xE7: return 'c';
        case 0xC8:
        case 0xC9:
        case 0xCA:
        case 0xCB:
        case 0xE8:
        case 0xE9:
        case 0xEA:
        case 0xEB: return 'e';
        case 0xCC:
        case 0xCD:
        case 0xCE:
        case 0xCF:
        case 0xEC:
        case 0xED:
        case 0xEE:
        case 0xEF: return 'i';
        case 0xD1:
        case 0xF1: return 'n';
        case 0xD2:
        case 0xD3:
        case 0xD4:
        case 0xD5:
        case 0xD6:
        case 0xF2:
        case 0xF3:
        case 0xF4:
        case 0xF5:
        case 0xF6: return 'o';
        case 0xD9:
        case 0xDA:
        case 0xDB:
        case 0xDC:
        case 0xF9:
        case 0xFA:
        case 0xFB:
        case 0xFC: return 'u';
        case 0xDD:
        case 0xFD:
        case 0xFF: return 'y';
        default: return 0;
    }
}

std::vector<int> sortKey(std::string_view text) {
    std::vector<int> key;
    key.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0xDF) {
            key.insert(key.end(), 2, 2 * 256 + 's');
        } else if (const int letter = baseLetter(c)) {
            key.push_back(2 * 256 + letter);
        } else if (c >= '0' && c <= '9') {
            key.push_back(256 + c);
        } else {
            key.push_back(c);
        }
    }
    return key;
}

}  // namespace

std::string germanSearchKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0xDF) {
            key += "ss";
        } else if (const int letter = baseLetter(c)) {
            // "ae", "oe", "ue" are how an umlaut is typed without one: they fold to the base
            // letter as the umlaut does.
            if (letter == 'e' && !key.empty() &&
                (key.back() == 'a' || key.back() == 'o' || key.back() == 'u'))
                continue;
            key.push_back(static_cast<char>(letter));
        } else {
            key.push_back(ch);
        }
    }
    return key;
}

bool germanLess(std::string_view a, std::string_view b) {
    const std::vector<int> ka = sortKey(a);
    const std::vector<int> kb = sortKey(b);
    if (ka != kb) return ka < kb;
    // Same letters: a fixed order by the characters themselves keeps the sort total.
    return a < b;
}

std::vector<std::string> libraryCurveNames() {
    std::vector<std::string> lines;
    loadCurveLibrary(lines, CurveLibraryResource);
    // Three lines per curve; germanLess compares the code page's bytes, so sort before
    // converting.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < lines.size(); i += 3) names.push_back(std::move(lines[i]));
    std::sort(names.begin(), names.end(), germanLess);
    for (std::string& name : names) name = utf8FromCp1252(name);
    return names;
}

namespace {

CurveFormulas formulasAt(const std::vector<std::string>& lines, std::size_t i) {
    if (lines[i + 1] == "Polar") return CurveFormulas{true, utf8FromCp1252(lines[i + 2]), ""};
    return CurveFormulas{false, utf8FromCp1252(lines[i + 1]), utf8FromCp1252(lines[i + 2])};
}

}  // namespace

std::optional<CurveFormulas> libraryCurve(std::string_view utf8Name) {
    std::vector<std::string> lines;
    loadCurveLibrary(lines, CurveLibraryResource);
    const std::string name = cp1252FromUtf8(utf8Name, UndefinedCp1252::RoundTrip);
    // The names are unique (the library's test checks it), so the first entry is the one.
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        if (lines[i] == name) return formulasAt(lines, i);
    return std::nullopt;
}

std::string libraryCurveWith(const CurveFormulas& formulas) {
    std::vector<std::string> lines;
    loadCurveLibrary(lines, CurveLibraryResource);
    // Compared in the library's code page: no formula of it needs converting.
    const std::string x = cp1252FromUtf8(formulas.xFormula, UndefinedCp1252::RoundTrip);
    const std::string y = cp1252FromUtf8(formulas.yFormula, UndefinedCp1252::RoundTrip);
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
        const bool polar = lines[i + 1] == "Polar";
        if (polar == formulas.polar && lines[i + 2] == (polar ? x : y) &&
            (polar || lines[i + 1] == x))
            return utf8FromCp1252(lines[i]);
    }
    return {};
}
