/*
 * Matches a typed curve name against the library's names, both sides trimmed and case-folded
 * first. findCurveName returns the first exact match. nearestCurveNames ranks every name by
 * whether it contains the wanted text, then by edit distance counted in characters rather than
 * bytes.
 */
#include "app/curve_name_search.h"

#include <algorithm>

#include "app/utf8_text.h"

namespace {

std::string normalised(std::string_view name) { return caseFolded(trimmed(name)); }

// Levenshtein distance in characters: insertions, deletions and substitutions of one.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // Comparing character pieces lets a letter of several UTF-8 bytes cost one substitution rather
    // than several.
    const std::vector<std::string_view> from = utf8Characters(a);
    const std::vector<std::string_view> to = utf8Characters(b);
    // row[j]: the distance between the first i characters of `from` and the first j of `to`.
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        // diagonal keeps the previous row's value at j - 1 before the row is overwritten. For
        // example, "kreis" against "kreiz" ends at 1.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {above + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // With an empty `to` the row has a single entry, so the result is the length of `from`.
    return row.back();
}

}  // namespace

std::string findCurveName(const std::vector<std::string>& names, std::string_view wanted) {
    const std::string key = normalised(wanted);
    for (const std::string& name : names)
        if (normalised(name) == key) return name;
    return {};
}

std::vector<std::string> nearestCurveNames(const std::vector<std::string>& names,
                                           std::string_view wanted, std::size_t count) {
    const std::string key = normalised(wanted);
    struct Candidate {
        bool contains;
        std::size_t distance;
        std::size_t index;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = normalised(names[i]);
        candidates.push_back(
            {!key.empty() && name.find(key) != std::string::npos, editDistance(name, key), i});
    }
    // The stable sort keeps ties in the list's own order. With an empty key no name counts as
    // containing it, so the ranking is by distance alone, which is then each name's length.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        if (a.contains != b.contains) return a.contains;
        return a.distance < b.distance;
    });
    std::vector<std::string> nearest;
    for (const Candidate& c : candidates) {
        // A count of zero gives an empty list.
        if (nearest.size() == count) break;
        nearest.push_back(names[c.index]);
    }
    return nearest;
}
