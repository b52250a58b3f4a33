// The curve list as data: its order and headings, what a search shows and which entry it
// matches first, what an entry loads, where the highlight stands and what the keys do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/curve_choice.h"
#include "app/library_listing.h"
#include "app/texts.h"
#include "tests/app/file_fixtures.h"

namespace {

// Names of a listing in order, headings and message included, for comparing a listing with a plain
// name list.
std::vector<std::string> namesOf(const std::vector<ListingEntry>& entries) {
    std::vector<std::string> names;
    for (const ListingEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// Keeps listing order; relies on entriesShown giving one flag per entry, since shown[i] is read
// for every index.
std::vector<std::string> shownNames(const std::vector<ListingEntry>& entries,
                                    const std::string& search) {
    const std::vector<bool> shown = entriesShown(entries, search);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (shown[i]) names.push_back(entries[i].name);
    return names;
}

// Given unsorted, and the second shares its name with a library curve, so the tests can show
// sorting and tell the two entries apart only by kind.
const std::vector<OwnCurve> ownCurves{
    {"\xc3\x9c"
     "berschlag",
     false, "K", "SIN(K)"},                 // Überschlag: U's place, not after Z
    {"Kleeblatt", true, "2+COS(3*W)", ""},  // also a library name
    {"apfel", false, "COS(K)", "SIN(K)"},   // lower case sorts with the capitals
};

// A listing puts own curves first, sorted under the own heading, then the library heading and the
// sorted library names. With no own curves neither heading appears, and an empty library becomes a
// single message entry.
TEST(LibraryListing, OwnCurvesStandUnderTheirHeadingAboveTheLibraryInGermanOrder) {
    // Out of order on purpose: the name starting with a multi-byte letter is expected first, ahead
    // of Astroide, so sorting is not by bytes.
    const std::vector<std::string> library{"Zykloide", "\xc3\x84hrenkurve", "Astroide"};
    struct Case {
        const char* what;
        std::vector<OwnCurve> own;
        std::vector<std::string> library;
        std::vector<ListingEntry> expected;
    };
    const Case cases[] = {
        {"library only, put in German order",
         {},
         library,
         {{ListingKind::Library, "\xc3\x84hrenkurve"},
          {ListingKind::Library, "Astroide"},
          {ListingKind::Library, "Zykloide"}}},
        {"own curves under headings",
         ownCurves,
         {"Kleeblatt", "Kreis"},
         {{ListingKind::OwnHeading, "Eigene Kurven"},
          {ListingKind::Own, "apfel"},
          {ListingKind::Own, "Kleeblatt"},
          {ListingKind::Own,
           "\xc3\x9c"
           "berschlag"},
          {ListingKind::LibraryHeading, "Mitgelieferte Kurven"},
          {ListingKind::Library, "Kleeblatt"},
          {ListingKind::Library, "Kreis"}}},
        {"no library: its message",
         {},
         {},
         {{ListingKind::Message, "Die Kurvenbibliothek konnte nicht gelesen werden."}}},
        {"own curves and no library",
         {ownCurves[1]},
         {},
         {{ListingKind::OwnHeading, "Eigene Kurven"},
          {ListingKind::Own, "Kleeblatt"},
          {ListingKind::LibraryHeading, "Mitgelieferte Kurven"},
          {ListingKind::Message, "Die Kurvenbibliothek konnte nicht gelesen werden."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(curveListing(c.own, c.library), c.expected);
    }
}

// The real library passes through curveListing unchanged, which holds only if its names already
// stand in the order curveListing sorts into; 203 is the count the library is expected to hold.
TEST(LibraryListing, TheLibrarysOwnNamesKeepTheirOrder) {
    const std::vector<std::string> names = libraryCurveNames();
    ASSERT_EQ(names.size(), 203u);
    EXPECT_EQ(namesOf(curveListing({}, names)), names);
}

// Builds one listing in English, then compares its headings and message with a German listing
// built the same way.
TEST(LibraryListing, HeadingsAndMessageFollowTheLanguage) {
    useTextLanguage(Language::English);
    const std::vector<ListingEntry> entries = curveListing({ownCurves[0]}, {});
    // Switching back before any ASSERT keeps later tests in German even when this one stops early.
    useTextLanguage(Language::German);
    // One own curve and no library: own heading, the curve, library heading, message.
    ASSERT_EQ(entries.size(), 4u);
    for (const std::size_t i : {0u, 2u, 3u}) {
        SCOPED_TRACE(i);
        EXPECT_NE(entries[i].name, curveListing({ownCurves[0]}, {})[i].name);
        EXPECT_FALSE(entries[i].name.empty());
    }
    EXPECT_EQ(entries[1].name, ownCurves[0].name) << "a curve's name is not translated";
}

// A search shows every entry, headings included, whose text contains the typed text after outer
// blanks are trimmed and case, umlauts, their e-spellings and accents are folded. Both lists are
// sorted before comparing, so only which entries are shown counts, not their order.
TEST(LibraryListing, SearchFoldsCaseUmlautsAndAccentsAndIgnoresOuterBlanks) {
    const std::vector<ListingEntry> entries = curveListing(ownCurves, libraryCurveNames());
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"kardio", {"Kardioide", "Evolute der Kardioide", "Involute der Kardioide"}},
        {"  BLUTE ",
         {"Bl\xc3\xbc"
          "te",
          "Bl\xc3\xbc"
          "te 2",
          "Bl\xc3\xbc"
          "te 3"}},
        {"ahren", {"\xc3\x84hrenkurve"}},
        {"lamesche", {"Lam\xc3\xa9sche Kubik"}},
        // An umlaut typed without one: "ue", "oe", "ae" are the umlauts, as "ss" is "ß".
        {"duerer",
         {"D\xc3\xbcrer-Folium", "D\xc3\xbcrers Muschelkurve Ast 1",
          "D\xc3\xbcrers Muschelkurve Ast 2"}},
        {"bluete 2",
         {"Bl\xc3\xbc"
          "te 2"}},
        {"aehren", {"\xc3\x84hrenkurve"}},
        {"kuelpsche", {"K\xc3\xbclpsche Quartik"}},
        {"dreiblaettriges kleeblatt m", {"Dreibl\xc3\xa4ttriges Kleeblatt mit Parameter"}},
        {"parabelstueck",
         {"Parabelst\xc3\xbc"
          "ck"}},
        {"(bereich 0", {"Cochleoide (Bereich 0 ... 8 PI)"}},
        // A heading is matched by its own text, like every entry.
        {"eigene", {"Eigene Kurven"}},
        {"uberschl",
         {"\xc3\x9c"
          "berschlag"}},
        {"kleeblatt",
         {"Kleeblatt", "Kleeblatt", "Dreibl\xc3\xa4ttriges Kleeblatt",
          "Dreibl\xc3\xa4ttriges Kleeblatt mit Parameter", "Drehendes Kleeblatt",
          "F\xc3\xbcnfbl\xc3\xa4ttriges Kleeblatt mit Parameter",
          "Vierbl\xc3\xa4ttriges Kleeblatt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> shown = shownNames(entries, c.typed);
        std::vector<std::string> expected = c.shown;
        // Sorting keeps duplicates, so the two entries named Kleeblatt must both be shown.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }
    // An empty search and one of blanks only both show every entry in listing order.
    for (const char* all : {"", "   "}) {
        SCOPED_TRACE(std::string("empty: \"") + all + "\"");
        EXPECT_EQ(shownNames(entries, all), namesOf(entries));
    }
}

// firstMatch returns the entry whose whole name equals the trimmed, folded search, or else the
// first shown curve. Headings and the message are never returned, and a search that shows no curve
// gives none.
TEST(LibraryListing, TheFirstMatchIsTheWholeNameOrTheFirstShownCurveNeverAHeading) {
    const std::vector<ListingEntry> entries = curveListing(ownCurves, libraryCurveNames());
    struct Case {
        const char* typed;
        const char* first;  // nullptr: none
    };
    const Case cases[] = {
        {"", "apfel"},
        {"kleeblatt", "Kleeblatt"},  // the own one, above the library's
        {"blute",
         "Bl\xc3\xbc"
         "te"},
        {"kurve", "\xc3\x84hrenkurve"},  // the headings match too, but are no curves
        // A whole name typed comes first, before longer names that contain it.
        {"kardioide", "Kardioide"},
        {" KARDIOIDE ", "Kardioide"},
        {"bluete",
         "Bl\xc3\xbc"
         "te"},
        {"bluete 3",
         "Bl\xc3\xbc"
         "te 3"},
        {"kardioid", "Evolute der Kardioide"},  // no whole name: the first in the list
        {"eigene", nullptr},
        {"xyz", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The typed text is passed again beside the shown flags; the whole-name preference depends
        // on it.
        const std::optional<std::size_t> first =
            firstMatch(entries, entriesShown(entries, c.typed), c.typed);
        if (c.first == nullptr) {
            EXPECT_FALSE(first.has_value());
            continue;
        }
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(entries[*first].name, c.first);
        EXPECT_TRUE(isCurveEntry(entries[*first]));
    }
    // An empty library and no own curves leave only the message; with it shown there is still no
    // curve to return.
    EXPECT_FALSE(firstMatch(curveListing({}, {}), {true}, "").has_value()) << "the message";
}

// entryCurve gives an Own entry the own curve of exactly that name, a Library entry the library
// curve of exactly that name, and anything else nothing.
TEST(LibraryListing, AnEntryLoadsItsOwnFormulasOrTheLibrarysCurve) {
    const std::vector<ListingEntry> entries = curveListing(ownCurves, libraryCurveNames());
    struct Case {
        ListingEntry entry;
        std::optional<CurveFormulas> curve;
    };
    // The kind decides: the Message entry named Kreis gives nothing though a library curve has
    // that name, and the lower-case kardioide finds nothing either.
    const Case cases[] = {
        {{ListingKind::Own, "Kleeblatt"}, CurveFormulas{true, "2+COS(3*W)", ""}},
        {{ListingKind::Library, "Kleeblatt"}, libraryCurve("Kleeblatt")},
        {{ListingKind::Library, "Archimedische Spirale"}, CurveFormulas{true, "W", ""}},
        {{ListingKind::Own, "Kardioide"}, std::nullopt},  // no own curve of that name
        {{ListingKind::Library, "kardioide"}, std::nullopt},
        {{ListingKind::OwnHeading, "Eigene Kurven"}, std::nullopt},
        {{ListingKind::Message, "Kreis"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        EXPECT_EQ(entryCurve(c.entry, ownCurves), c.curve);
    }
    // Makes sure the library's Kleeblatt exists, so the inequality below cannot pass merely
    // because both sides are empty.
    ASSERT_TRUE(libraryCurve("Kleeblatt").has_value());
    EXPECT_NE(entryCurve({ListingKind::Own, "Kleeblatt"}, ownCurves), libraryCurve("Kleeblatt"));
}

// libraryEntryNamed matches case-sensitively and only among Library entries, so own curves and
// headings with the same text are skipped.
TEST(LibraryListing, ChoosingByNameFindsOnlyALibraryEntryOfExactlyThatName) {
    const std::vector<ListingEntry> entries = curveListing(ownCurves, libraryCurveNames());
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"Vierblattkurve", true},
        {"Kleeblatt", true},  // the library's, not the own curve above it
        {"vierblattkurve", false},
        {"SiCi-Spirale (0 < K)", false},  // the library's name ends in a blank
        {"apfel", false},                 // an own curve
        {"Mitgelieferte Kurven", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::size_t> row = libraryEntryNamed(entries, c.name);
        ASSERT_EQ(row.has_value(), c.found);
        if (!row) continue;
        EXPECT_EQ(entries[*row].kind, ListingKind::Library);
        EXPECT_EQ(entries[*row].name, c.name);
    }
}

// The highlight follows what the scene shows: after an undo, an opened scene or a search.
class ListingHighlight : public testing::Test {
protected:
    // Finds the current row by kind and name, asks highlightedEntry for its row, and returns that
    // name with "own " in front for an own curve, which tells the two Kleeblatt entries apart.
    std::optional<std::string> highlighted(const Scene& scene, const std::string& search,
                                           std::optional<std::string> currentName = {},
                                           ListingKind currentKind = ListingKind::Library) {
        std::optional<std::size_t> current;
        for (std::size_t i = 0; currentName && i < entries.size(); ++i)
            if (entries[i] == ListingEntry{currentKind, *currentName}) current = i;
        const std::optional<std::size_t> row =
            highlightedEntry(entries, entriesShown(entries, search), ownCurves, scene, current);
        if (!row) return std::nullopt;
        return (entries[*row].kind == ListingKind::Own ? "own " : "") + entries[*row].name;
    }
    // A scene showing the given curve, built from unusualScene through chooseCurve.
    Scene showing(const CurveFormulas& curve) {
        Scene scene = unusualScene();
        chooseCurve(scene, curve);
        scene.p = "3";  // what is not the curve does not matter
        return scene;
    }

    std::vector<ListingEntry> entries = curveListing(ownCurves, libraryCurveNames());
};

// The highlight goes to a shown entry whose form and formulas equal the scene's. A matching
// current entry that the search shows keeps it; otherwise a matching shown entry is taken. If no
// shown entry matches, nothing is highlighted, as with the default Scene.
TEST_F(ListingHighlight, StandsOnTheCurveShownOrOnNone) {
    const CurveFormulas kardioide = *libraryCurve("Kardioide");
    const CurveFormulas ownKleeblatt{true, "2+COS(3*W)", ""};
    const CurveFormulas sameAsOwnApfel{false, "COS(K)", "SIN(K)"};
    struct Case {
        const char* what;
        Scene scene;
        const char* search;
        std::optional<std::string> current;
        ListingKind currentKind;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a library curve", showing(kardioide), "", {}, ListingKind::Library, "Kardioide"},
        {"the start picture is no entry", Scene{}, "", {}, ListingKind::Library, std::nullopt},
        {"an own curve", showing(ownKleeblatt), "", {}, ListingKind::Library, "own Kleeblatt"},
        {"a search hiding it", showing(kardioide), "astro", {}, ListingKind::Library, std::nullopt},
        {"a search showing it",
         showing(kardioide),
         "kardio",
         {},
         ListingKind::Library,
         "Kardioide"},
        {"another current entry gives way", showing(kardioide), "", "Astroide",
         ListingKind::Library, "Kardioide"},
        {"the current entry keeps it", showing(*libraryCurve("Kleeblatt")), "", "Kleeblatt",
         ListingKind::Library, "Kleeblatt"},
        {"a hidden current entry does not", showing(sameAsOwnApfel), "kreis", "apfel",
         ListingKind::Own, std::nullopt},
        {"the polar form reads no Y",
         [&] {
             // Stray text in the Y field of a polar scene must not stop it matching the own polar
             // curve, whose Y is empty.
             Scene scene = showing(ownKleeblatt);
             scene.yFormula = "stray";
             return scene;
         }(),
         "",
         {},
         ListingKind::Library,
         "own Kleeblatt"},
        {"changed formulas: none",
         [&] {
             // "+0" leaves the value but changes the text, so formulas are compared as text, and
             // even the current entry loses the highlight.
             Scene scene = showing(kardioide);
             scene.xFormula += "+0";
             return scene;
         }(),
         "", "Kardioide", ListingKind::Library, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(highlighted(c.scene, c.search, c.current, c.currentKind), c.expected);
    }
}

// An own curve and a library curve with identical formulas both match. With no current row the
// first in the listing, the own one, wins; with the library row current, that row stays.
TEST_F(ListingHighlight, AnOwnCurveWithALibraryCurvesFormulasKeepsTheOneClicked) {
    // An own curve saved from the library's Kardioide, under its own name.
    const CurveFormulas kardioide = *libraryCurve("Kardioide");
    const std::vector<OwnCurve> ownCurves2{
        {"Herz", kardioide.polar, kardioide.xFormula, kardioide.yFormula}};
    // Replaces the fixture's listing; ownCurves2 is passed to highlightedEntry as well, so both
    // describe the same own curves.
    entries = curveListing(ownCurves2, libraryCurveNames());
    const std::vector<bool> shown = entriesShown(entries, "");
    const Scene scene = showing(kardioide);
    const auto at = [&](ListingEntry entry) {
        return std::optional<std::size_t>(std::find(entries.begin(), entries.end(), entry) -
                                          entries.begin());
    };
    EXPECT_EQ(highlightedEntry(entries, shown, ownCurves2, scene, std::nullopt),
              at({ListingKind::Own, "Herz"}))
        << "the first one, the own curve";
    EXPECT_EQ(highlightedEntry(entries, shown, ownCurves2, scene,
                               at({ListingKind::Library, "Kardioide"})),
              at({ListingKind::Library, "Kardioide"}));
}

// In the search field Up, Down and PageDown enter the list at the first match and Return loads it,
// while PageUp, Home, End and other keys stay with the field. In the list every movement key moves
// and loads, and Return loads the current entry.
TEST(LibraryListing, KeysOfTheSearchFieldLeadIntoTheListAndThoseOfTheListLoad) {
    struct Case {
        ListKeyPlace place;
        ListKey key;
        ListKeyAction action;
    };
    const Case cases[] = {
        {ListKeyPlace::SearchField, ListKey::Down, ListKeyAction::EnterListAtFirstMatch},
        {ListKeyPlace::SearchField, ListKey::Up, ListKeyAction::EnterListAtFirstMatch},
        {ListKeyPlace::SearchField, ListKey::PageDown, ListKeyAction::EnterListAtFirstMatch},
        {ListKeyPlace::SearchField, ListKey::Return, ListKeyAction::LoadFirstMatch},
        // The field's own keys: the cursor to the text's ends, typing.
        {ListKeyPlace::SearchField, ListKey::Home, ListKeyAction::None},
        {ListKeyPlace::SearchField, ListKey::End, ListKeyAction::None},
        {ListKeyPlace::SearchField, ListKey::PageUp, ListKeyAction::None},
        {ListKeyPlace::SearchField, ListKey::Other, ListKeyAction::None},
        {ListKeyPlace::List, ListKey::Up, ListKeyAction::MoveAndLoad},
        {ListKeyPlace::List, ListKey::Down, ListKeyAction::MoveAndLoad},
        {ListKeyPlace::List, ListKey::PageUp, ListKeyAction::MoveAndLoad},
        {ListKeyPlace::List, ListKey::PageDown, ListKeyAction::MoveAndLoad},
        {ListKeyPlace::List, ListKey::Home, ListKeyAction::MoveAndLoad},
        {ListKeyPlace::List, ListKey::End, ListKeyAction::MoveAndLoad},
        {ListKeyPlace::List, ListKey::Return, ListKeyAction::LoadCurrent},
        {ListKeyPlace::List, ListKey::Other, ListKeyAction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << static_cast<int>(c.place) << ", key "
                                        << static_cast<int>(c.key));
        EXPECT_EQ(listKeyAction(c.place, c.key), c.action);
    }
}

// placeOnEnteringList keeps the current row only when it lies within the shown flags and is shown;
// no row, a hidden row or an index past the end gives none.
TEST(LibraryListing, EnteringTheListKeepsOnlyAShownPlace) {
    const std::vector<bool> shown{false, true, false};
    struct Case {
        std::optional<std::size_t> current;
        std::optional<std::size_t> kept;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {0, std::nullopt},
        {1, 1},
        {2, std::nullopt},
        {7, std::nullopt},  // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current ? static_cast<int>(*c.current) : -1);
        EXPECT_EQ(placeOnEnteringList(shown, c.current), c.kept);
    }
}

}  // namespace
