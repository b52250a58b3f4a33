/*
 * Matches typed curve names against the library's list after trimming and case folding both sides.
 * findCurveName returns the first exact match in list order. nearestCurveNames ranks every name
 * first by whether it contains the typed text, then by Levenshtein distance, and keeps the list's
 * order among ties.
 */
#include "desktop/window/curve_name_search.h"

#include <algorithm>
#include <vector>

namespace {

QString normalised(const QString& name) { return name.trimmed().toCaseFolded(); }

// Levenshtein distance: insertions, deletions and substitutions of one character.
int editDistance(const QString& a, const QString& b) {
    // One row of the distance table is reused for each character of a; after row i, row[j] is the
    // distance from a's first i characters to b's first j. For example, "ab" against "b" ends with
    // 1.
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            row[static_cast<std::size_t>(j)] =
                std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1,
                          diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // diagonal carries the previous row's value at j, which the next column uses as its
            // substitution base.
            diagonal = above;
        }
    }
    return row.back();
}

}  // namespace

QString findCurveName(const QStringList& names, const QString& wanted) {
    const QString key = normalised(wanted);
    for (const QString& name : names)
        if (normalised(name) == key) return name;
    return {};
}

QStringList nearestCurveNames(const QStringList& names, const QString& wanted, int count) {
    const QString key = normalised(wanted);
    struct Candidate {
        bool contains;
        int distance;
        qsizetype index;
    };
    std::vector<Candidate> candidates;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = normalised(names[i]);
        // An empty key counts as contained in no name, and its distance is each name's length, so
        // the shortest names come first.
        candidates.push_back({!key.isEmpty() && name.contains(key), editDistance(name, key), i});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        if (a.contains != b.contains) return a.contains;
        return a.distance < b.distance;
    });
    QStringList nearest;
    for (const auto& c : candidates) {
        if (nearest.size() == count) break;
        nearest << names[c.index];
    }
    return nearest;
}
