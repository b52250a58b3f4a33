// Scenes on the command line: --save-scene writes what the options describe, and --export
// --scene draws it as --export with the same options does.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include "fktint/interpreter_state.h"
#include "desktop/cli/command_line.h"
#include "app/scene_file.h"
#include "desktop/files/scene_file.h"
#include "ugraph/engine_state.h"

namespace {

// Runs the command line with its output and errors captured into strings, then resets the
// interpreter and plot engine state so the next call starts as a fresh process would. The standard
// output is dropped, and the standard error is handed back only when `errors` is given.
int run(const QStringList& arguments, QString* errors = nullptr) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCommandLine(arguments, outStream, errStream);
    // Without these resets, formulas or settings left by one run would still be there in the next
    // run in the same test binary.
    resetInterpreterState();
    resetPlotEngineState();
    if (errors) *errors = err;
    return code;
}

TEST(CommandLineScene, SavedSceneExportsAsTheSameOptionsDo) {
    QTemporaryDir dir;
    // The empty set checks the default scene. Numbers are written with a decimal comma, as the
    // window's fields take them.
    const QStringList optionSets[] = {
        {},
        {"--x-formula", "cos(3*k)", "--y-formula", "sin(2*k)", "--p", "2,5", "--zoom", "0,8"},
        {"--polar-formula", "1+cos(w)", "--radius", "1", "--centre-x", "-0,5", "--grid", "off"},
        {"--curve", "Archimedische Spirale", "--from", "0", "--to", "6*PI", "--fine-grid", "on"},
    };
    for (const QStringList& options : optionSets) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const QString scene = dir.filePath("szene.orbilux");
        const QString direct = dir.filePath("direkt.png");
        const QString viaScene = dir.filePath("szene.png");
        // Each option set is run three ways: saved as a scene, exported directly, and exported
        // from the saved scene. The last two must give the same picture pixel for pixel.
        ASSERT_EQ(run(QStringList{"--save-scene", scene} + options), 0);
        ASSERT_EQ(run(QStringList{"--export", direct} + options), 0);
        ASSERT_EQ(run({"--export", viaScene, "--scene", scene}), 0);
        EXPECT_EQ(QImage(viaScene), QImage(direct));
        // Two pictures that both failed to load would also compare equal, so the direct picture
        // must not be null.
        EXPECT_FALSE(QImage(direct).isNull());
    }
}

TEST(CommandLineScene, OptionsChangeWhatTheSceneHolds) {
    QTemporaryDir dir;
    const QString scene = dir.filePath("a.orbilux");
    const QString changed = dir.filePath("b.orbilux");
    // The saved scene holds p 3 and radius 1,5. The second run loads it, overrides only the radius
    // and saves the result, so p must come back as 3 and the radius as 2,5.
    ASSERT_EQ(run({"--save-scene", scene, "--p", "3", "--radius", "1,5"}), 0);
    ASSERT_EQ(run({"--scene", scene, "--radius", "2,5", "--save-scene", changed}), 0);
    const SceneRead read = readSceneFile(changed);
    EXPECT_EQ(read.scene.p, "3");
    EXPECT_EQ(read.scene.radius, "2,5");
}

TEST(CommandLineScene, BadSceneFilesAndNamesAreRefused) {
    QTemporaryDir dir;
    const QString broken = dir.filePath("kaputt.orbilux");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"orbilux-szene\", \"version\": 99}");
    file.close();
    QString err;
    // A scene file with version 99 is refused with exit code 2. The message names the file by its
    // bare name inside the quotes, not by its full path.
    EXPECT_EQ(run({"--export", dir.filePath("x.png"), "--scene", broken}, &err), 2);
    EXPECT_TRUE(
        err.contains("--scene: Die Datei „kaputt.orbilux“ kann nicht gelesen werden: "
                     "sie stammt aus einer neueren Version"))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
    EXPECT_EQ(run({"--save-scene", dir.filePath("szene.json")}, &err), 2);
    EXPECT_TRUE(err.contains("--save-scene: die Szene muss auf .orbilux enden"));
    // The folder does not exist, so the write fails. This gives exit code 1 rather than the 2 of a
    // refused command.
    EXPECT_EQ(run({"--save-scene", "/kein-solcher-ordner/a.orbilux"}, &err), 1);
    EXPECT_TRUE(err.contains("„a.orbilux“"));
}

// A scene whose circle has a radius not above 0 is refused, as --radius 0 is; a range of one
// point is drawn but named on standard error.
TEST(CommandLineScene, ASceneWithoutACircleIsRefusedAndARangeOfOnePointNamed) {
    QTemporaryDir dir;
    const QString scene = dir.filePath("ohne-kreis.orbilux");
    // The scene is a default Scene with only the radius changed, and it is written through
    // sceneToJson. The file is therefore valid apart from the radius, so the radius check alone
    // must refuse it.
    Scene withoutCircle;
    withoutCircle.radius = "-3";
    QFile file(scene);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(sceneToJson(withoutCircle)));
    file.close();
    QString err;
    EXPECT_EQ(run({"--export", dir.filePath("x.png"), "--scene", scene}, &err), 2);
    EXPECT_TRUE(
        err.contains("--scene: Die Datei „ohne-kreis.orbilux“ kann nicht gelesen werden: "
                     "der Radius „-3“ ist nicht größer als 0."))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));

    // A range running from 3 down to -3 is not refused: the exit code is 0 and y.png is written. A
    // note still goes to standard error.
    EXPECT_EQ(run({"--export", dir.filePath("y.png"), "--from", "3", "--to", "-3"}, &err), 0);
    EXPECT_TRUE(err.contains("orbilux: von: „3“ ist größer als bis, gezeichnet wird nur ein Punkt"))
        << err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("y.png")));
}

}  // namespace
