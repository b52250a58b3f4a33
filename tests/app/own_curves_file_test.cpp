// The teacher's own curves as bytes: the file format, files as the Qt desktop wrote them, the
// faults of bad files and the rules for a curve's name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/own_curves.h"
#include "tests/app/file_fixtures.h"

namespace {


// One curve of each form, the first with a multi-byte name; used for round trips and as the
// existing curves when names are checked.
std::vector<OwnCurve> twoCurves() {
    return {{"Herz \xe2\x99\xa5", false, "16*SIN(K)^3", "13*COS(K)-5*COS(2*K)"},
            {"Rosette", true, "COS(4*W)", ""}};
}

// An empty error text marks success; an empty list must round-trip as well as a full one.
TEST(OwnCurvesFile, CurvesReadBackUnchanged) {
    for (const auto& curves : {std::vector<OwnCurve>{}, twoCurves()}) {
        const OwnCurvesRead read = ownCurvesFromJson(ownCurvesToJson(curves));
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.curves, curves);
    }
}

// Written with Qt's QJsonDocument the way the desktop writes its own curves.
TEST(OwnCurvesFile, FilesOfTheQtDesktopOpenAndAreWrittenAlike) {
    // The third curve of the fixture file, with quotes, backslash, slash and multi-byte characters
    // in its name and a multi-byte character in a formula.
    std::vector<OwnCurve> three = twoCurves();
    three.push_back({"Schr\xc3\xa4g/\xe2\x80\x9ezitiert\xe2\x80\x9c \"x\" \\ \xf0\x9f\x98\x80",
                     false,
                     "K\xc2\xb7"
                     "2",
                     "-K"});
    const struct {
        const char* file;
        std::vector<OwnCurve> curves;
    } cases[] = {{"eigene.orbilux-kurven", three}, {"keine.orbilux-kurven", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = fixture(c.file);
        const OwnCurvesRead read = ownCurvesFromJson(bytes);
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.curves, c.curves);
        // Writing the curves that were read must give the fixture's bytes exactly, so layout, key
        // order and escapes all follow the Qt writer.
        EXPECT_EQ(ownCurvesToJson(read.curves), bytes);
    }
}

// Each bad input must give its German fault text and no curves. The fault names the offending
// entry by path, with list indices counting from zero, so the third entry is curves[2]; a formula
// over the field limit reports its length and 32767.
TEST(OwnCurvesFile, BadFilesSayWhy) {
    // A valid opening up to the curves value, so each case varies only what follows it.
    const std::string head = "{\"format\": \"orbilux-kurven\", \"version\": 1, \"curves\": ";
    const struct {
        const char* what;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"empty", "", "sie ist leer"},
        {"cut off", ownCurvesToJson(twoCurves()).substr(0, 60),
         "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)"},
        {"not UTF-8", "{\"curves\": \"\xfc\"}", "sie ist kein UTF-8-Text"},
        {"a scene", "{\"format\": \"orbilux-szene\", \"version\": 1}",
         "sie hat nicht das Format „orbilux-kurven“"},
        {"newer", "{\"format\": \"orbilux-kurven\", \"version\": 3, \"curves\": []}",
         "sie stammt aus einer neueren Version von Orbilux (Format-Version 3; dieses Programm "
         "kennt bis Version 1)"},
        {"no list", "{\"format\": \"orbilux-kurven\", \"version\": 1}",
         "der Eintrag „curves“ fehlt"},
        {"list an object", head + "{}}", "der Eintrag „curves“ ist keine Liste"},
        {"entry a number", head + "[1]}", "der Eintrag „curves[0]“ ist kein Objekt"},
        {"third entry a list",
         head + "[{\"name\": \"A\", \"form\": \"polar\", \"r\": \"W\"}, {\"name\": \"B\", "
                "\"form\": \"polar\", \"r\": \"W\"}, []]}",
         "der Eintrag „curves[2]“ ist kein Objekt"},
        {"polar without r", head + "[{\"name\": \"A\", \"form\": \"polar\"}]}",
         "der Eintrag „curves[0].r“ fehlt"},
        {"parametric without y",
         head + "[{\"name\": \"A\", \"form\": \"parametric\", \"x\": \"K\"}]}",
         "der Eintrag „curves[0].y“ fehlt"},
        {"unknown form", head + "[{\"name\": \"A\", \"form\": \"kartesisch\", \"r\": \"W\"}]}",
         "der Eintrag „curves[0].form“ ist keines von „parametric“, „polar“"},
        {"name a number", head + "[{\"name\": 1, \"form\": \"polar\", \"r\": \"W\"}]}",
         "der Eintrag „curves[0].name“ ist kein Text"},
        {"name twice",
         head + "[{\"name\": \"A\", \"form\": \"polar\", \"r\": \"W\"}, {\"name\": \"A\", "
                "\"form\": \"polar\", \"r\": \"W\"}]}",
         "der Name in „curves[1]“ taugt nicht: es gibt schon eine eigene Kurve „A“"},
        {"blank name", head + "[{\"name\": \" \", \"form\": \"polar\", \"r\": \"W\"}]}",
         "der Name in „curves[0]“ taugt nicht: der Name ist leer"},
        {"name of 201 characters",
         head + "[{\"name\": \"" + std::string(201, 'N') +
             "\", \"form\": \"polar\", \"r\": \"W\"}]}",
         "der Name in „curves[0]“ taugt nicht: der Name ist länger als 200 Zeichen"},
        {"formula of 100000 characters",
         head + "[{\"name\": \"Lang\", \"form\": \"polar\", \"r\": \"" + std::string(100000, 'W') +
             "\"}]}",
         "der Eintrag „curves[0].r“ ist mit 100000 Zeichen länger, als ein Feld fassen kann "
         "(32767)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OwnCurvesRead bad = ownCurvesFromJson(c.bytes);
        EXPECT_EQ(bad.error, c.fault);
        EXPECT_TRUE(bad.curves.empty()) << "nothing of a bad file is used";
    }
}

// An empty result means the name is usable. Faults are a name that is blank, no-break spaces
// included, one longer than 200 UTF-16 code units, one holding a line break or control character,
// and one equal, case-sensitively, to an existing own curve's name. A library curve's name is
// allowed.
TEST(OwnCurvesFile, NamesFollowTheWindowsRules) {
    // Four bytes in UTF-8 but two UTF-16 units, so the limit is counted in units, not bytes or
    // characters.
    const std::string emoji = "\xf0\x9f\x98\x80";
    std::string emojiName;
    for (int i = 0; i < 100; ++i) emojiName += emoji;  // 200 UTF-16 code units
    const struct {
        const char* what;
        std::string name;
        const char* fault;
    } cases[] = {
        {"a new name", "Kleeblatt", ""},
        {"a built-in curve's name is fine", "Kardioide", ""},
        {"blanks around a name are fine", " Herz ", ""},
        {"another case is another name", "rosette", ""},
        {"empty", "", "der Name ist leer"},
        {"blanks", " \t ", "der Name ist leer"},
        {"a line feed alone is blank", "\n", "der Name ist leer"},
        {"no-break spaces only", "\xc2\xa0\xe3\x80\x80", "der Name ist leer"},
        {"200 characters", std::string(200, 'N'), ""},
        {"201 characters", std::string(201, 'N'), "der Name ist länger als 200 Zeichen"},
        {"100 emoji are 200 units", emojiName, ""},
        {"101 emoji are 202 units", emojiName + emoji, "der Name ist länger als 200 Zeichen"},
        {"200 umlauts",
         [] {
             // 200 two-byte characters: 400 bytes but 200 units, within the limit.
             std::string name;
             for (int i = 0; i < 200; ++i) name += "\xc3\xa4";
             return name;
         }(),
         ""},
        {"a line break", "Herz\nKurve",
         "der Name enthält einen Zeilenumbruch oder ein Steuerzeichen"},
        {"a tab", "Herz\tKurve", "der Name enthält einen Zeilenumbruch oder ein Steuerzeichen"},
        {"U+2029", "Herz\xe2\x80\xa9",
         "der Name enthält einen Zeilenumbruch oder ein Steuerzeichen"},
        {"taken", "Herz \xe2\x99\xa5", "es gibt schon eine eigene Kurve „Herz ♥“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(curveNameFault(c.name, twoCurves()), c.fault);
    }
}

// suggestedCurveName trims the shown name and offers it when it is free. When it is taken, it
// appends " n", counting on from 2 past the numbered names already taken: Kardioide and Kardioide
// 2 give Kardioide 3. An empty or unusable name gives an empty offer.
TEST(OwnCurvesFile, TheNameOfferedIsTheShownCurvesNumberedWhereTaken) {
    const std::vector<OwnCurve> mine = {{"Kardioide", false, "COS(K)", "SIN(K)"},
                                        {"Kardioide 2", false, "K", "K"},
                                        {"Herz", false, "K", "K"}};
    const struct {
        const char* what;
        std::string shown;
        std::string offered;
    } cases[] = {
        {"a free name", "Astroide", "Astroide"},
        {"taken twice", "Kardioide", "Kardioide 3"},
        {"taken once", "Herz", "Herz 2"},
        {"no entry", "", ""},
        {"blanks around it", " Astroide ", "Astroide"},
        {"200 characters, free", std::string(200, 'N'), std::string(200, 'N')},
        {"a line break", "Herz\nKurve", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(suggestedCurveName(c.shown, mine), c.offered);
    }
    // Taken, and with its number it would be longer than a name may be: nothing is offered.
    EXPECT_EQ(suggestedCurveName(std::string(199, 'N'), {{std::string(199, 'N'), false, "K", "K"}}),
              "");
}

}  // namespace
