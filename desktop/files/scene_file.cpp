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

QJsonObject sceneObject(const Scene& scene) {
    return QJsonObject{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), SceneFormatVersion},
        {QStringLiteral("form"), FormWords[scene.polar ? 1 : 0]},
        {QStringLiteral("fields"), QJsonObject{{QStringLiteral("x"), QString::fromStdString(scene.xFormula)},
                                               {QStringLiteral("y"), QString::fromStdString(scene.yFormula)},
                                               {QStringLiteral("p"), QString::fromStdString(scene.p)},
                                               {QStringLiteral("from"), QString::fromStdString(scene.from)},
                                               {QStringLiteral("to"), QString::fromStdString(scene.to)},
                                               {QStringLiteral("centreX"), QString::fromStdString(scene.centreX)},
                                               {QStringLiteral("centreY"), QString::fromStdString(scene.centreY)},
                                               {QStringLiteral("radius"), QString::fromStdString(scene.radius)}}},
        {QStringLiteral("animation"),
         QJsonObject{{QStringLiteral("varies"), QString::fromStdString(animationModeNames().at(scene.animation))},
                     {QStringLiteral("increment"), scene.increment}}},
        {QStringLiteral("view"), QJsonObject{{QStringLiteral("zoom"), scene.zoom},
                                             {QStringLiteral("centreX"), scene.view.centreX},
                                             {QStringLiteral("centreY"), scene.view.centreY},
                                             {QStringLiteral("grid"), scene.grid},
                                             {QStringLiteral("fineGrid"), scene.fineGrid}}},
        {QStringLiteral("views"),
         QJsonObject{{QStringLiteral("pointPair"), scene.views.pointPair},
                     {QStringLiteral("freePoint"), scene.views.freePoint},
                     {QStringLiteral("point"), QString::fromStdString(scene.views.parameter)},
                     {QStringLiteral("freeX"), scene.views.freeX},
                     {QStringLiteral("freeY"), scene.views.freeY},
                     {QStringLiteral("gridImage"), scene.views.gridImage},
                     {QStringLiteral("slowMotion"), scene.views.slowMotion},
                     {QStringLiteral("transition"), scene.views.transition}}},
    };
}

}  // namespace

QByteArray sceneToJson(const Scene& scene) {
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
    Scene& scene = read.scene;
    scene.polar = in.choice(top, QStringLiteral("form"), FormWords) == 1;

    const QString fields = QStringLiteral("fields");
    const QJsonObject texts = in.object(top, fields);
    scene.xFormula = in.fieldText(texts, QStringLiteral("x"), fields).toStdString();
    scene.yFormula = in.fieldText(texts, QStringLiteral("y"), fields).toStdString();
    scene.p = in.fieldText(texts, QStringLiteral("p"), fields).toStdString();
    scene.from = in.fieldText(texts, QStringLiteral("from"), fields).toStdString();
    scene.to = in.fieldText(texts, QStringLiteral("to"), fields).toStdString();
    scene.centreX = in.fieldText(texts, QStringLiteral("centreX"), fields).toStdString();
    scene.centreY = in.fieldText(texts, QStringLiteral("centreY"), fields).toStdString();
    scene.radius = in.fieldText(texts, QStringLiteral("radius"), fields).toStdString();

    const QString animation = QStringLiteral("animation");
    const QJsonObject animationObject = in.object(top, animation);
    QStringList modeNames;
    for (const std::string& name : animationModeNames()) modeNames << QString::fromStdString(name);
    scene.animation = static_cast<AnimationChoice>(
        in.choice(animationObject, QStringLiteral("varies"), modeNames, animation));
    scene.increment = in.number(animationObject, QStringLiteral("increment"), -1, 1, animation);

    const QString view = QStringLiteral("view");
    const QJsonObject viewObject = in.object(top, view);
    scene.zoom = in.number(viewObject, QStringLiteral("zoom"), ZoomLow, ZoomHigh, view);
    scene.grid = in.boolean(viewObject, QStringLiteral("grid"), view);
    scene.fineGrid = in.boolean(viewObject, QStringLiteral("fineGrid"), view);
    // Panning came later too: a file without the view's centre shows the origin in the middle.
    for (auto [key, centre] : {std::pair{QStringLiteral("centreX"), &scene.view.centreX},
                               std::pair{QStringLiteral("centreY"), &scene.view.centreY}}) {
        if (viewObject.contains(key))
            *centre = in.number(viewObject, key, -CoordinateLimit, CoordinateLimit, view);
    }

    // The teaching views came later than the rest: a file without them shows them off.
    if (const QString views = QStringLiteral("views"); top.contains(views)) {
        const QJsonObject viewsObject = in.object(top, views);
        TeachingViews& v = scene.views;
        v.pointPair = in.boolean(viewsObject, QStringLiteral("pointPair"), views);
        v.freePoint = in.boolean(viewsObject, QStringLiteral("freePoint"), views);
        v.parameter = in.fieldText(viewsObject, QStringLiteral("point"), views).toStdString();
        v.freeX = in.number(viewsObject, QStringLiteral("freeX"), -CoordinateLimit, CoordinateLimit,
                            views);
        v.freeY = in.number(viewsObject, QStringLiteral("freeY"), -CoordinateLimit, CoordinateLimit,
                            views);
        v.gridImage = in.boolean(viewsObject, QStringLiteral("gridImage"), views);
        v.slowMotion = in.boolean(viewsObject, QStringLiteral("slowMotion"), views);
        v.transition = in.number(viewsObject, QStringLiteral("transition"), 0, 1, views);
    }

    if (!in.ok()) read = SceneRead{Scene{}, in.error()};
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

QString writeSceneFile(const QString& path, const Scene& scene) {
    const QString fault = writeJsonFile(path, sceneObject(scene));
    if (fault.isEmpty()) return fault;
    return QCoreApplication::translate("Orbilux",
                                       "Die Szene konnte nicht nach „%1“ geschrieben werden: %2.")
        .arg(QFileInfo(path).fileName(), fault);
}
