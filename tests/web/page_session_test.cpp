// The page's session: each action of the page goes through the application layer and leaves
// the scene, the undo steps and the report the page shows as the desktop window would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../ugraph/engine_test_support.h"
#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/function_reference.h"
#include "app/plane_pictures.h"
#include "app/scene_file.h"
#include "app/texts.h"
#include "app/value_table.h"
#include "ugraph/viewport.h"
#include "web/page_session.h"

namespace {

using Json = nlohmann::json;

class PageSessionTest : public EngineTest {
protected:
    // The page drew when it was made, before EngineTest reset the engine: drawn again, the
    // picture's mapping is there as the page left it.
    void SetUp() override {
        EngineTest::SetUp();
        page.draw();
    }
    void TearDown() override {
        useTextLanguage(Language::German);
        EngineTest::TearDown();
    }
    Json state() const { return Json::parse(page.state()); }
    PageSession page{nullptr};
};

TEST_F(PageSessionTest, StartsWithTheStartSceneDrawn) {
    EXPECT_EQ(page.width(), PageSession::StartWidth);
    EXPECT_EQ(page.height(), PageSession::StartHeight);
    EXPECT_EQ(page.sceneJson(), sceneToJson(Scene{}));
    const Json s = state();
    EXPECT_EQ(s["centre"]["x"], 392);
    EXPECT_EQ(s["centre"]["y"], 341);
    EXPECT_TRUE(s["pointA"].is_null());
    EXPECT_FALSE(s["canUndo"]);
    EXPECT_NE(s["description"].get<std::string>().find("SIN(K+P)"), std::string::npos);
}

// The page reads the picture's description from its state: each switched view is named there.
TEST_F(PageSessionTest, DescriptionNamesTheViewsSwitched) {
    const auto description = [this] { return state()["description"].get<std::string>(); };
    const struct {
        const char* what;
        void (*action)(PageSession&);
        const char* named;
    } cases[] = {
        {"fine grid", [](PageSession& p) { p.setFineGrid(true); }, "Millimeternetz"},
        {"grid image", [](PageSession& p) { p.setView("gridImage", true); }, "Gitterbild"},
        {"slow motion", [](PageSession& p) { p.setView("slowMotion", true); }, "Zeitlupe"},
        {"plane", [](PageSession& p) { p.setPlanePicture("polar"); }, "Ebene: Polarraster."},
        {"plane image", [](PageSession& p) { p.setPlaneImage(true); },
         "Bild der Ebene: Polarraster"},
        {"fine image", [](PageSession& p) { p.setFineImage(true); }, "Feine Bildkurve"},
        {"zoom", [](PageSession& p) { p.zoomOut(); }, "Ausschnitt: x von"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(description().find(c.named), std::string::npos) << description();
        c.action(page);
        EXPECT_NE(description().find(c.named), std::string::npos) << description();
    }
}

TEST_F(PageSessionTest, RefusedSceneLeavesThePageAsItWas) {
    page.setField("r", "3");
    page.draw();
    const std::string before = page.sceneJson();
    const std::string fault = page.openScene("{ kein json");
    EXPECT_FALSE(fault.empty());
    EXPECT_EQ(page.sceneJson(), before);
    EXPECT_TRUE(state()["canUndo"]);
}

// A browser string with a lone surrogate reaches C++ as bytes that are no UTF-8. The page's
// report must still be written, and the scene it saves must open again.
TEST_F(PageSessionTest, TextThatIsNoUtf8IsTakenAsWellFormedText) {
    const std::string loneSurrogate = "\xed\xa0\x80";
    page.setField("x", "SIN(K)+" + loneSurrogate);
    page.setListSearch(loneSurrogate);
    EXPECT_EQ(page.saveOwnCurve("Kurve " + loneSurrogate), "");
    page.draw();
    ASSERT_NO_THROW(state());
    ASSERT_NO_THROW(Json::parse(page.curveList()));
    const std::string saved = page.sceneJson();
    EXPECT_EQ(page.openScene(saved), "");
    EXPECT_EQ(page.sceneJson(), saved);
}

TEST_F(PageSessionTest, OpenedSceneIsShownAndStartsTheHistory) {
    Scene scene;
    scene.radius = "1,5";
    scene.fineGrid = true;
    EXPECT_EQ(page.openScene(sceneToJson(scene)), "");
    EXPECT_EQ(page.sceneJson(), sceneToJson(scene));
    EXPECT_FALSE(state()["canUndo"]);
}

TEST_F(PageSessionTest, EachDrawnChangeIsOneUndoStep) {
    page.setField("p", "2");
    page.draw();
    page.setField("r", "3");
    page.setField("cx", "1");
    page.draw();
    page.undo();
    EXPECT_EQ(state()["fields"]["p"], "2");
    EXPECT_EQ(state()["fields"]["r"], "2");
    page.undo();
    EXPECT_EQ(state()["fields"]["p"], "1");
    EXPECT_FALSE(state()["canUndo"]);
    page.redo();
    page.redo();
    EXPECT_EQ(state()["fields"]["cx"], "1");
    EXPECT_FALSE(state()["canRedo"]);
}

TEST_F(PageSessionTest, DraggingMIsOneStepAndPanningMovesTheView) {
    page.pointerDown(392, 341);
    page.pointerMove(400, 341);
    page.pointerMove(457, 341);
    page.pointerUp();
    Json s = state();
    EXPECT_NE(s["fields"]["cx"], "0");
    EXPECT_EQ(s["fields"]["cy"], "0");
    EXPECT_EQ(s["centre"]["x"], 457);
    EXPECT_EQ(s["centre"]["y"], 341);
    page.undo();
    EXPECT_EQ(state()["fields"]["cx"], "0");
    EXPECT_FALSE(state()["canUndo"]);

    page.pointerDown(100, 100);  // the background: the picture follows the pointer
    page.pointerMove(110, 100);
    page.pointerUp();
    EXPECT_EQ(state()["centre"]["x"], 402);
    EXPECT_EQ(state()["fields"]["cx"], "0");
}

TEST_F(PageSessionTest, APinchAndABurstOfWheelNotchesAreOneUndoStepEach) {
    const std::string start = page.sceneJson();
    page.pointerDown(300, 300);
    page.pointerUp();  // as the page does when a second finger comes down
    for (int move = 0; move < 13; ++move) page.pinch(1.05, 300, 300);
    page.pointerUp();  // the fingers lift
    const std::string pinched = page.sceneJson();
    ASSERT_NE(pinched, start);
    for (const double time : {10000.0, 10080.0, 10200.0, 10650.0}) page.wheel(1, 500, 200, time);
    const std::string turned = page.sceneJson();
    ASSERT_NE(turned, pinched);
    page.wheel(-1, 500, 200, 11200);  // after a pause: a step of its own
    for (const std::string& back : {turned, pinched, start}) {
        EXPECT_TRUE(state()["canUndo"]);
        page.undo();
        EXPECT_EQ(page.sceneJson(), back);
    }
    EXPECT_FALSE(state()["canUndo"]);
}

TEST_F(PageSessionTest, KAndItsSliderShowOnlyWhileAIsOnTheCurve) {
    EXPECT_FALSE(state()["pointOnCurve"]) << "no pair, no A";
    page.setView("pointPair", true);
    EXPECT_TRUE(state()["pointOnCurve"]);
    page.setView("freePoint", true);
    EXPECT_FALSE(state()["pointOnCurve"]);
}

// The entries the list shows, by kind: "heading", "curve" or "message".
std::vector<Json> shownEntries(PageSession& page, const std::string& kind) {
    std::vector<Json> found;
    const Json list = Json::parse(page.curveList());
    for (const Json& entry : list["entries"])
        if (entry["kind"] == kind) found.push_back(entry);
    return found;
}

TEST_F(PageSessionTest, LibrarySearchLoadsTheFirstMatch) {
    page.setListSearch("  ASTRO ");
    const std::vector<Json> curves = shownEntries(page, "curve");
    ASSERT_FALSE(curves.empty());
    for (const Json& entry : curves)
        EXPECT_NE(entry["name"].get<std::string>().find("stroide"), std::string::npos) << entry;
    EXPECT_TRUE(Json::parse(page.curveList())["highlighted"].is_null());
    EXPECT_EQ(page.listKey(false, "Enter"), "done");
    EXPECT_EQ(Json::parse(page.curveList())["highlighted"], curves.front()["index"]);
    EXPECT_NE(state()["fields"]["x"], Json(Scene{}.xFormula));

    page.setListSearch("keine solche kurve");
    EXPECT_TRUE(shownEntries(page, "curve").empty());
    const std::string scene = page.sceneJson();
    EXPECT_EQ(page.listKey(false, "ArrowDown"), "enterList");
    EXPECT_EQ(page.sceneJson(), scene) << "no match loads nothing";
}

// A whole name typed loads that curve, not the first longer name containing it; an umlaut may
// be typed without one.
TEST_F(PageSessionTest, ReturnLoadsTheCurveOfTheWholeNameTyped) {
    for (const auto& [typed, name] : {std::pair{"kardioide", "Kardioide"}, std::pair{"bluete",
                                                                                     "Bl\xc3\xbc"
                                                                                     "te"}}) {
        SCOPED_TRACE(typed);
        page.setListSearch(typed);
        EXPECT_EQ(page.listKey(false, "Enter"), "done");
        const CurveFormulas curve = *libraryCurve(name);
        const Json fields = state()["fields"];
        EXPECT_EQ(fields["x"], curve.xFormula);
        EXPECT_EQ(fields["y"], curve.yFormula);
    }
}

TEST_F(PageSessionTest, ListKeysMoveAndLoadAsTheDesktopListDoes) {
    const std::vector<Json> curves = shownEntries(page, "curve");
    ASSERT_GT(curves.size(), 12u);
    EXPECT_TRUE(shownEntries(page, "heading").empty()) << "no headings without own curves";
    EXPECT_EQ(page.listKey(false, "ArrowDown"), "enterList");
    EXPECT_EQ(Json::parse(page.curveList())["highlighted"], curves[0]["index"]);
    struct Case {
        const char* key;
        std::size_t entry;  // the shown curve loaded after the key
    };
    const Case cases[] = {{"ArrowDown", 1}, {"PageDown", 11}, {"ArrowUp", 10}, {"PageUp", 0},
                          {"ArrowUp", 0},   {"End", curves.size() - 1}, {"Home", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(page.listKey(true, c.key), "done");
        EXPECT_EQ(Json::parse(page.curveList())["highlighted"], curves[c.entry]["index"]);
        Scene chosen;
        chooseCurve(chosen, *libraryCurve(curves[c.entry]["name"].get<std::string>()));
        EXPECT_EQ(state()["fields"]["x"], chosen.xFormula);
    }
    EXPECT_EQ(page.listKey(true, "a"), "") << "typing is the browser's";
}

TEST_F(PageSessionTest, OwnCurvesAreListedFirstAndKeepTheirNames) {
    page.setField("x", "COS(K)");
    page.setField("y", "SIN(K)");
    EXPECT_EQ(page.saveOwnCurve("Kreis"), "");
    EXPECT_FALSE(page.saveOwnCurve("Kreis").empty());  // taken
    EXPECT_FALSE(page.saveOwnCurve("   ").empty());    // blank
    const Json entries = Json::parse(page.curveList())["entries"];
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0]["kind"], "heading");
    EXPECT_EQ(entries[0]["name"], "Eigene Kurven");
    EXPECT_EQ(entries[1]["name"], "Kreis");
    EXPECT_EQ(entries[2]["name"], "Mitgelieferte Kurven");
    PageSession other(nullptr);
    EXPECT_EQ(other.loadOwnCurves(page.ownCurvesJson()), "");
    EXPECT_FALSE(other.chooseEntry(0)) << "a heading loads nothing";
    EXPECT_TRUE(other.chooseEntry(1));
    EXPECT_EQ(Json::parse(other.state())["fields"]["x"], "COS(K)");
    // A file passed on again adds nothing identical.
    EXPECT_EQ(other.importOwnCurves(page.ownCurvesJson()), "");
    EXPECT_EQ(other.ownCurvesJson(), page.ownCurvesJson());
}

TEST_F(PageSessionTest, FormulaFieldsUpperCaseWhatIsTyped) {
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"x", "sin(k)*1e3", "SIN(K)*1E3"}, {"y", "stra\xc3\x9f" "e", "STRASSE"},
        {"from", "-pi", "-PI"},            {"to", "pi/2", "PI/2"},
        {"k", "pi", "PI"},                 {"p", "1e3", "1e3"},
        {"cx", "pi", "pi"},                {"cy", "e", "e"},
        {"r", "2e0", "2e0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(page.setField(c.field, c.typed), c.shown);
        EXPECT_EQ(state()["fields"][c.field], c.shown);
    }
}

TEST_F(PageSessionTest, TheFunctionReferenceIsTheAppLayersWithItsSearch) {
    const Json all = Json::parse(PageSession::functionReference(""));
    EXPECT_EQ(all.size(), referenceEntries().size());
    const Json found = Json::parse(PageSession::functionReference("  sin "));
    ASSERT_FALSE(found.empty());
    ASSERT_LT(found.size(), all.size());
    const auto sine = std::find_if(found.begin(), found.end(),
                                   [](const Json& entry) { return entry["name"] == "SIN"; });
    ASSERT_NE(sine, found.end());
    EXPECT_EQ((*sine)["inserted"], "SIN()");
    EXPECT_TRUE((*sine)["cursorInside"]);
    EXPECT_FALSE((*sine)["description"].get<std::string>().empty());
}

TEST_F(PageSessionTest, PictureKeysAndUndoStopTheAnimation) {
    EXPECT_FALSE(page.key("x", false));
    EXPECT_TRUE(page.key("+", false));
    EXPECT_TRUE(state()["canUndo"]);
    EXPECT_TRUE(page.key(" ", false));
    EXPECT_TRUE(page.animating());
    EXPECT_EQ(state()["animateCaption"], "Abbruch");
    page.tick();
    page.undo();
    EXPECT_FALSE(page.animating());
    EXPECT_EQ(state()["animateCaption"], "Animation");
}

TEST_F(PageSessionTest, AnimationTicksMoveTheChosenValue) {
    page.setAnimationChoice(0);  // P
    page.toggleAnimation();
    for (int i = 0; i < 10; ++i) page.tick();
    page.toggleAnimation();
    EXPECT_FALSE(page.animating());
    EXPECT_NE(state()["fields"]["p"], "1");
    EXPECT_TRUE(state()["canUndo"]);
}

// The number of different colours in the picture: a few pens aliased, many shades smooth.
std::size_t colourCount(const PageSession& page) {
    std::vector<std::uint32_t> seen(page.pixels(), page.pixels() + std::size_t(page.width()) * page.height());
    std::sort(seen.begin(), seen.end());
    return std::size_t(std::unique(seen.begin(), seen.end()) - seen.begin());
}

TEST_F(PageSessionTest, SmoothLinesShadeTheirEdgesAndPresentationFollowsTheScreen) {
    const std::size_t aliased = colourCount(page);
    EXPECT_LT(aliased, 12u);
    page.setSmooth(true);
    EXPECT_GT(colourCount(page), 4 * aliased);
    EXPECT_TRUE(state()["smooth"]);
    page.setSmooth(false);
    EXPECT_EQ(colourCount(page), aliased);
    // Neither belongs to the lesson: no undo step.
    EXPECT_FALSE(state()["canUndo"]);
}

TEST_F(PageSessionTest, ANewSizeKeepsMInTheMiddle) {
    page.setSize(1000, 500);
    EXPECT_EQ(page.width(), 1000);
    EXPECT_EQ(page.height(), 500);
    EXPECT_EQ(state()["centre"]["x"], 500);
    EXPECT_EQ(state()["centre"]["y"], 250);
}

TEST_F(PageSessionTest, TextsFollowTheLanguage) {
    page.setLanguage("en");
    EXPECT_EQ(PageSession::text("TForm1", "Darstellung"), "Draw");
    EXPECT_EQ(state()["animationCaptions"][1], PageSession::text("AnimationChoice", "Kreisradius"));
    page.setLanguage("de");
    EXPECT_EQ(PageSession::text("TForm1", "Darstellung"), "Darstellung");
}

TEST_F(PageSessionTest, AnglesShowThePointPairAndStayInTheScene) {
    page.setView("angles", true);
    Json s = state();
    EXPECT_TRUE(s["views"]["angles"]);
    EXPECT_TRUE(s["views"]["pointPair"]) << "the angles are drawn at the point pair";
    EXPECT_TRUE(Json::parse(page.sceneJson())["views"]["angles"]);
    // Off again, the pair stays, as the desktop's switch leaves it.
    page.setView("angles", false);
    s = state();
    EXPECT_FALSE(s["views"]["angles"]);
    EXPECT_TRUE(s["views"]["pointPair"]);
    // A saved scene opens with them.
    page.setView("angles", true);
    const std::string saved = page.sceneJson();
    page.setView("angles", false);
    ASSERT_EQ(page.openScene(saved), "");
    EXPECT_TRUE(state()["views"]["angles"]);
}

// Turning the pair off takes the angles along: the page's boxes show what is drawn.
TEST_F(PageSessionTest, ThePointPairOffTurnsTheAnglesOff) {
    page.setView("angles", true);
    page.setView("pointPair", false);
    Json s = state();
    EXPECT_FALSE(s["views"]["pointPair"]);
    EXPECT_FALSE(s["views"]["angles"]);
    page.setView("pointPair", true);
    EXPECT_FALSE(state()["views"]["angles"]) << "the pair comes back alone";
}

// A radius not above 0, a range of one point and a formula without a value are named in the
// feedback line; the radius field is marked as a rejected field is.
TEST_F(PageSessionTest, TheFeedbackLineSaysWhyThePictureIsNotWhatTheFieldsSay) {
    const struct {
        const char* field;
        const char* text;
        const char* feedback;
        bool marked;
    } cases[] = {
        {"r", "0", "Radius: „0“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet", true},
        {"r", "-1", "Radius: „-1“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet",
         true},
        {"from", "4", "von: „4“ ist größer als bis, gezeichnet wird nur ein Punkt", false},
        {"x", "1/0",
         "X = f(K): ergibt für kein K zwischen von und bis einen gültigen Wert, die Kurve "
         "bleibt leer",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feedback);
        const std::string before = state()["fields"][c.field];
        page.setField(c.field, c.text);
        const Json s = state();
        EXPECT_EQ(s["feedback"], c.feedback);
        EXPECT_EQ(s["rejected"], c.marked ? Json::array({c.field}) : Json::array());
        page.setField(c.field, before);
        EXPECT_EQ(state()["feedback"], "");
    }
}

TEST_F(PageSessionTest, FineImageAndThePlaneRoundTripThroughTheSceneFile) {
    page.setFineImage(true);
    page.setPlanePicture("polar");
    page.setPlaneImage(true);
    const std::string saved = page.sceneJson();
    const Json file = Json::parse(saved);
    EXPECT_TRUE(file["fineImage"]);
    EXPECT_EQ(file["plane"]["picture"], "polar");
    EXPECT_TRUE(file["plane"]["image"]);
    ASSERT_EQ(page.openScene(sceneToJson(Scene{})), "");
    EXPECT_FALSE(state()["fineImage"]);
    ASSERT_EQ(page.openScene(saved), "");
    const Json s = state();
    EXPECT_TRUE(s["fineImage"]);
    EXPECT_EQ(s["plane"]["picture"], "polar");
    EXPECT_TRUE(s["plane"]["image"]);
    EXPECT_EQ(page.sceneJson(), saved);
}

// The colour of the page's pixel at a world point, 0xRRGGBB.
std::uint32_t colourAt(const PageSession& page, double x, double y) {
    const long column = std::lround(toPixelXReal(x)), row = std::lround(toPixelYReal(y));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(page.pixels()) +
                        4 * (static_cast<std::size_t>(row) * page.width() + column);
    return std::uint32_t{bytes[0]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[2];
}

// The checkerboard's colour at a point of the plane.
std::uint32_t checkerboardAt(double x, double y) {
    const bool even = static_cast<long>(std::floor(x) + std::floor(y)) % 2 == 0;
    return (even ? CheckerboardEven : CheckerboardOdd) & 0xFFFFFFu;
}

TEST_F(PageSessionTest, ThePlaneShowsTheCheckerboardOrItsImage) {
    // Points off the curves, the circle and the axes, each with a square of the other colour
    // under it than under its image point (M at the origin, r = 2).
    const struct {
        double x, y;
    } points[] = {{4.5, -3.5}, {-4.5, 3.5}, {1.3, 3.4}};
    page.setGrid(false);
    page.setPlanePicture("checkerboard");
    EXPECT_EQ(state()["plane"]["picture"], "checkerboard");
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        EXPECT_EQ(colourAt(page, p.x, p.y), checkerboardAt(p.x, p.y));
    }
    page.setPlaneImage(true);
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "image at " << p.x << ", " << p.y);
        const double scale = 4 / (p.x * p.x + p.y * p.y);
        ASSERT_NE(checkerboardAt(p.x * scale, p.y * scale), checkerboardAt(p.x, p.y));
        EXPECT_EQ(colourAt(page, p.x, p.y), checkerboardAt(p.x * scale, p.y * scale));
    }
    // Switching the plane off takes the picture away and leaves the image switch.
    page.setPlanePicture("none");
    EXPECT_EQ(colourAt(page, points[0].x, points[0].y), 0xFFFFFFu);
    // The image of no picture shows the checkerboard, as the desktop's switch does.
    page.setPlaneImage(false);
    page.setPlaneImage(true);
    EXPECT_EQ(state()["plane"]["picture"], "checkerboard");
}

// A picture of two pixels side by side: red, then blue, opaque.
std::vector<std::uint8_t> redBlue() { return {0xff, 0, 0, 0xff, 0, 0, 0xff, 0xff}; }
// The bytes of the file it came from, as the page hands them over (which file format they are
// is the browser's business: the session only keeps them).
std::shared_ptr<const std::string> fileOfRedBlue() {
    return std::make_shared<const std::string>("PNG of red and blue");
}

TEST_F(PageSessionTest, ALoadedPictureLiesOnThePlaneWhereItsPlaceSays) {
    page.setGrid(false);
    EXPECT_FALSE(state()["plane"]["loaded"]);
    page.setPlanePicture("file");
    EXPECT_EQ(state()["plane"]["picture"], "none") << "no picture loaded yet";
    ASSERT_EQ(page.loadPlanePicture(2, 1, redBlue(), fileOfRedBlue()), "");
    Json s = state();
    EXPECT_EQ(s["plane"]["picture"], "file");
    EXPECT_TRUE(s["plane"]["loaded"]);
    EXPECT_EQ(s["plane"]["place"], "0 0 8");
    // Eight units wide, red on the left: a third of the way towards white.
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 1) return false;
        return true;
    };
    const std::uint32_t paleRed = 0xFF5555, paleBlue = 0x5555FF;
    EXPECT_TRUE(near(colourAt(page, -2.5, 0.5), paleRed)) << std::hex << colourAt(page, -2.5, 0.5);
    EXPECT_TRUE(near(colourAt(page, 2.5, 0.5), paleBlue)) << std::hex << colourAt(page, 2.5, 0.5);
    ASSERT_TRUE(page.placePlanePicture("-3 1 2"));
    EXPECT_EQ(state()["plane"]["place"], "-3 1 2");
    EXPECT_TRUE(near(colourAt(page, -3.5, 1), paleRed));
    EXPECT_EQ(colourAt(page, 2.5, 0.5), 0xFFFFFFu) << "the picture left that place";

    const std::string placed = page.sceneJson();
    for (const char* refused : {"", "1 2", "1 2 0", "1 2 -4", "a b c", "1 2 3 4"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(page.placePlanePicture(refused));
        EXPECT_EQ(state()["plane"]["place"], "-3 1 2");
    }
    EXPECT_EQ(page.sceneJson(), placed);
    // Another choice and back: the loaded picture is kept where it was.
    page.setPlanePicture("checkerboard");
    page.setPlanePicture("file");
    EXPECT_EQ(state()["plane"]["place"], "-3 1 2");
}

TEST_F(PageSessionTest, ABadPictureChangesNothing) {
    page.setPlanePicture("polar");
    const std::string scene = page.sceneJson();
    const std::string plane = state()["plane"].dump();
    const struct {
        int width, height;
        std::vector<std::uint8_t> rgba;
        std::string message;
    } cases[] = {
        {0, 0, {}, PageSession::planePictureSizeProblem(0, 0)},
        {9000, 1, std::vector<std::uint8_t>(4 * 9000, 0xff), PageSession::planePictureSizeProblem(9000, 1)},
        {2, 2, redBlue(), ""},  // fewer bytes than pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " × " << c.height);
        const std::string message = page.loadPlanePicture(c.width, c.height, c.rgba, fileOfRedBlue());
        EXPECT_FALSE(message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_EQ(page.sceneJson(), scene);
        EXPECT_EQ(state()["plane"].dump(), plane);
    }
    EXPECT_FALSE(page.placePlanePicture("0 0 8")) << "no loaded picture to place";
    EXPECT_NE(PageSession::unreadablePicture("foto.heic").find("foto.heic"), std::string::npos);
}

TEST_F(PageSessionTest, ALongTableFollowsADraggedMAtTheCostOfTheRowsInSight) {
    int revision = page.followValueTable(LargestTableSteps);
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    page.pointerDown(392, 341);  // M
    for (int x = 395; x < 455; x += 3) {
        page.pointerMove(x, 341);
        // What the page does for every step: follow the table, show the rows in sight.
        const Clock::time_point start = Clock::now();
        const int followed = page.followValueTable(LargestTableSteps);
        const Json rows = Json::parse(page.valueTableRows(LargestTableSteps / 2, 40));
        spent += Clock::now() - start;
        EXPECT_NE(followed, revision) << "the circle moved: the rows change";
        revision = followed;
        ASSERT_EQ(rows["rows"].size(), 40u);
    }
    page.pointerUp();

    // The rows shown are those of the whole table where the drag left the circle.
    const SceneRead dragged = sceneFromJson(page.sceneJson());
    ASSERT_EQ(dragged.error, "");
    ASSERT_NE(dragged.scene.centreX, Scene{}.centreX);
    const Clock::time_point start = Clock::now();
    const ValueTable whole = valueTable(dragged.scene, LargestTableSteps);
    // Twenty steps cost less than the whole table once (a ratio, so that a slow build or a busy
    // machine slows both alike): computed at every step, it would cost twenty times as much.
    EXPECT_LT(spent, Clock::now() - start);
    ASSERT_EQ(whole.rows.size(), std::size_t(LargestTableSteps) + 1);
    for (const int first : {0, LargestTableSteps / 2, LargestTableSteps}) {
        SCOPED_TRACE(first);
        const Json rows = Json::parse(page.valueTableRows(first, 1));
        EXPECT_EQ(rows["rows"][0]["cells"], Json(shownRowCells(whole.rows[std::size_t(first)])));
    }
}

TEST_F(PageSessionTest, TheValueTableHasNPlusOneRowsAndFollowsOnlyTheCurve) {
    for (const int steps : {1, 10, 1000}) {
        SCOPED_TRACE(steps);
        page.followValueTable(steps);
        const std::string text = page.valueTableText();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), steps + 2) << "header and N + 1 rows";
        const Json rows = Json::parse(page.valueTableRows(0, 5));
        EXPECT_EQ(rows["rowCount"], steps + 1);
        EXPECT_EQ(rows["steps"], steps);
        EXPECT_EQ(rows["rows"].size(), std::size_t(std::min(5, steps + 1)));
        EXPECT_EQ(rows["header"], Json(valueTableHeader(false)));
    }
    const int revision = page.followValueTable(1000);
    EXPECT_EQ(page.followValueTable(1000), revision);
    // Views, the plane and the grids do not change the rows.
    page.setView("pointPair", true);
    page.setPointStep(300);
    page.setPlanePicture("checkerboard");
    page.setGrid(false);
    EXPECT_EQ(page.followValueTable(1000), revision);
    // The circle does.
    page.setField("r", "3");
    page.draw();
    EXPECT_NE(page.followValueTable(1000), revision);
    // N is kept within its bounds.
    page.followValueTable(0);
    EXPECT_EQ(Json::parse(page.valueTableRows(0, 0))["rowCount"], SmallestTableSteps + 1);
    page.followValueTable(LargestTableSteps + 1);
    EXPECT_EQ(Json::parse(page.valueTableRows(0, 0))["rowCount"], LargestTableSteps + 1);
    // A window past the end shows the last rows.
    const Json last = Json::parse(page.valueTableRows(LargestTableSteps, 10));
    EXPECT_EQ(last["rows"].size(), 10u);
    EXPECT_EQ(last["first"], LargestTableSteps + 1 - 10);
    page.followValueTable(2);
    EXPECT_EQ(Json::parse(page.valueTableRows(500, 10))["rows"].size(), 3u);
}

TEST_F(PageSessionTest, TableRowsWithoutAPointAreMarkedAndTheCsvIsForSpreadsheets) {
    // K = 0 of -1 … 1 is rejected by 1/K.
    page.setField("x", "1/K");
    page.setField("y", "K");
    page.setField("from", "-1");
    page.setField("to", "1");
    page.draw();
    page.followValueTable(2);
    const Json rows = Json::parse(page.valueTableRows(0, 3))["rows"];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]["defined"]);
    EXPECT_FALSE(rows[1]["defined"]);
    EXPECT_EQ(rows[1]["cells"][1], valueRowCells(ValueRow{})[1]);
    EXPECT_TRUE(rows[2]["defined"]);
    const std::string csv = page.valueTableCsv();
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.find(';'), std::string::npos);
    EXPECT_EQ(page.valueTableText().find(';'), std::string::npos);
    // The words are in the language: a new language is a new table for the page.
    const int revision = page.followValueTable(2);
    page.setLanguage("en");
    EXPECT_NE(page.followValueTable(2), revision);
    EXPECT_EQ(Json::parse(page.valueTableRows(1, 1))["rows"][0]["cells"][1], valueRowCells(ValueRow{})[1]);
}

// The page's rows are rounded for reading, with a tiny value's power of ten kept; copy and
// CSV keep every digit.
TEST_F(PageSessionTest, TableRowsShowRoundedNumbersAndCopyKeepsThemWhole) {
    page.setField("x", "SIN(K)");
    page.setField("y", "K");
    page.setField("from", "0");
    page.setField("to", "PI");
    page.draw();
    page.followValueTable(1);
    const Json cells = Json::parse(page.valueTableRows(1, 1))["rows"][0]["cells"];
    EXPECT_EQ(cells[0], "3,14159");
    EXPECT_EQ(cells[1], "1,22465·10⁻¹⁶") << "sin π, not 1,22465";
    const std::string copied = page.valueTableText();
    EXPECT_NE(copied.find("\n3,141592654\t1,224646799E-16\t"), std::string::npos) << copied;
}

TEST_F(PageSessionTest, TypedStepsAreReadOrRefusedWithTheirMessage) {
    const struct {
        const char* typed;
        Json steps;
    } cases[] = {{"250", 250}, {" 7", 7}, {"2,5", nullptr}, {"2.5", nullptr}, {"0", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Json read = Json::parse(PageSession::readTableSteps(c.typed));
        EXPECT_EQ(read["steps"], c.steps);
        EXPECT_EQ(read["message"], readTableSteps(c.typed).message);
        EXPECT_EQ(read["message"].get<std::string>().empty(), !c.steps.is_null());
    }
}

// In English every number the page shows has the decimal point: fields the program writes, the
// picture's description, the table's rows, and the CSV is the one English spreadsheets read.
TEST_F(PageSessionTest, EnglishNumbersHaveTheDecimalPoint) {
    page.setLanguage("en");
    page.setField("r", "1,5");
    page.draw();
    const Json s = state();
    EXPECT_EQ(s["fields"]["delta"], "0.01");
    EXPECT_NE(s["description"].get<std::string>().find("K from -3.14 to 3.14"), std::string::npos)
        << s["description"];
    page.followValueTable(2);
    EXPECT_EQ(Json::parse(page.valueTableRows(0, 1))["rows"][0]["cells"][0], "-3.14159");
    const std::string csv = page.valueTableCsv();
    EXPECT_NE(csv.find("\r\n-3.141592654,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(';'), std::string::npos);
    page.setLanguage("de");
    EXPECT_EQ(state()["fields"]["delta"], "0,01");
}

TEST_F(PageSessionTest, ASavedSceneCarriesItsPictureAndOpensOnceItIsDecoded) {
    page.setGrid(false);
    ASSERT_EQ(page.loadPlanePicture(2, 1, redBlue(), fileOfRedBlue()), "");
    ASSERT_TRUE(page.placePlanePicture("-3 1 2"));
    const std::string saved = page.sceneJson();
    EXPECT_EQ(Json::parse(saved)["plane"]["picture"], "file");
    const std::vector<std::uint32_t> shown(page.pixels(), page.pixels() + std::size_t(page.width()) * page.height());

    PageSession other{nullptr};
    other.setField("r", "3");
    other.draw();
    const std::string before = other.sceneJson();
    ASSERT_EQ(other.openScene(saved), "");
    // Until the page has decoded the picture, the scene waits and the page stays as it was.
    EXPECT_EQ(other.pendingPlanePicture(), *fileOfRedBlue());
    EXPECT_EQ(other.sceneJson(), before);
    ASSERT_EQ(other.restorePlanePicture(2, 1, redBlue()), "");
    EXPECT_EQ(other.pendingPlanePicture(), "");
    EXPECT_EQ(other.sceneJson(), saved);
    EXPECT_EQ(Json::parse(other.state())["plane"]["place"], "-3 1 2");
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), other.pixels())) << "the same picture";

    // Bytes the browser cannot decode: the scene is refused, as the desktop refuses the file.
    ASSERT_EQ(other.openScene(before), "");
    ASSERT_EQ(other.openScene(saved), "");
    const std::string fault = other.restorePlanePicture(0, 0, {});
    EXPECT_EQ(fault, translate("Orbilux", "das Bild der Ebene in ihr ist kein lesbares Bild"));
    EXPECT_EQ(other.sceneJson(), before);
    EXPECT_EQ(other.pendingPlanePicture(), "");
    // A scene without a picture waits for nothing.
    ASSERT_EQ(other.openScene(before), "");
    EXPECT_EQ(other.pendingPlanePicture(), "");
    EXPECT_EQ(other.restorePlanePicture(2, 1, redBlue()), "");
    EXPECT_EQ(other.sceneJson(), before);
}

TEST_F(PageSessionTest, APictureFileTooLargeToCarryIsRefused) {
    EXPECT_EQ(PageSession::planePictureFileProblem(double(MaxPictureFileBytes)), "");
    EXPECT_EQ(PageSession::planePictureFileProblem(double(MaxPictureFileBytes) + 1),
              pictureFileSizeProblem(MaxPictureFileBytes + 1));
    EXPECT_FALSE(PageSession::planePictureFileProblem(1e15).empty());
    const std::string scene = page.sceneJson();
    const auto huge = std::make_shared<const std::string>(MaxPictureFileBytes + 1, 'x');
    EXPECT_EQ(page.loadPlanePicture(2, 1, redBlue(), huge), pictureFileSizeProblem(huge->size()));
    EXPECT_EQ(page.sceneJson(), scene);
}

TEST_F(PageSessionTest, FilesTooLargeAreRefusedByTheirSizeBeforeTheyAreRead) {
    struct Case {
        const char* kind;
        std::string (*problem)(double);
        std::size_t largest;
        std::string (*message)(std::size_t);
    };
    const Case cases[] = {
        {"plane picture", PageSession::planePictureFileProblem, MaxPictureFileBytes,
         [](std::size_t bytes) { return pictureFileSizeProblem(bytes); }},
        {"scene", PageSession::sceneFileProblem, MaxSceneFileBytes,
         [](std::size_t bytes) { return fileSizeProblem(bytes, MaxSceneFileBytes); }},
        {"own curves", PageSession::ownCurvesFileProblem, MaxJsonFileBytes,
         [](std::size_t bytes) { return fileSizeProblem(bytes, MaxJsonFileBytes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.problem(0), "");
        EXPECT_EQ(c.problem(double(c.largest)), "");
        EXPECT_EQ(c.problem(double(c.largest) + 1), c.message(c.largest + 1));
        // A browser's size beyond any file's, or no size at all: refused all the same.
        for (const double odd : {1e15, -1.0, std::nan("")}) EXPECT_FALSE(c.problem(odd).empty()) << odd;
    }
}

}  // namespace
