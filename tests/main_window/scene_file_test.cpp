// Scene files on disk (their bytes: tests/app/scene_file_test.cpp): what is written reads back
// as the same scene, and a fault names the file.
#include <QFile>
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

TEST(SceneFile, FileMessagesNameTheFile) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("Unterricht 3.orbilux"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": ");
    file.close();
    EXPECT_TRUE(readSceneFile(broken).error.starts_with(
        "Die Datei „Unterricht 3.orbilux“ kann nicht gelesen werden: sie bricht"));
    EXPECT_NE(readSceneFile(dir.filePath(QStringLiteral("fehlt.orbilux"))).error.find("„fehlt.orbilux“"),
              std::string::npos);

    const QString written = dir.filePath(QStringLiteral("gut.orbilux"));
    ASSERT_TRUE(writeSceneFile(written, unusualScene()).isEmpty());
    EXPECT_EQ(readSceneFile(written).scene, unusualScene());
    EXPECT_TRUE(writeSceneFile(dir.filePath(QStringLiteral("kein/Ordner.orbilux")), {})
                    .contains(QStringLiteral("„Ordner.orbilux“")));
}

}  // namespace
