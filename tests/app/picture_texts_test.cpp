// The words the engine writes into the picture come from the same texts as every other text:
// in an English run the readout and the slow motion's legend are English, in a German run German;
// so does every number's decimal separator.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../ugraph/engine_test_support.h"
#include "../ugraph/recording_canvas.h"
#include "app/draw_scene.h"
#include "app/scene.h"
#include "app/texts.h"
#include "fktint/cp1252.h"
#include "ugraph/tf_graph.h"

namespace {

class PictureTextsTest : public EngineTest {
protected:
    void TearDown() override {
        useTextLanguage(Language::German);
        EngineTest::TearDown();
    }

    // Whether the picture of the scene carries the text (UTF-8) somewhere.
    static bool pictureShows(const Scene& scene, const std::string& utf8) {
        const std::string wanted = cp1252FromUtf8(utf8);
        for (const std::string& text : pictureTexts(scene))
            if (text == wanted) return true;
        return false;
    }

    static std::vector<std::string> pictureTexts(const Scene& scene) {
        RecordingCanvas canvas;
        const TFGraph graph;
        drawScene(scene, canvas, 784, 682, &graph);
        std::vector<std::string> texts;
        for (const RecordedText& text : canvas.texts()) texts.push_back(text.text);
        return texts;
    }
};

TEST_F(PictureTextsTest, ReadoutAndLegendSpeakTheRunsLanguage) {
    Scene onCentre;
    onCentre.views.pointPair = onCentre.views.freePoint = true;
    onCentre.views.freeX = onCentre.views.freeY = 0;
    Scene undefined;
    undefined.xFormula = "SQRT(K)";
    undefined.views.pointPair = true;
    undefined.views.parameter = "-1";
    Scene slowMotion;
    slowMotion.views.slowMotion = true;
    const struct {
        const char* what;
        const Scene& scene;
        const char* german;
        const char* english;
    } cases[] = {
        {"A on M", onCentre, "A liegt auf M: kein Bildpunkt A´", "A lies on M: no image point A´"},
        {"curve undefined at A", undefined, "Die Kurve ist bei K = -1,00 nicht definiert",
         "The curve is not defined at K = -1.00"},
        {"slow motion", slowMotion, "Übergang s = 0,50", "Transition s = 0.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useTextLanguage(Language::English);
        EXPECT_TRUE(pictureShows(c.scene, c.english));
        EXPECT_FALSE(pictureShows(c.scene, c.german));
        useTextLanguage(Language::German);
        EXPECT_TRUE(pictureShows(c.scene, c.german));
    }
}

TEST_F(PictureTextsTest, EveryNumberHasTheLanguagesDecimalSeparator) {
    // Tick labels with decimals (zoomed in), the point pair's readout, the angles' line and the
    // slow motion's legend, all in one picture.
    Scene scene;
    scene.zoom = 0.25;
    scene.views.pointPair = true;
    scene.views.setAngles(true);
    scene.views.parameter = "0,3";
    scene.views.slowMotion = true;
    const std::regex comma("[0-9],[0-9]"), point("[0-9][.][0-9]");
    const struct {
        Language language;
        const std::regex& used;
        const std::regex& other;
    } cases[] = {{Language::German, comma, point}, {Language::English, point, comma}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language == Language::German ? "German" : "English");
        useTextLanguage(c.language);
        int numbers = 0;
        for (const std::string& text : pictureTexts(scene)) {
            SCOPED_TRACE(text);
            numbers += std::regex_search(text, c.used);
            EXPECT_FALSE(std::regex_search(text, c.other));
        }
        // Four tick labels at least, three readout numbers, two angles, s.
        EXPECT_GE(numbers, 10);
    }
}

}  // namespace
