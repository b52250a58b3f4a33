// Scene files as bytes: what is written reads back as the same scene, and every kind of bad
// file is refused with a German message that says what is wrong.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

#include "desktop/files/scene_file.h"

namespace {

Scene unusualScene() {
    Scene scene;
    scene.polar = true;
    scene.xFormula = "ÄÖ€·(" + std::string(32762, 'K');
    scene.yFormula = "„Anführung“ \\ \"quote\" é";
    scene.p = "2,5";
    scene.from = "-2*PI";
    scene.to = "";
    scene.centreX = "1,23456";
    scene.centreY = "-0,5";
    scene.radius = "SQRT(2)";
    scene.animation = AnimateCentreY;
    scene.increment = -0.37;
    scene.zoom = std::pow(1.1, -7);
    scene.view.centreX = 1.0 / 3;
    scene.view.centreY = -2.5e-7;
    scene.grid = false;
    scene.fineGrid = true;
    scene.views.pointPair = true;
    scene.views.freePoint = true;
    scene.views.parameter = "PI/3";
    scene.views.freeX = -1.25;
    scene.views.freeY = 1e-7;
    scene.views.gridImage = true;
    scene.views.slowMotion = true;
    scene.views.transition = 0.3;
    return scene;
}

QByteArray withValue(const char* key, const QJsonValue& value, const char* inner = nullptr) {
    QJsonObject top = QJsonDocument::fromJson(sceneToJson(Scene{})).object();
    if (inner == nullptr) {
        if (value.isUndefined())
            top.remove(QString::fromUtf8(key));
        else
            top[QString::fromUtf8(key)] = value;
    } else {
        QJsonObject object = top[QString::fromUtf8(key)].toObject();
        if (value.isUndefined())
            object.remove(QString::fromUtf8(inner));
        else
            object[QString::fromUtf8(inner)] = value;
        top[QString::fromUtf8(key)] = object;
    }
    return QJsonDocument(top).toJson();
}

TEST(SceneFile, WrittenSceneReadsBackUnchanged) {
    for (const Scene& scene : {Scene{}, unusualScene()}) {
        const SceneRead read = sceneFromJson(sceneToJson(scene));
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.scene, scene);
        EXPECT_EQ(read.scene.zoom, scene.zoom) << "the zoom factor comes back bit for bit";
    }
}

// Files written before the teaching views and the panning have neither: they read as off and
// as the origin in the middle.
TEST(SceneFile, UnknownKeysAreIgnoredAndLaterKeysMayBeMissing) {
    QJsonObject top = QJsonDocument::fromJson(sceneToJson(unusualScene())).object();
    top[QStringLiteral("later")] = QStringLiteral("added by a later version");
    QJsonObject view = top[QStringLiteral("view")].toObject();
    view[QStringLiteral("presentation")] = true;
    view.remove(QStringLiteral("centreX"));
    view.remove(QStringLiteral("centreY"));
    top[QStringLiteral("view")] = view;
    top.remove(QStringLiteral("views"));
    const SceneRead read = sceneFromJson(QJsonDocument(top).toJson());
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    Scene earlier = unusualScene();
    earlier.views = TeachingViews{};
    earlier.view.centreX = earlier.view.centreY = 0;
    EXPECT_EQ(read.scene, earlier);
}

TEST(SceneFile, BadContentIsRefusedWithWhatIsWrong) {
    const QByteArray good = sceneToJson(Scene{});
    const struct {
        const char* what;
        QByteArray bytes;
        const char* fault;
    } cases[] = {
        {"empty", "", "sie ist leer"},
        {"blanks only", " \n\t ", "sie ist leer"},
        {"cut off", good.left(good.size() / 2), "bricht mitten im Inhalt ab"},
        {"not JSON", "Kreis: SIN(K)", "kein gültiges JSON"},
        {"not UTF-8", "{\"format\": \"orbilux-szene\xe4\"}", "kein UTF-8-Text"},
        {"a list", "[1, 2]", "kein JSON-Objekt"},
        {"another format", withValue("format", QStringLiteral("orbilux-kurven")),
         "nicht das Format „orbilux-szene“"},
        {"no format", withValue("format", QJsonValue::Undefined), "nicht das Format"},
        {"newer version", withValue("version", 2),
         "neueren Version von Orbilux (Format-Version 2; dieses Programm kennt bis Version 1)"},
        {"version as text", withValue("version", QStringLiteral("1")), "Versionsnummer"},
        {"version 0", withValue("version", 0), "Versionsnummer"},
        {"version 1.5", withValue("version", 1.5), "Versionsnummer"},
        {"no fields", withValue("fields", QJsonValue::Undefined), "„fields“ fehlt"},
        {"fields a list", withValue("fields", QJsonArray{}), "„fields“ ist kein Objekt"},
        {"P missing", withValue("fields", QJsonValue::Undefined, "p"), "„fields.p“ fehlt"},
        {"P a number", withValue("fields", 1, "p"), "„fields.p“ ist kein Text"},
        {"formula of 100000 characters",
         withValue("fields", QString(100000, QLatin1Char('K')), "x"),
         "„fields.x“ ist mit 100000 Zeichen länger"},
        {"line break in a field", withValue("fields", QStringLiteral("K\nK"), "y"),
         "„fields.y“ enthält einen Zeilenumbruch"},
        {"unknown form", withValue("form", QStringLiteral("kartesisch")), "„form“ ist keines"},
        {"unknown animation", withValue("animation", QStringLiteral("Farbe"), "varies"),
         "„animation.varies“ ist keines"},
        {"increment too large", withValue("animation", 2, "increment"),
         "„animation.increment“ ist keine Zahl von -1 bis 1"},
        {"zoom 0", withValue("view", 0, "zoom"), "„view.zoom“ ist keine Zahl"},
        {"zoom as text", withValue("view", QStringLiteral("1"), "zoom"), "„view.zoom“"},
        {"grid as number", withValue("view", 1, "grid"), "„view.grid“ ist nicht true oder false"},
        {"view centre beyond the mapping", withValue("view", 1e301, "centreX"), "„view.centreX“"},
        {"view centre as text", withValue("view", QStringLiteral("0"), "centreY"),
         "„view.centreY“ ist keine Zahl"},
        {"views a text", withValue("views", QStringLiteral("aus")), "„views“ ist kein Objekt"},
        {"s beyond 1", withValue("views", 1.5, "transition"), "„views.transition“"},
        {"point pair as text", withValue("views", QStringLiteral("an"), "pointPair"),
         "„views.pointPair“ ist nicht true oder false"},
        {"no point of A", withValue("views", QJsonValue::Undefined, "point"),
         "„views.point“ fehlt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneRead read = sceneFromJson(c.bytes);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.fault))) << read.error.toStdString();
        EXPECT_EQ(read.scene, Scene{}) << "nothing of a bad file is used";
    }
}

TEST(SceneFile, EveryCutOffFileIsRefused) {
    const QByteArray whole = sceneToJson(unusualScene());
    for (qsizetype length = 0; length < whole.size(); length += 97) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(sceneFromJson(whole.left(length)).error.isEmpty());
    }
}

TEST(SceneFile, FileMessagesNameTheFile) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("Unterricht 3.orbilux"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": ");
    file.close();
    EXPECT_TRUE(readSceneFile(broken).error.startsWith(
        QStringLiteral("Die Datei „Unterricht 3.orbilux“ kann nicht gelesen werden: sie bricht")));
    EXPECT_TRUE(readSceneFile(dir.filePath(QStringLiteral("fehlt.orbilux")))
                    .error.contains(QStringLiteral("„fehlt.orbilux“")));

    const QString written = dir.filePath(QStringLiteral("gut.orbilux"));
    ASSERT_TRUE(writeSceneFile(written, unusualScene()).isEmpty());
    EXPECT_EQ(readSceneFile(written).scene, unusualScene());
    EXPECT_TRUE(writeSceneFile(dir.filePath(QStringLiteral("kein/Ordner.orbilux")), {})
                    .contains(QStringLiteral("„Ordner.orbilux“")));
}

}  // namespace
