#pragma once
// The curve list beside the picture as a plain list of entries, and what a front end does with
// it: which entries a search shows, which one the first match is, what an entry loads, where
// the highlight stands for the scene shown, and what the keys of the search field and of the
// list do. A front end only draws the entries and passes on clicks and keys.
//
// Without own curves the list is the library's names in German order. With them, two headings
// divide it: "Eigene Kurven" over the own curves (German order too), "Mitgelieferte Kurven"
// over the library's. When the library cannot be read, a message stands in place of its names.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/curve_library.h"
#include "app/own_curves.h"
#include "app/scene.h"

enum class ListingKind { OwnHeading, Own, LibraryHeading, Library, Message };

struct ListingEntry {
    ListingKind kind = ListingKind::Library;
    std::string name;  // the text shown, UTF-8, in the current language for headings and message

    friend bool operator==(const ListingEntry&, const ListingEntry&) = default;
};

// The whole list, in its order.
std::vector<ListingEntry> curveListing(const std::vector<OwnCurve>& own,
                                       const std::vector<std::string>& libraryNames);

// Whether clicking the entry loads a curve: own and library curves, not headings or the message.
bool isCurveEntry(const ListingEntry& entry);

// Which entries show while the search field holds that text (UTF-8): those whose name contains
// it, folding as germanSearchKey does (case, umlauts and accents, and their spellings without
// the keyboard's umlauts: "bluete" finds "Blüte"), blanks at the ends of the search ignored.
// Every entry, headings and message alike, is matched by its own text; an empty search shows
// all.
std::vector<bool> entriesShown(const std::vector<ListingEntry>& entries, std::string_view search);

// The curve entry the search (UTF-8) names exactly, folded as entriesShown folds, when it shows;
// otherwise the first curve entry that shows; none when the search shows no curve. Typing a
// whole name and Return loads that curve, not the first longer name containing it.
std::optional<std::size_t> firstMatch(const std::vector<ListingEntry>& entries,
                                      const std::vector<bool>& shown, std::string_view search);

// The curve a click on the entry loads: an own curve's formulas (from own, by name) or the
// library's curve of that name; none for headings, the message, or a name no longer there.
std::optional<CurveFormulas> entryCurve(const ListingEntry& entry,
                                        const std::vector<OwnCurve>& own);

// The library entry of exactly that name (UTF-8), whether the search shows it or not: choosing a
// curve by name, as the command line and the tests do.
std::optional<std::size_t> libraryEntryNamed(const std::vector<ListingEntry>& entries,
                                             std::string_view name);

// Where the highlight stands while the scene is shown: on the current entry when that shows
// and is the scene's curve (an own curve and a library curve may have the same formulas; the
// one clicked keeps it), otherwise on the first entry that shows and is; on none when no shown
// entry is the curve of the scene (typed formulas, or a search that hides it). A library entry
// is the scene's curve only when it is the library's first of those formulas.
std::optional<std::size_t> highlightedEntry(const std::vector<ListingEntry>& entries,
                                            const std::vector<bool>& shown,
                                            const std::vector<OwnCurve>& own, const Scene& scene,
                                            std::optional<std::size_t> current);

// The keys the search field and the list answer, as a front end names them.
enum class ListKey { Up, Down, PageUp, PageDown, Home, End, Return, Other };

enum class ListKeyPlace { SearchField, List };

enum class ListKeyAction {
    None,                   // the key does what it does elsewhere (typing, Tab to the next field)
    MoveAndLoad,            // the list moves its highlight as usual, then loads where it went
    LoadCurrent,            // loads the highlighted entry, as a click does
    EnterListAtFirstMatch,  // the focus goes into the list, which loads the first match
    LoadFirstMatch,         // loads the first match; the focus stays in the search field
};

// From the search field, Down, Up and Page Down go on into the list at the first match and
// Return loads it; in the list, moving keys load the curve moved to and Return the highlighted.
ListKeyAction listKeyAction(ListKeyPlace place, ListKey key);

// The keyboard's place when the list gets the focus (by Tab, say): kept while the entry shows;
// none when the search hid it, so that the keys start at the first match.
std::optional<std::size_t> placeOnEnteringList(const std::vector<bool>& shown,
                                               std::optional<std::size_t> current);
