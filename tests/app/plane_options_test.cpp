// The plane and the fine image on the command line, in scene files and as the teacher places a
// loaded picture: what each line makes of the start scene, what is refused, what a file keeps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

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

// A loaded picture travels in the scene file: its file's bytes and where it lies. Reading
// gives the bytes for the front end to decode; no pixels until then.
TEST_F(PlaneOptionsTest, SceneFilesCarryALoadedPictureAndItsPlace) {
    const std::vector<std::uint8_t> rgba(4 * 4 * 2, 200);
    LoadedPicture picture = pictureFromPixels(4, 2, rgba);
    const std::string fileBytes("\x89PNG\r\n\x1a\n\0\xff just bytes", 20);
    picture.encoded = std::make_shared<const std::string>(fileBytes);
    Scene shown;
    usePlanePicture(shown.plane, picture);
    ASSERT_TRUE(placePlanePicture(shown.plane, "1,5 -2 3"));
    shown.plane.image = true;

    const SceneRead read = sceneFromJson(sceneToJson(shown));
    ASSERT_EQ(read.error, "");
    const PlaneView& plane = read.scene.plane;
    EXPECT_EQ(plane.picture, PlanePicture::File);
    EXPECT_TRUE(plane.image);
    EXPECT_EQ(plane.placement, shown.plane.placement);
    ASSERT_NE(plane.encoded, nullptr);
    EXPECT_EQ(*plane.encoded, fileBytes);
    EXPECT_EQ(plane.file, nullptr);
    EXPECT_TRUE(awaitsPicture(plane));

    // The decoded picture goes where the file placed it, not in the middle.
    PlaneView restored = plane;
    restorePlanePicture(restored, pictureFromPixels(4, 2, rgba));
    EXPECT_FALSE(awaitsPicture(restored));
    EXPECT_NE(restored.file, nullptr);
    EXPECT_EQ(restored.placement, shown.plane.placement);
    EXPECT_EQ(sceneToJson(Scene{read.scene}), sceneToJson(shown)) << "written again alike";

    // A picture without its file's bytes cannot travel: the file keeps only the image switch.
    Scene withoutBytes = shown;
    withoutBytes.plane.encoded = nullptr;
    const Scene reread = sceneFromJson(sceneToJson(withoutBytes)).scene;
    EXPECT_EQ(reread.plane.picture, PlanePicture::None);
    EXPECT_TRUE(reread.plane.image);
}

TEST_F(PlaneOptionsTest, SceneFilesWithABadPictureAreRefused) {
    Scene shown;
    LoadedPicture picture = pictureFromPixels(1, 1, std::vector<std::uint8_t>(4, 0));
    picture.encoded = std::make_shared<const std::string>("bytes");
    usePlanePicture(shown.plane, picture);
    const std::string good = sceneToJson(shown);
    const auto changed = [&](const char* key, const nlohmann::json& value,
                             const char* inner = nullptr) {
        // null takes the key out.
        nlohmann::json object = nlohmann::json::parse(good);
        nlohmann::json& parent = inner ? object["plane"][key] : object["plane"];
        const char* name = inner ? inner : key;
        if (value.is_null()) {
            parent.erase(name);
        } else {
            parent[name] = value;
        }
        return object.dump();
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"no Base64", changed("file", "Ymx0ZXM*"), "der Eintrag „plane.file“ ist kein Base64-Text"},
        {"bytes as a number", changed("file", 5), "der Eintrag „plane.file“ ist kein Base64-Text"},
        {"no bytes", changed("file", nullptr), "der Eintrag „plane.file“ fehlt"},
        {"no place", changed("place", nullptr), "der Eintrag „plane.place“ fehlt"},
        {"width 0", changed("place", 0, "width"),
         "der Eintrag „plane.place.width“ ist keine Zahl von 1e-300 bis 1e+300"},
        {"left as text", changed("place", "0", "left"),
         "der Eintrag „plane.place.left“ ist keine Zahl von -1e+300 bis 1e+300"},
        {"unknown picture", changed("picture", "photo"),
         "der Eintrag „plane.picture“ ist keines von „none“, „checkerboard“, „polar“, „file“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneRead read = sceneFromJson(c.bytes);
        EXPECT_EQ(read.error, c.fault);
        EXPECT_EQ(read.scene, Scene{});
    }
}

// A picture file larger than a scene file may carry is refused before it is decoded, and so
// is a scene file larger than any picture makes it.
TEST_F(PlaneOptionsTest, PictureFilesAndScenesHaveTheirLargestSize) {
    EXPECT_EQ(pictureFileSizeProblem(MaxPictureFileBytes), "");
    EXPECT_EQ(pictureFileSizeProblem(MaxPictureFileBytes + 1),
              "Die Datei ist zu groß (41 MB); höchstens 40 MB sind möglich.");
    Scene shown;
    LoadedPicture picture = pictureFromPixels(1, 1, std::vector<std::uint8_t>(4, 0));
    picture.encoded = std::make_shared<const std::string>(MaxPictureFileBytes, 'x');
    usePlanePicture(shown.plane, picture);
    const std::string largest = sceneToJson(shown);
    EXPECT_LE(largest.size(), MaxSceneFileBytes);
    EXPECT_EQ(sceneFromJson(largest).error, "");
    std::string tooLarge = largest;
    tooLarge.insert(tooLarge.size() - 1, MaxSceneFileBytes - largest.size() + 1, ' ');
    EXPECT_EQ(sceneFromJson(tooLarge).error,
              "sie ist mit " + std::to_string(tooLarge.size()) + " Bytes zu groß");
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
