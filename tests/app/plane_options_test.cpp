// The plane and the fine image on the command line, in scene files and as the teacher places a
// loaded picture: what each line makes of the start scene, what is refused, what a file keeps.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_options.h"
#include "app/plane_pictures.h"
#include "app/scene_file.h"
#include "app/texts.h"
#include "fktint/interpreter_state.h"

namespace {

using Arguments = std::vector<std::string>;

class PlaneOptionsTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }
};

TEST_F(PlaneOptionsTest, LinesSetThePlaneAndTheFineImage) {
    struct Case {
        Arguments arguments;
        PlanePicture picture;
        bool image;
        bool fineImage;
        std::optional<std::string> file;  // left for the front end to load
    };
    const Case cases[] = {
        {{"--export", "x.png"}, PlanePicture::None, false, false, std::nullopt},
        {{"--export", "x.png", "--plane", "checkerboard"}, PlanePicture::Checkerboard, false,
         false, std::nullopt},
        {{"--export", "x.png", "--plane=polar", "--plane-image", "on"}, PlanePicture::PolarGrid,
         true, false, std::nullopt},
        // The image alone shows the checkerboard's.
        {{"--export", "x.png", "--plane-image", "on"}, PlanePicture::Checkerboard, true, false,
         std::nullopt},
        {{"--export", "x.png", "--plane", "none", "--plane-image", "off", "--fine-image", "on"},
         PlanePicture::None, false, true, std::nullopt},
        {{"--export", "x.png", "--plane", "Foto vom Schulhof.jpg", "--plane-image", "on"},
         PlanePicture::None, true, false, "Foto vom Schulhof.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        ASSERT_EQ(parsed.error, "");
        Scene scene;
        EXPECT_EQ(applyExportRequest(scene, parsed.request), "");
        EXPECT_EQ(scene.plane.picture, c.picture);
        EXPECT_EQ(scene.plane.image, c.image);
        EXPECT_EQ(scene.fineImage, c.fineImage);
        EXPECT_EQ(planeFileOf(parsed.request), c.file);
    }
}

TEST_F(PlaneOptionsTest, SwitchesTakeOnlyOnOrOff) {
    const struct {
        Arguments arguments;
        const char* message;
    } cases[] = {
        {{"--export", "b.png", "--plane-image", "ja"},
         "--plane-image: erwartet on oder off, nicht „ja“"},
        {{"--export", "b.png", "--fine-image=1"}, "--fine-image: erwartet on oder off, nicht „1“"},
        {{"--export", "b.png", "--plane"}, "--plane braucht einen Wert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.message);
    }
}

TEST_F(PlaneOptionsTest, HelpNamesTheNewOptions) {
    const std::string help = commandLineHelp();
    for (const char* option : {"--plane BILD", "--plane-image on|off", "--fine-image on|off"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

// A scene file keeps the chosen picture, the image switch and the fine image; a file with
// none of them is the file it was before they came, and reads as all of them off.
TEST_F(PlaneOptionsTest, SceneFilesKeepThePlaneOnlyWhenItIsShown) {
    Scene shown;
    shown.plane.picture = PlanePicture::PolarGrid;
    shown.plane.image = true;
    shown.fineImage = true;
    const std::string bytes = sceneToJson(shown);
    EXPECT_NE(bytes.find("\"plane\""), std::string::npos);
    const SceneRead read = sceneFromJson(bytes);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.scene, shown);

    const std::string plain = sceneToJson(Scene{});
    EXPECT_EQ(plain.find("plane"), std::string::npos);
    EXPECT_EQ(plain.find("fineImage"), std::string::npos);

    std::string wrong = bytes;
    wrong.replace(wrong.find("\"polar\""), 7, "\"marble\"");
    EXPECT_NE(sceneFromJson(wrong).error, "");
}

TEST_F(PlaneOptionsTest, LoadedPictureIsPlacedByItsCentreAndWidth) {
    const std::vector<std::uint8_t> rgba(4 * 4 * 2, 255);  // 4 wide, 2 high
    const LoadedPicture picture = pictureFromPixels(4, 2, rgba);
    ASSERT_NE(picture.source, nullptr);
    PlaneView plane;
    usePlanePicture(plane, picture);
    EXPECT_EQ(placementText(plane), "0 0 8");
    const struct {
        const char* text;
        bool taken;
        PlanePlacement placement;
    } cases[] = {
        {"1 -2 4", true, {-1, -1, 4}},
        {"  0,5   PI/PI  2 ", true, {-0.5, 1.5, 2}},
        {"1 2", false, {}},
        {"1 2 0", false, {}},
        {"1 2 -3", false, {}},
        {"a 2 3", false, {}},
        {"1 2 3 4", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PlaneView placed = plane;
        EXPECT_EQ(placePlanePicture(placed, c.text), c.taken);
        EXPECT_EQ(placed.placement, c.taken ? c.placement : plane.placement);
    }
}

}  // namespace
