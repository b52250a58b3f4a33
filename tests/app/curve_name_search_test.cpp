// Curve names as a person types them: case and blanks at the ends do not matter, umlauts fold
// with their capitals, and the nearest names are offered when none matches.
#include <gtest/gtest.h>

#include "app/curve_name_search.h"

namespace {

const std::vector<std::string> Names{"Kardioide", "Kreis", "Archimedische Spirale", "Ährenkurve",
                                     "Logarithmische Spirale"};

TEST(CurveNameSearch, FindsTheListsSpellingIgnoringCaseAndBlanksAtTheEnds) {
    const struct {
        const char* wanted;
        const char* found;
    } cases[] = {{"Kardioide", "Kardioide"},
                 {"  kardioide ", "Kardioide"},
                 {"KREIS", "Kreis"},
                 {"ährenkurve", "Ährenkurve"},
                 {"ÄHRENKURVE", "Ährenkurve"},
                 {"\tarchimedische spirale\r\n", "Archimedische Spirale"},
                 {"\u00A0Kreis\u3000", "Kreis"},  // no-break and ideographic space
                 {"ahrenkurve", ""},              // an umlaut is not its base letter here
                 {"kardiod", ""},
                 {"", ""},
                 {"   ", ""},
                 {"Kreis Kreis", ""},
                 {"K reis", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(findCurveName(Names, c.wanted), c.found);
    }
}

TEST(CurveNameSearch, FoldsEveryCapitalOfTheCodePageToItsSmallLetter) {
    const std::vector<std::string> names{"Straße", "Œuvre", "Ÿsop", "Šárka", "Žeň", "Ørsted"};
    const struct {
        const char* wanted;
        const char* found;
    } cases[] = {{"STRAẞE", "Straße"}, {"œUVRE", "Œuvre"},   {"ÿSOP", "Ÿsop"}, {"ŠÁRKA", "Šárka"},
                 {"žEň", "Žeň"},       {"øRSTED", "Ørsted"}, {"STRASSE", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(findCurveName(names, c.wanted), c.found);
    }
}

TEST(CurveNameSearch, OffersTheNearestNamesThoseContainingTheTextFirst) {
    const struct {
        const char* wanted;
        std::size_t count;
        std::vector<std::string> nearest;
    } cases[] = {
        {"kardiod", 1, {"Kardioide"}},
        {"spirale", 2, {"Archimedische Spirale", "Logarithmische Spirale"}},
        {"Kries", 1, {"Kreis"}},
        {"x", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(nearestCurveNames(Names, c.wanted, c.count), c.nearest);
    }
    EXPECT_EQ(nearestCurveNames({"Kreuz", "Kreis in Polarkoordinaten"}, "kreis", 2),
              (std::vector<std::string>{"Kreis in Polarkoordinaten", "Kreuz"}))
        << "containing the text comes before fewer edits";
    // An umlaut is one character, one edit away from its base letter as "f" is from "v": the
    // tie keeps the list's order.
    EXPECT_EQ(nearestCurveNames({"Ährenkurve", "Ahrenkurfe"}, "ahrenkurve", 1),
              std::vector<std::string>{"Ährenkurve"});
    EXPECT_TRUE(nearestCurveNames({}, "x").empty());
    EXPECT_EQ(nearestCurveNames(Names, "x").size(), 3u);
}

// Every letter of a name counts, the last as well: ignoring it would make "Rosen" as near to
// "Rosa" as "Rose", and the list's order would put "Rosen" first.
TEST(CurveNameSearch, CountsTheLastLetterOfEveryName) {
    EXPECT_EQ(nearestCurveNames({"Rosen", "Rose"}, "Rosa", 1), std::vector<std::string>{"Rose"});
    EXPECT_EQ(nearestCurveNames({"Kreisel", "Kreis"}, "Kreis!", 1),
              std::vector<std::string>{"Kreis"});
}

}  // namespace
