// The menu "Kurven" on the list of own curves: keeping the curve shown, renaming, deleting and
// taking in a passed-on file's curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/own_curve_edits.h"

namespace {

const OwnCurve herz{"Herz", false, "16*SIN(K)^3", "13*COS(K)-5*COS(2*K)"};
const OwnCurve rosette{"Rosette", true, "COS(4*W)", ""};
const OwnCurve kreis{"Kreis", false, "COS(K)", "SIN(K)"};

// A copy of the curve under another name, for expected lists where only a name changes.
OwnCurve named(OwnCurve curve, std::string name) {
    curve.name = std::move(name);
    return curve;
}

// ownCurveOfScene copies form and formulas under the given name; for a polar scene it stores an
// empty Y, dropping whatever the Y field holds.
TEST(OwnCurveEdits, TheCurveShownKeepsItsFormAndFormulas) {
    Scene parametric;
    parametric.xFormula = "K";
    parametric.yFormula = "K^2";
    Scene polar = parametric;
    polar.polar = true;  // the Y field is not the curve's
    EXPECT_EQ(ownCurveOfScene(parametric, "Parabel"), (OwnCurve{"Parabel", false, "K", "K^2"}));
    EXPECT_EQ(ownCurveOfScene(polar, "Gerade"), (OwnCurve{"Gerade", true, "K", ""}));
}

// Keeping appends at the end, renaming changes the name in place, and renaming or deleting a name
// not present, matched case-sensitively, returns the list unchanged.
TEST(OwnCurveEdits, KeepRenameAndDeleteLeaveTheOthersInTheirOrder) {
    const std::vector<OwnCurve> three{herz, rosette, kreis};
    struct Case {
        const char* what;
        std::vector<OwnCurve> result;
        std::vector<OwnCurve> expected;
    };
    const Case cases[] = {
        {"kept last", withOwnCurve({herz, rosette}, kreis), three},
        {"renamed in its place",
         withOwnCurveRenamed(three, "Rosette", "Blume"),
         {herz, named(rosette, "Blume"), kreis}},
        {"renaming a name not there changes nothing", withOwnCurveRenamed(three, "Blume", "X"),
         three},
        {"deleted", withoutOwnCurve(three, "Rosette"), {herz, kreis}},
        {"deleting a name not there", withoutOwnCurve(three, "rosette"), three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
}

// Imported curves are appended after the existing ones. An identical curve is left out, and a
// taken name gets " (n)" with the next free number, also among the imported curves themselves.
// Names differing only in case count as different. A curve whose numbered name would exceed
// MaxCurveName, or whose name is blank, is dropped.
TEST(OwnCurveEdits, ImportLeavesOutTheSameCurveAndNumbersATakenName) {
    const OwnCurve otherHerz{"Herz", true, "1-SIN(W)", ""};
    // A name of exactly the maximum length, so no " (2)" can be added to it.
    const std::string longest(MaxCurveName, 'a');
    struct Case {
        const char* what;
        std::vector<OwnCurve> before;
        std::vector<OwnCurve> imported;
        std::vector<OwnCurve> expected;
    };
    const Case cases[] = {
        {"into none", {}, {herz, rosette}, {herz, rosette}},
        {"an identical curve is there already", {herz}, {herz, rosette}, {herz, rosette}},
        {"another of the same name", {herz}, {otherHerz}, {herz, named(otherHerz, "Herz (2)")}},
        {"the number counts on",
         {herz, named(otherHerz, "Herz (2)")},
         {named(kreis, "Herz")},
         {herz, named(otherHerz, "Herz (2)"), named(kreis, "Herz (3)")}},
        {"names in the file taken among themselves",
         {},
         {herz, otherHerz},
         {herz, named(otherHerz, "Herz (2)")}},
        {"a name in other case is another name",
         {named(kreis, "herz")},
         {herz},
         {named(kreis, "herz"), herz}},
        {"no room for a number",
         {named(kreis, longest)},
         {named(herz, longest)},
         {named(kreis, longest)}},
        {"no usable name", {}, {named(herz, " "), rosette}, {rosette}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withImportedCurves(c.before, c.imported), c.expected);
    }
}

}  // namespace
