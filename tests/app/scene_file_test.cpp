// Scene files as bytes: what is written reads back as the same scene, files the Qt desktop
// wrote open to the scene it saved and are written again byte for byte, and every kind of bad
// file is refused with a German message that says what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scene_file.h"
#include "tests/app/file_fixtures.h"

namespace {

using nlohmann::json;



TEST(SceneFile, WrittenSceneReadsBackUnchanged) {
    for (const Scene& scene : {Scene{}, unusualScene()}) {
        const SceneRead read = sceneFromJson(sceneToJson(scene));
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.scene, scene);
        EXPECT_EQ(read.scene.zoom, scene.zoom) << "the zoom factor comes back bit for bit";
    }
}

TEST(SceneFile, PresentationAndSmoothLinesStayWithTheScreen) {
    Scene shown = unusualScene();
    shown.view.presentation = true;
    shown.view.antialias = true;
    EXPECT_EQ(sceneToJson(shown), sceneToJson(unusualScene()));
    EXPECT_EQ(sceneFromJson(sceneToJson(shown)).scene, unusualScene());
}

// The scenes the Qt desktop saved (`orbilux --save-scene`, see each file's options below):
// each opens to the scene it holds, and writing that scene gives the same bytes again.
TEST(SceneFile, FilesOfTheQtDesktopOpenAndAreWrittenAlike) {
    Scene start;      // no options: the start picture
    Scene kardioide;  // --curve Kardioide --point 2 --zoom 2 --grid off --fine-grid on
    kardioide.xFormula = "2*COS(K)-COS(2*K)";
    kardioide.yFormula = "2*SIN(K)-SIN(2*K)";
    kardioide.animation = AnimateRadius;
    kardioide.zoom = 2;
    kardioide.grid = false;
    kardioide.fineGrid = true;
    kardioide.views.pointPair = true;
    kardioide.views.parameter = "2";
    // --curve Kardioide --free-point -1,25 1/10000000 --inverted-grid on --morph 0,3
    // --presentation --antialias --zoom 1/1,1^7
    Scene zeitlupe = kardioide;
    zeitlupe.zoom = 1 / std::pow(1.1, 7);
    zeitlupe.grid = true;
    zeitlupe.fineGrid = false;
    zeitlupe.views = {true, true, "1", -1.25, 1e-7, true, true, 0.3};
    // --x-formula 'SIN(K)/2+"Ä€·„x“"\' --y-formula 1/COS(K) --p 2,5 --from -2*PI --to 2*PI
    // --centre-x 1,23456 --centre-y -0,5 --radius SQRT(2) --zoom 0,0001 --point PI/3
    Scene texte;
    texte.xFormula = "SIN(K)/2+\"\xc3\x84\xe2\x82\xac\xc2\xb7\xe2\x80\x9eX\xe2\x80\x9c\"\\";
    texte.yFormula = "1/COS(K)";
    texte.p = "2,5";
    texte.from = "-2*PI";
    texte.to = "2*PI";
    texte.centreX = "1,23456";
    texte.centreY = "-0,5";
    texte.radius = "SQRT(2)";
    texte.zoom = 0.0001;
    texte.views.pointPair = true;
    texte.views.parameter = "PI/3";
    // --polar-formula 1+COS(W) --zoom 12345678,9 --free-point 1000000 -2,5/10000000
    Scene gross;
    gross.polar = true;
    gross.xFormula = "1+COS(W)";
    gross.yFormula = "";
    gross.zoom = 12345678.9;
    gross.views.pointPair = true;
    gross.views.freePoint = true;
    gross.views.freeX = 1000000;
    gross.views.freeY = -2.5e-7;

    const struct {
        const char* file;
        Scene scene;
    } cases[] = {{"start.orbilux", start},
                 {"kardioide.orbilux", kardioide},
                 {"zeitlupe.orbilux", zeitlupe},
                 {"texte.orbilux", texte},
                 {"gross.orbilux", gross}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = fixture(c.file);
        const SceneRead read = sceneFromJson(bytes);
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.scene, c.scene);
        EXPECT_EQ(sceneToJson(read.scene), bytes);
    }
}

// The written scene with one value replaced (or removed, for a null value) at top or in an
// inner object.
std::string withValue(const char* key, const json& value, const char* inner = nullptr) {
    json top = json::parse(sceneToJson(Scene{}));
    json& object = inner == nullptr ? top : top[key];
    const char* name = inner == nullptr ? key : inner;
    if (value.is_null())
        object.erase(name);
    else
        object[name] = value;
    return top.dump(4);
}

// Files written before the teaching views and the panning have neither: they read as off and
// as the origin in the middle.
TEST(SceneFile, UnknownKeysAreIgnoredAndLaterKeysMayBeMissing) {
    json top = json::parse(sceneToJson(unusualScene()));
    top["later"] = "added by a later version";
    top["view"]["presentation"] = true;
    top["view"].erase("centreX");
    top["view"].erase("centreY");
    top.erase("views");
    const SceneRead read = sceneFromJson(top.dump());
    ASSERT_EQ(read.error, "");
    Scene earlier = unusualScene();
    earlier.views = TeachingViews{};
    earlier.view = ViewSettings{};
    EXPECT_EQ(read.scene, earlier);
}

// The angles came after the teaching views: written only when on, so that a lesson without
// them is the file it always was; a file without the key shows them off.
TEST(SceneFile, AnglesAreWrittenOnlyWhenOn) {
    Scene withAngles = unusualScene();
    withAngles.views.setAngles(true);
    const std::string written = sceneToJson(withAngles);
    EXPECT_EQ(json::parse(written)["views"]["angles"], true);
    EXPECT_EQ(sceneFromJson(written).scene, withAngles);
    EXPECT_FALSE(json::parse(sceneToJson(unusualScene()))["views"].contains("angles"));
    json withoutKey = json::parse(written);
    withoutKey["views"].erase("angles");
    EXPECT_FALSE(sceneFromJson(withoutKey.dump()).scene.views.angles);
    EXPECT_EQ(sceneFromJson(withValue("views", "ja", "angles")).error.empty(), false);
    // The angles are drawn at the point pair: a file with them and without the pair shows both.
    json anglesAlone = json::parse(sceneToJson(Scene{}));
    anglesAlone["views"]["angles"] = true;
    const SceneRead read = sceneFromJson(anglesAlone.dump());
    ASSERT_EQ(read.error, "");
    EXPECT_TRUE(read.scene.views.angles);
    EXPECT_TRUE(read.scene.views.pointPair);
}

// A radius that is a formula of P is read as the drawing reads it: positive, it opens.
TEST(SceneFile, APositiveRadiusThroughPOpens) {
    json scene = json::parse(withValue("fields", "P-1", "radius"));
    scene["fields"]["p"] = "3";
    const SceneRead read = sceneFromJson(scene.dump());
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.scene.radius, "P-1");
}

TEST(SceneFile, BadContentIsRefusedWithWhatIsWrong) {
    const std::string good = sceneToJson(Scene{});
    const char* const NoSceneFile =
        "sie ist keine Szenendatei (sie enthält Nullbytes, ist also kein Text)";
    const struct {
        const char* what;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"empty", "", "sie ist leer"},
        {"blanks only", " \n\t ", "sie ist leer"},
        {"cut off", good.substr(0, good.size() / 2),
         "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)"},
        {"not JSON", "Kreis: SIN(K)",
         "sie ist kein gültiges JSON (Fehler bei Byte 1: ein unbekanntes Wort oder Zeichen)"},
        {"not UTF-8", "{\"format\": \"orbilux-szene\xe4\"}", "sie ist kein UTF-8-Text"},
        {"a list", "[1, 2]", "sie enthält kein JSON-Objekt"},
        {"another format", withValue("format", "orbilux-kurven"),
         "sie hat nicht das Format „orbilux-szene“"},
        {"no format", withValue("format", nullptr), "sie hat nicht das Format „orbilux-szene“"},
        {"newer version", withValue("version", 2),
         "sie stammt aus einer neueren Version von Orbilux (Format-Version 2; dieses Programm "
         "kennt bis Version 1)"},
        {"version as text", withValue("version", "1"),
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"version 0", withValue("version", 0),
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"version 1.5", withValue("version", 1.5),
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"no fields", withValue("fields", nullptr), "der Eintrag „fields“ fehlt"},
        {"fields a list", withValue("fields", json::array()),
         "der Eintrag „fields“ ist kein Objekt"},
        {"P missing", withValue("fields", nullptr, "p"), "der Eintrag „fields.p“ fehlt"},
        {"P a number", withValue("fields", 1, "p"), "der Eintrag „fields.p“ ist kein Text"},
        {"formula of 100000 characters", withValue("fields", std::string(100000, 'K'), "x"),
         "der Eintrag „fields.x“ ist mit 100000 Zeichen länger, als ein Feld fassen kann "
         "(32767)"},
        {"line break in a field", withValue("fields", "K\nK", "y"),
         "der Eintrag „fields.y“ enthält einen Zeilenumbruch oder ein Steuerzeichen"},
        {"unknown form", withValue("form", "kartesisch"),
         "der Eintrag „form“ ist keines von „parametric“, „polar“"},
        {"unknown animation", withValue("animation", "Farbe", "varies"),
         "der Eintrag „animation.varies“ ist keines von „parameter“, „radius“, „centre-x“, "
         "„centre-y“, „point“, „transition“"},
        {"increment too large", withValue("animation", 2, "increment"),
         "der Eintrag „animation.increment“ ist keine Zahl von -1 bis 1"},
        {"zoom 0", withValue("view", 0, "zoom"),
         "der Eintrag „view.zoom“ ist keine Zahl von 1e-300 bis 1e+300"},
        {"zoom as text", withValue("view", "1", "zoom"),
         "der Eintrag „view.zoom“ ist keine Zahl von 1e-300 bis 1e+300"},
        {"grid as number", withValue("view", 1, "grid"),
         "der Eintrag „view.grid“ ist nicht true oder false"},
        {"view centre beyond the mapping", withValue("view", 1e301, "centreX"),
         "der Eintrag „view.centreX“ ist keine Zahl von -1e+300 bis 1e+300"},
        {"view centre as text", withValue("view", "0", "centreY"),
         "der Eintrag „view.centreY“ ist keine Zahl von -1e+300 bis 1e+300"},
        {"views a text", withValue("views", "aus"), "der Eintrag „views“ ist kein Objekt"},
        {"s beyond 1", withValue("views", 1.5, "transition"),
         "der Eintrag „views.transition“ ist keine Zahl von 0 bis 1"},
        {"point pair as text", withValue("views", "an", "pointPair"),
         "der Eintrag „views.pointPair“ ist nicht true oder false"},
        {"no point of A", withValue("views", nullptr, "point"), "der Eintrag „views.point“ fehlt"},
        {"free point beyond the mapping", withValue("views", -1.5e300, "freeX"),
         "der Eintrag „views.freeX“ ist keine Zahl von -1e+300 bis 1e+300"},
        // A radius the window would draw as 1 describes no circle.
        {"radius -3", withValue("fields", "-3", "radius"),
         "der Radius „-3“ ist nicht größer als 0"},
        {"radius 0 through P", withValue("fields", "P-1", "radius"),
         "der Radius „P-1“ ist nicht größer als 0"},
        // No text at all: not parsed to a fault somewhere inside.
        {"50 MB of zeros", std::string(50 * 1024 * 1024, '\0'), NoSceneFile},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), NoSceneFile},
        {"a scene padded with zeros", good + std::string(4096, '\0'), NoSceneFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneRead read = sceneFromJson(c.bytes);
        EXPECT_EQ(read.error, c.fault);
        EXPECT_EQ(read.scene, Scene{}) << "nothing of a bad file is used";
    }
}

TEST(SceneFile, EveryCutOffFileIsRefused) {
    const std::string whole = sceneToJson(unusualScene());
    for (std::size_t length = 0; length < whole.size(); length += 97) {
        SCOPED_TRACE(length);
        EXPECT_NE(sceneFromJson(whole.substr(0, length)).error, "");
    }
}

}  // namespace
