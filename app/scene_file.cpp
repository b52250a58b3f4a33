#include "app/scene_file.h"

#include <memory>
#include <utility>

#include "app/animation_mode_names.h"
#include "app/base64.h"
#include "app/drawing_feedback.h"
#include "app/json_reading.h"
#include "app/json_writing.h"
#include "app/plane_pictures.h"
#include "app/texts.h"

namespace {

using nlohmann::json;

constexpr const char* FormatName = "orbilux-szene";

const std::vector<std::string>& formWords() {
    static const std::vector<std::string> words{"parametric", "polar"};
    return words;
}

// Far beyond what the zoom buttons reach, but a factor whose picture still has a mapping.
constexpr double ZoomLow = 1e-300;
constexpr double ZoomHigh = 1e300;
// The free point A and the view's centre may lie anywhere the picture can still map.
constexpr double CoordinateLimit = 1e300;

}  // namespace

std::string sceneToJson(const Scene& scene) {
    const TeachingViews& views = scene.views;
    json object{
        {"format", FormatName},
        {"version", SceneFormatVersion},
        {"form", formWords()[scene.polar ? 1 : 0]},
        {"fields",
         {{"x", scene.xFormula},
          {"y", scene.yFormula},
          {"p", scene.p},
          {"from", scene.from},
          {"to", scene.to},
          {"centreX", scene.centreX},
          {"centreY", scene.centreY},
          {"radius", scene.radius}}},
        {"animation",
         {{"varies", animationModeNames().at(static_cast<std::size_t>(scene.animation))},
          {"increment", scene.increment}}},
        {"view",
         {{"zoom", scene.zoom},
          {"centreX", scene.view.centreX},
          {"centreY", scene.view.centreY},
          {"grid", scene.grid},
          {"fineGrid", scene.fineGrid}}},
        {"views",
         {{"pointPair", views.pointPair},
          {"freePoint", views.freePoint},
          {"point", views.parameter},
          {"freeX", views.freeX},
          {"freeY", views.freeY},
          {"gridImage", views.gridImage},
          {"slowMotion", views.slowMotion},
          {"transition", views.transition}}},
    };
    // Written only when on, so that a lesson without them is the same file it always was.
    if (views.angles) object["views"]["angles"] = true;
    // Only a scene that shows the plane or the fine image says so: every other file stays as
    // it was before these came.
    const PlaneView& plane = scene.plane;
    const bool carried = plane.picture == PlanePicture::File && plane.encoded;
    const bool named = plane.picture != PlanePicture::File;
    if (carried || (named && plane.picture != PlanePicture::None) || plane.image) {
        object["plane"] = {
            {"picture", scenePictureWords().at(carried || named
                                                   ? static_cast<std::size_t>(plane.picture)
                                                   : 0)},
            {"image", plane.image}};
    }
    if (carried) {
        object["plane"]["place"] = {{"left", plane.placement.left},
                                    {"top", plane.placement.top},
                                    {"width", plane.placement.width}};
        object["plane"]["file"] = base64Encode(*plane.encoded);
    }
    if (scene.fineImage) object["fineImage"] = true;
    return qtJsonText(object);
}

SceneRead sceneFromJson(std::string_view bytes) {
    // No text holds a NUL byte: a picture, a program or a file of zeros is named as what it is
    // not, instead of being parsed to a fault somewhere inside it.
    if (bytes.find('\0') != std::string_view::npos)
        return {Scene{}, translate("Orbilux",
                                   "sie ist keine Szenendatei (sie enthält Nullbytes, "
                                   "ist also kein Text)")};
    const JsonRead read =
        parseVersionedJson(bytes, FormatName, SceneFormatVersion, MaxSceneFileBytes);
    if (!read.error.empty()) return {Scene{}, read.error};
    JsonFields in;
    const nlohmann::json& top = read.object;
    Scene scene;
    scene.polar = in.choice(top, "form", formWords()) == 1;

    const nlohmann::json& fields = in.object(top, "fields");
    for (auto [key, text] : {std::pair{"x", &scene.xFormula},
                             {"y", &scene.yFormula},
                             {"p", &scene.p},
                             {"from", &scene.from},
                             {"to", &scene.to},
                             {"centreX", &scene.centreX},
                             {"centreY", &scene.centreY},
                             {"radius", &scene.radius}})
        *text = in.fieldText(fields, key, "fields");

    const nlohmann::json& animation = in.object(top, "animation");
    scene.animation = static_cast<AnimationChoice>(
        in.choice(animation, "varies", animationModeNames(), "animation"));
    scene.increment = in.number(animation, "increment", -1, 1, "animation");

    const nlohmann::json& view = in.object(top, "view");
    scene.zoom = in.number(view, "zoom", ZoomLow, ZoomHigh, "view");
    scene.grid = in.boolean(view, "grid", "view");
    scene.fineGrid = in.boolean(view, "fineGrid", "view");
    // Panning came later: a file without the view's centre shows the origin in the middle.
    for (auto [key, centre] :
         {std::pair{"centreX", &scene.view.centreX}, std::pair{"centreY", &scene.view.centreY}})
        if (view.contains(key))
            *centre = in.number(view, key, -CoordinateLimit, CoordinateLimit, "view");

    // The teaching views came later than the rest: a file without them shows them off.
    if (top.contains("views")) {
        const nlohmann::json& object = in.object(top, "views");
        TeachingViews& views = scene.views;
        views.pointPair = in.boolean(object, "pointPair", "views");
        views.freePoint = in.boolean(object, "freePoint", "views");
        views.parameter = in.fieldText(object, "point", "views");
        views.freeX = in.number(object, "freeX", -CoordinateLimit, CoordinateLimit, "views");
        views.freeY = in.number(object, "freeY", -CoordinateLimit, CoordinateLimit, "views");
        // The angles came later still: older files show them off, and older readers, which
        // read only the keys they know, open a file with them as the same lesson without.
        // The angles come with the pair they are drawn at.
        if (object.contains("angles")) views.setAngles(in.boolean(object, "angles", "views"));
        views.gridImage = in.boolean(object, "gridImage", "views");
        views.slowMotion = in.boolean(object, "slowMotion", "views");
        views.transition = in.number(object, "transition", 0, 1, "views");
    }

    // The plane and the fine image came later still.
    if (top.contains("plane")) {
        const nlohmann::json& object = in.object(top, "plane");
        PlaneView& plane = scene.plane;
        plane.picture =
            static_cast<PlanePicture>(in.choice(object, "picture", scenePictureWords(), "plane"));
        plane.image = in.boolean(object, "image", "plane");
        // A loaded picture travels with its place; the front end decodes its bytes.
        if (plane.picture == PlanePicture::File) {
            const nlohmann::json& place = in.object(object, "place", "plane");
            plane.placement.left =
                in.number(place, "left", -CoordinateLimit, CoordinateLimit, "plane.place");
            plane.placement.top =
                in.number(place, "top", -CoordinateLimit, CoordinateLimit, "plane.place");
            plane.placement.width = in.number(place, "width", ZoomLow, CoordinateLimit, "plane.place");
            plane.encoded = std::make_shared<const std::string>(
                in.base64Bytes(object, "file", MaxPictureFileBytes, "plane"));
        }
    }
    if (top.contains("fineImage")) scene.fineImage = in.boolean(top, "fineImage");

    if (!in.ok()) return {Scene{}, in.error()};
    // A circle of no size has no inversion: the window draws r = 1 and says so, but a file that
    // holds such a radius is refused rather than opened to a picture it does not describe.
    if (radiusNotAboveZero(scene))
        return {Scene{}, fillIn(translate("Orbilux", "der Radius „%1“ ist nicht größer als 0"),
                                {scene.radius})};
    return {scene, {}};
}
