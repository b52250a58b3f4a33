#pragma once
// What the function reference lists: every function, operator, constant, variable and bracket
// the interpreter knows, each with a short description (in the language of this run) and an
// example. The functions and operators are taken from the interpreter's own tables
// (FunctionNames, OperatorPriority), so a name added there shows up here, without a description
// until one is written. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

struct ReferenceEntry {
    std::string name;         // as typed in a formula: "SIN", "PI", "^"
    std::string kind;         // "Funktion", "Operator", "Konstante", "Variable", "Klammer"
    std::string description;  // empty when none is written (a test forbids that)
    std::string example;      // a formula in K (in W where polarExample), as the fields take it
    std::string inserted;     // what choosing the entry puts into the formula field: "SIN()"
    bool polarExample = false;
    bool cursorInside = false;  // after inserting a pair ("SIN()", "[]"), the cursor goes inside
};

std::vector<ReferenceEntry> referenceEntries();

// Whether the entry shows while the reference's search field holds that text: its name, kind,
// description or example contains it, without regard to case; blanks at the ends of the search
// are ignored, and an empty search shows every entry.
bool referenceEntryMatches(const ReferenceEntry& entry, std::string_view search);
