// The function reference's entries: every name of the interpreter described with a working
// example, in the language of the run, and what its search shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/function_reference.h"
#include "app/texts.h"
#include "fktint/cp1252.h"
#include "fktint/formula_diagnosis.h"
#include "fktint/function_names.h"
#include "fktint/operator_priority.h"
#include "fktint/interpreter_state.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/polar_curve.h"

namespace {

// Finds the first entry whose UTF-8 name equals the given name exactly; a name that is not in the
// table is reported as a failed expectation that names it.
const ReferenceEntry& entryNamed(const std::vector<ReferenceEntry>& entries,
                                 const std::string& name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const ReferenceEntry& e) { return e.name == name; });
    EXPECT_NE(found, entries.end()) << name;
    return *found;
}

// The check runs both ways: each entry must carry a kind, a description and an example the
// interpreter reads, and every name the interpreter knows must appear among the entries. The known
// names are the words of FunctionNames, each byte with a positive operator priority, and the
// constants and variables listed at the end.
TEST(FunctionReference, EveryNameOfTheInterpreterHasADescriptionAndAWorkingExample) {
    // The reset leaves F1 to F5 without formulas, so an example that calls one of them fails only
    // as UserFunctionFailed, which the check below accepts.
    resetInterpreterState();
    std::set<std::string> listed;
    for (const ReferenceEntry& entry : referenceEntries()) {
        SCOPED_TRACE(entry.name);
        // Names are kept in the interpreter's code page so they can be compared with the bytes of
        // FunctionNames and with single operator bytes; É, for instance, is kept as the one byte
        // "\xC9" looked up at the end.
        listed.insert(cp1252FromUtf8(entry.name));
        EXPECT_FALSE(entry.description.empty()) << "a name without a description";
        EXPECT_FALSE(entry.example.empty());
        EXPECT_FALSE(entry.kind.empty());
        // The example is a formula the interpreter reads as written (F1 to F5 are empty here),
        // read as the curve field it belongs in reads it.
        const std::string typed = cp1252FromUtf8(entry.example);
        // A polar example goes through withAngleAsX and any other example through withParameterAsX
        // before it is diagnosed at 0.5.
        const std::string example =
            entry.polarExample ? withAngleAsX(typed) : withParameterAsX(typed);
        const FormulaDiagnosis d = diagnoseFormula(example, 0.5);
        EXPECT_TRUE(d.problem == FormulaProblem::None ||
                    d.problem == FormulaProblem::UserFunctionFailed)
            << entry.example;
    }
    // Leaves the interpreter as the test found it once the examples have been diagnosed.
    resetInterpreterState();
    // The list is split at single blanks. From "SIN COS" the loop takes "SIN", then "COS"; there
    // find returns npos, the view is emptied and the loop ends.
    std::string_view names = FunctionNames;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string word(names.substr(0, blank));
        EXPECT_TRUE(listed.count(word)) << word;
        names = blank == names.npos ? std::string_view() : names.substr(blank + 1);
    }
    // Every byte from 0 to 255 is tried, those above 127 too, so an operator outside ASCII also
    // needs a one-character entry.
    for (int c = 0; c < 256; ++c) {
        if (OperatorPriority[static_cast<std::size_t>(c)] > 0) {
            EXPECT_TRUE(listed.count(std::string(1, static_cast<char>(c)))) << c;
        }
    }
    // Constants and variables appear neither in FunctionNames nor among the operators, so they are
    // listed by hand, É as its code-page byte.
    for (const char* fixed : {"PI", "PHI", "\xC9", "K", "W", "X", "P"})
        EXPECT_TRUE(listed.count(fixed)) << fixed;
}

// One entry of each kind is checked for the text that choosing it inserts. A bracket pair is
// listed with a blank inside, so "( )" inserts "()" with the cursor between the two; a function
// inserts its name with empty brackets and puts the cursor inside them.
TEST(FunctionReference, EntriesSayWhatTheyInsertAndWhereTheCursorGoes) {
    const std::vector<ReferenceEntry> entries = referenceEntries();
    struct Case {
        const char* name;
        const char* kind;
        const char* inserted;
        bool cursorInside;
    };
    const Case cases[] = {
        {"BESSJ0", "Funktion", "BESSJ0()", true},
        {"PI", "Konstante", "PI", false},
        {"\xc3\x89", "Konstante", "\xc3\x89", false},  // É, Euler's number, as UTF-8
        {"\xc2\xb7", "Operator", "\xc2\xb7", false},   // the middle dot
        {"K1", "Variable", "K1", false},
        {"( )", "Klammer", "()", true},
        {"[ ]", "Klammer", "[]", true},
        {"| |", "Klammer", "||", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike the set in the test above, lookups here use the UTF-8 names as the table stores
        // them.
        const ReferenceEntry& entry = entryNamed(entries, c.name);
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.inserted, c.inserted);
        EXPECT_EQ(entry.cursorInside, c.cursorInside);
    }
    EXPECT_EQ(entryNamed(entries, "\xc2\xb7").example, "2\xc2\xb7K");
    EXPECT_TRUE(entryNamed(entries, "W").polarExample);
    EXPECT_FALSE(entryNamed(entries, "SIN").polarExample);
}

// German is switched back on before any assertion, so a failed expectation cannot leave later
// tests running in English.
TEST(FunctionReference, TextsFollowTheLanguageNamesAndExamplesDoNot) {
    const std::vector<ReferenceEntry> german = referenceEntries();
    useTextLanguage(Language::English);
    const std::vector<ReferenceEntry> english = referenceEntries();
    useTextLanguage(Language::German);
    // Entries match up by index, so both languages must list the same names in the same order;
    // every kind and every description must differ between the two.
    ASSERT_EQ(english.size(), german.size());
    for (std::size_t i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(german[i].name);
        EXPECT_EQ(english[i].name, german[i].name);
        EXPECT_EQ(english[i].example, german[i].example);
        EXPECT_EQ(english[i].inserted, german[i].inserted);
        EXPECT_NE(english[i].kind, german[i].kind);
        EXPECT_NE(english[i].description, german[i].description);
    }
    EXPECT_EQ(entryNamed(english, "BESSJ0").kind, "function");
}

// Matching ignores case and the blanks around the search. It finds a piece of any column: the
// name, the description, the example or the kind. "GAMMA(K" finds GAMMA but not GAMMALN, whose
// example continues "GAMMALN(K+4)" rather than "GAMMA(K".
TEST(FunctionReference, SearchLooksInEveryColumnWithoutRegardToCase) {
    const std::vector<ReferenceEntry> entries = referenceEntries();
    struct Case {
        const char* search;
        std::vector<std::string> shown;  // every entry the search shows, in the table's order
    };
    const Case cases[] = {
        {"bessel", {"BESSJ0", "BESSJ1"}},
        {"  BESSEL  ", {"BESSJ0", "BESSJ1"}},
        {"j\xe2\x82\x80", {"BESSJ0"}},       // J₀ in the description
        {"ehoch(", {"EHOCH"}},               // the example
        {"klammer", {"( )", "[ ]", "| |"}},  // the kind
        {"\xc3\xa4hnlich-nichts", {}},
        {"GAMMA(K", {"GAMMA"}},  // not GAMMALN(K+4)
        {"gamma", {"GAMMA", "GAMMALN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        // Names are collected in table order, so the comparison also checks the order in which
        // they are shown.
        std::vector<std::string> shown;
        for (const ReferenceEntry& entry : entries)
            if (referenceEntryMatches(entry, c.search)) shown.push_back(entry.name);
        EXPECT_EQ(shown, c.shown);
    }
    // A search that is empty or only blanks shows every entry.
    for (const char* all : {"", "  "})
        EXPECT_TRUE(
            std::all_of(entries.begin(), entries.end(),
                        [&](const ReferenceEntry& e) { return referenceEntryMatches(e, all); }))
            << '"' << all << '"';
}

}  // namespace
