#include "desktop/files/scene_file.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/animation_mode_names.h"
#include "desktop/files/json_file.h"
#include <QCoreApplication>

namespace {

const QString FormatName = QStringLiteral("orbilux-szene");
const QStringList FormWords = {QStringLiteral("parametric"), QStringLiteral("polar")};

// Far beyond what the zoom buttons reach, but a factor whose picture still has a mapping.
constexpr double ZoomLow = 1e-300;
constexpr double ZoomHigh = 1e300;
// The free point A may lie anywhere the picture can still map.
constexpr double CoordinateLimit = 1e300;

QJsonObject sceneObject(const SceneState& scene) {
    return QJsonObject{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), SceneFormatVersion},
        {QStringLiteral("form"), FormWords[scene.polar ? 1 : 0]},
        {QStringLiteral("fields"), QJsonObject{{QStringLiteral("x"), scene.xFormula},
                                               {QStringLiteral("y"), scene.yFormula},
                                               {QStringLiteral("p"), scene.p},
                                               {QStringLiteral("from"), scene.from},
                                               {QStringLiteral("to"), scene.to},
                                               {QStringLiteral("centreX"), scene.centreX},
                                               {QStringLiteral("centreY"), scene.centreY},
                                               {QStringLiteral("radius"), scene.radius}}},
        {QStringLiteral("animation"),
         QJsonObject{{QStringLiteral("varies"), animationModeNames().value(scene.animation)},
                     {QStringLiteral("increment"), scene.increment}}},
        {QStringLiteral("view"), QJsonObject{{QStringLiteral("zoom"), scene.zoom},
                                             {QStringLiteral("centreX"), scene.viewCentreX},
                                             {QStringLiteral("centreY"), scene.viewCentreY},
                                             {QStringLiteral("grid"), scene.grid},
                                             {QStringLiteral("fineGrid"), scene.fineGrid}}},
        {QStringLiteral("views"),
         QJsonObject{{QStringLiteral("pointPair"), scene.views.pointPair},
                     {QStringLiteral("freePoint"), scene.views.freePoint},
                     {QStringLiteral("point"), scene.views.parameter},
                     {QStringLiteral("freeX"), scene.views.freeX},
                     {QStringLiteral("freeY"), scene.views.freeY},
                     {QStringLiteral("gridImage"), scene.views.gridImage},
                     {QStringLiteral("slowMotion"), scene.views.slowMotion},
                     {QStringLiteral("transition"), scene.views.transition}}},
    };
}

}  // namespace

QByteArray sceneToJson(const SceneState& scene) {
    return QJsonDocument(sceneObject(scene)).toJson(QJsonDocument::Indented);
}

namespace {

SceneRead sceneFromObject(const JsonRead& json) {
    SceneRead read;
    if (!json.error.isEmpty()) {
        read.error = json.error;
        return read;
    }
    JsonFields in;
    const QJsonObject& top = json.object;
    SceneState& scene = read.scene;
    scene.polar = in.choice(top, QStringLiteral("form"), FormWords) == 1;

    const QString fields = QStringLiteral("fields");
    const QJsonObject texts = in.object(top, fields);
    scene.xFormula = in.fieldText(texts, QStringLiteral("x"), fields);
    scene.yFormula = in.fieldText(texts, QStringLiteral("y"), fields);
    scene.p = in.fieldText(texts, QStringLiteral("p"), fields);
    scene.from = in.fieldText(texts, QStringLiteral("from"), fields);
    scene.to = in.fieldText(texts, QStringLiteral("to"), fields);
    scene.centreX = in.fieldText(texts, QStringLiteral("centreX"), fields);
    scene.centreY = in.fieldText(texts, QStringLiteral("centreY"), fields);
    scene.radius = in.fieldText(texts, QStringLiteral("radius"), fields);

    const QString animation = QStringLiteral("animation");
    const QJsonObject animationObject = in.object(top, animation);
    scene.animation =
        in.choice(animationObject, QStringLiteral("varies"), animationModeNames(), animation);
    scene.increment = in.number(animationObject, QStringLiteral("increment"), -1, 1, animation);

    const QString view = QStringLiteral("view");
    const QJsonObject viewObject = in.object(top, view);
    scene.zoom = in.number(viewObject, QStringLiteral("zoom"), ZoomLow, ZoomHigh, view);
    scene.grid = in.boolean(viewObject, QStringLiteral("grid"), view);
    scene.fineGrid = in.boolean(viewObject, QStringLiteral("fineGrid"), view);
    // Panning came later too: a file without the view's centre shows the origin in the middle.
    for (auto [key, centre] : {std::pair{QStringLiteral("centreX"), &scene.viewCentreX},
                               std::pair{QStringLiteral("centreY"), &scene.viewCentreY}}) {
        if (viewObject.contains(key))
            *centre = in.number(viewObject, key, -CoordinateLimit, CoordinateLimit, view);
    }

    // The teaching views came later than the rest: a file without them shows them off.
    if (const QString views = QStringLiteral("views"); top.contains(views)) {
        const QJsonObject viewsObject = in.object(top, views);
        TeachingViews& v = scene.views;
        v.pointPair = in.boolean(viewsObject, QStringLiteral("pointPair"), views);
        v.freePoint = in.boolean(viewsObject, QStringLiteral("freePoint"), views);
        v.parameter = in.fieldText(viewsObject, QStringLiteral("point"), views);
        v.freeX = in.number(viewsObject, QStringLiteral("freeX"), -CoordinateLimit, CoordinateLimit,
                            views);
        v.freeY = in.number(viewsObject, QStringLiteral("freeY"), -CoordinateLimit, CoordinateLimit,
                            views);
        v.gridImage = in.boolean(viewsObject, QStringLiteral("gridImage"), views);
        v.slowMotion = in.boolean(viewsObject, QStringLiteral("slowMotion"), views);
        v.transition = in.number(viewsObject, QStringLiteral("transition"), 0, 1, views);
    }

    if (!in.ok()) read = SceneRead{SceneState{}, in.error()};
    return read;
}

}  // namespace

SceneRead sceneFromJson(const QByteArray& bytes) {
    return sceneFromObject(parseVersionedJson(bytes, FormatName, SceneFormatVersion));
}

SceneRead readSceneFile(const QString& path) {
    SceneRead read = sceneFromObject(readVersionedJsonFile(path, FormatName, SceneFormatVersion));
    if (!read.error.isEmpty()) read.error = fileFault(path, read.error);
    return read;
}

QString writeSceneFile(const QString& path, const SceneState& scene) {
    const QString fault = writeJsonFile(path, sceneObject(scene));
    if (fault.isEmpty()) return fault;
    return QCoreApplication::translate("Orbilux",
                                       "Die Szene konnte nicht nach „%1“ geschrieben werden: %2.")
        .arg(QFileInfo(path).fileName(), fault);
}
