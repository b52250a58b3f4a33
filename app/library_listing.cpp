/*
 * Builds the list of curves a window shows and answers questions about it. curveListing puts the
 * own curves, sorted and under a heading, before the library names, which are sorted too, or
 * before a message when no library names exist. entriesShown and firstMatch filter that list by a
 * search text, and entryCurve and highlightedEntry map entries back to formulas and to the curve a
 * scene shows. listKeyAction and placeOnEnteringList decide what keys do. The shown vector runs
 * parallel to the entries by index, and names are compared through their code page 1252 bytes.
 */
#include "app/library_listing.h"

#include <algorithm>

#include "app/curve_choice.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "fktint/cp1252.h"

namespace {

// Names compare and fold in code page 1252, as the library's own text is; an own curve's name
// may hold what the code page lacks, kept byte for byte so that no two names merge.
std::string codePageName(std::string_view utf8) {
    return cp1252FromUtf8(utf8, UndefinedCp1252::RoundTrip);
}

// The search text and every entry name pass through this same key, so matching compares like with
// like.
std::string searchKey(std::string_view utf8) { return germanSearchKey(codePageName(utf8)); }

}  // namespace

std::vector<ListingEntry> curveListing(const std::vector<OwnCurve>& own,
                                       const std::vector<std::string>& libraryNames) {
    std::vector<ListingEntry> entries;
    // The headings appear only when there are own curves. Without any, the library names stand
    // alone with no heading.
    if (!own.empty()) {
        entries.push_back({ListingKind::OwnHeading, translate("Orbilux", "Eigene Kurven")});
        std::vector<const OwnCurve*> sorted;
        for (const OwnCurve& curve : own) sorted.push_back(&curve);
        // stable_sort leaves own curves whose names compare equal in the order they were given.
        std::stable_sort(sorted.begin(), sorted.end(), [](const OwnCurve* a, const OwnCurve* b) {
            return germanLess(codePageName(a->name), codePageName(b->name));
        });
        for (const OwnCurve* curve : sorted) entries.push_back({ListingKind::Own, curve->name});
        entries.push_back(
            {ListingKind::LibraryHeading, translate("Orbilux", "Mitgelieferte Kurven")});
    }
    // The message replaces the library part only; any own curves and both headings stay above it.
    if (libraryNames.empty()) {
        entries.push_back(
            {ListingKind::Message,
             translate("Orbilux", "Die Kurvenbibliothek konnte nicht gelesen werden.")});
        return entries;
    }
    // libraryCurveNames gives them in German order already; any other list is put in it.
    const std::size_t firstLibrary = entries.size();
    for (const std::string& name : libraryNames) entries.push_back({ListingKind::Library, name});
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(firstLibrary), entries.end(),
                     [](const ListingEntry& a, const ListingEntry& b) {
                         return germanLess(codePageName(a.name), codePageName(b.name));
                     });
    return entries;
}

bool isCurveEntry(const ListingEntry& entry) {
    return entry.kind == ListingKind::Own || entry.kind == ListingKind::Library;
}

std::vector<bool> entriesShown(const std::vector<ListingEntry>& entries, std::string_view search) {
    const std::string wanted = searchKey(trimmed(search));
    std::vector<bool> shown;
    shown.reserve(entries.size());
    for (const ListingEntry& entry : entries)
        shown.push_back(searchKey(entry.name).find(wanted) != std::string::npos);
    return shown;
}

std::optional<std::size_t> firstMatch(const std::vector<ListingEntry>& entries,
                                      const std::vector<bool>& shown, std::string_view search) {
    const std::string wanted = searchKey(trimmed(search));
    std::optional<std::size_t> first;
    // The loop is bounded by both sizes, so entries beyond the end of shown are never picked.
    for (std::size_t i = 0; i < entries.size() && i < shown.size(); ++i) {
        if (!shown[i] || !isCurveEntry(entries[i])) continue;
        // An entry whose key equals the search key is returned at once. Otherwise the first shown
        // curve entry is returned, and headings and messages are skipped.
        if (searchKey(entries[i].name) == wanted) return i;
        if (!first) first = i;
    }
    return first;
}

std::optional<CurveFormulas> entryCurve(const ListingEntry& entry,
                                        const std::vector<OwnCurve>& own) {
    switch (entry.kind) {
        case ListingKind::Own: {
            // An own curve is found by exact name, and the first one with that name wins.
            const auto found = std::find_if(own.begin(), own.end(), [&](const OwnCurve& curve) {
                return curve.name == entry.name;
            });
            if (found == own.end()) return std::nullopt;
            // A polar curve is given an empty y formula.
            return CurveFormulas{found->polar, found->xFormula,
                                 found->polar ? std::string() : found->yFormula};
        }
        case ListingKind::Library: return libraryCurve(entry.name);
        case ListingKind::OwnHeading:
        case ListingKind::LibraryHeading:
        case ListingKind::Message: break;
    }
    return std::nullopt;
}

std::optional<std::size_t> libraryEntryNamed(const std::vector<ListingEntry>& entries,
                                             std::string_view name) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == ListingKind::Library && entries[i].name == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> highlightedEntry(const std::vector<ListingEntry>& entries,
                                            const std::vector<bool>& shown,
                                            const std::vector<OwnCurve>& own, const Scene& scene,
                                            std::optional<std::size_t> current) {
    // The library is inflated to be looked through: once, and only when a library entry asks.
    std::optional<std::string> libraryName;
    const auto isSceneCurve = [&](std::size_t i) {
        if (i >= entries.size() || i >= shown.size() || !shown[i]) return false;
        const ListingEntry& entry = entries[i];
        if (entry.kind == ListingKind::Own) {
            const std::optional<CurveFormulas> curve = entryCurve(entry, own);
            return curve && showsCurve(scene, *curve);
        }
        if (entry.kind != ListingKind::Library) return false;
        if (!libraryName) libraryName = libraryCurveShown(scene);
        return !libraryName->empty() && entry.name == *libraryName;
    };
    // The current entry is kept if it still shows the scene's curve, so when several entries show
    // it the highlight does not jump to the first.
    if (current && isSceneCurve(*current)) return current;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (isSceneCurve(i)) return i;
    return std::nullopt;
}

ListKeyAction listKeyAction(ListKeyPlace place, ListKey key) {
    // In the search field only Down, Up, PageDown and Return do anything. PageUp, Home, End and
    // Other give None.
    if (place == ListKeyPlace::SearchField) {
        switch (key) {
            case ListKey::Down:
            case ListKey::Up:
            case ListKey::PageDown: return ListKeyAction::EnterListAtFirstMatch;
            case ListKey::Return: return ListKeyAction::LoadFirstMatch;
            default: return ListKeyAction::None;
        }
    }
    // Inside the list every navigation key both moves and loads.
    switch (key) {
        case ListKey::Up:
        case ListKey::Down:
        case ListKey::PageUp:
        case ListKey::PageDown:
        case ListKey::Home:
        case ListKey::End: return ListKeyAction::MoveAndLoad;
        case ListKey::Return: return ListKeyAction::LoadCurrent;
        case ListKey::Other: break;
    }
    return ListKeyAction::None;
}

std::optional<std::size_t> placeOnEnteringList(const std::vector<bool>& shown,
                                               std::optional<std::size_t> current) {
    // The current entry is kept only when it is in range and shown; otherwise there is no place.
    if (current && *current < shown.size() && shown[*current]) return current;
    return std::nullopt;
}
