// The export command line: options, their errors, and the files it writes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <string>
#include <vector>

#include "app/command_options.h"
#include "app/scene.h"
#include "command_run.h"
#include "desktop/cli/command_line.h"
#include "desktop/window/scene_state.h"
#include "ugraph/grid_switches.h"
#include "ugraph/tf_graph.h"
#include "window_fixture.h"

namespace {

TEST(CommandLine, BadOptionsAndValuesWriteNothingAndExitWithTwo) {
    QTemporaryDir dir;
    const QString png = dir.filePath("bild.png");
    // Each pair is the arguments and the expected error text, and the directory must stay empty;
    // some texts, such as the one for --polar-formula, are only the start of a message. Refusals
    // cover a stray word taken as an unknown option, sizes of zero or 9000 pixels, expressions
    // with no valid value ('1/0', 'LN(0)', 'SQRT(-1)', an empty string), a non-positive radius or
    // zoom, a --free-point with one or three values, and morph values on either side of 0 to 1.
    expectRefused(
        {
            {{"--export", png, "--frobnicate", "1"}, "unbekannte Option „--frobnicate“"},
            {{"--export", png, "extra"}, "unbekannte Option „extra“"},
            {{"--p", "2"}, "--export DATEI fehlt"},
            {{"--export", dir.filePath("bild.jpg")},
             "--export: die Datei muss auf .png, .svg, .pdf oder .gif enden"},
            {{"--export"}, "--export braucht einen Wert"},
            {{"--export", png, "--size", "0x10"}, "--size: erwartet BREITExHÖHE"},
            {{"--export", png, "--size", "9000x10"}, "--size: erwartet BREITExHÖHE"},
            {{"--export", png, "--size", "big"}, "--size: erwartet BREITExHÖHE"},
            {{"--export", png, "--grid", "yes"}, "--grid: erwartet on oder off, nicht „yes“"},
            {{"--export", png, "--fine-grid=1"}, "--fine-grid: erwartet on oder off"},
            {{"--export", png, "--p", "abc"}, "--p: „abc“ ist kein gültiger Wert"},
            {{"--export", png, "--from", ")"}, "--from: „)“ ist kein gültiger Wert"},
            {{"--export", png, "--to", "1/0"}, "--to: „1/0“ ist kein gültiger Wert"},
            {{"--export", png, "--centre-x", "(*"}, "--centre-x: „(*“ ist kein gültiger Wert"},
            {{"--export", png, "--centre-y", ""}, "--centre-y: „“ ist kein gültiger Wert"},
            {{"--export", png, "--radius", "-3"}, "--radius: der Radius muss größer als 0 sein"},
            {{"--export", png, "--zoom", "0"}, "--zoom: erwartet einen Faktor größer als 0"},
            {{"--export", png, "--polar-formula", "W", "--x-formula", "K"},
             "--polar-formula lässt sich nicht"},
            {{"--export", png, "--curve", "Keine solche Kurve"},
             "--curve: keine Kurve „Keine solche Kurve“"},
            {{"--export", png, "--point", "SQRT(-1)"},
             "--point: „SQRT(-1)“ ist kein gültiger Wert"},
            {{"--export", png, "--free-point", "1"}, "--free-point: erwartet zwei Werte X Y"},
            {{"--export", png, "--free-point=1 2 3"}, "--free-point: erwartet zwei Werte X Y"},
            {{"--export", png, "--free-point", "1", "LN(0)"},
             "--free-point: „LN(0)“ ist kein gültiger Wert"},
            {{"--export", png, "--point", "1", "--free-point", "1", "2"},
             "--point lässt sich nicht mit --free-point verbinden"},
            {{"--export", png, "--inverted-grid", "ja"}, "--inverted-grid: erwartet on oder off"},
            {{"--export", png, "--morph", "1,5"}, "--morph: erwartet einen Wert von 0 bis 1"},
            {{"--export", png, "--morph", "-0.01"}, "--morph: erwartet einen Wert von 0 bis 1"},
            {{"--export", png, "--morph", "abc"}, "--morph: erwartet einen Wert von 0 bis 1"},
        },
        QDir(dir.path()));
}

TEST(CommandLine, HelpExplainsEveryOptionInGerman) {
    const CommandRun run = runWith({"--help"});
    // Help counts as success: exit 0 with nothing on the error stream.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_TRUE(run.out.startsWith("Aufruf: orbilux"));
    // '--p ' carries a space so that '--polar-formula' or '--point' cannot satisfy it;
    // 'Rückgabewert' requires the help to mention the return value as well.
    for (const char* option :
         {"--export", "--x-formula",  "--y-formula",     "--polar-formula", "--p ",
          "--from",   "--to",         "--centre-x",      "--centre-y",      "--radius",
          "--zoom",   "--size",       "--grid",          "--fine-grid",     "--curve",
          "--point",  "--free-point", "--inverted-grid", "--morph",         "Rückgabewert"}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(option)));
    }
}

TEST(CommandLine, WritesPngAndSvgOfTheGivenSize) {
    QTemporaryDir dir;
    // The second case shows that '--size=', a capital X and an upper-case .PNG extension are all
    // accepted. The SVG case's size is never checked, only that the file contains an svg element.
    const struct {
        QStringList arguments;
        const char* file;
        QSize size;
    } cases[] = {{{"--size", "320x200"}, "klein.png", {320, 200}},
                 {{"--size=100X300", "--grid", "off"}, "hoch.PNG", {100, 300}},
                 {{"--polar-formula", "1+cos(w)", "--radius", "1"}, "kardioide.svg", {784, 682}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = dir.filePath(c.file);
        const CommandRun run = runWith(QStringList{"--export", file} + c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_TRUE(QFile::exists(file));
        if (QString(c.file).endsWith(".svg")) {
            QFile svg(file);
            ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
            EXPECT_TRUE(svg.readAll().contains("<svg"));
        } else {
            EXPECT_EQ(QImage(file).size(), c.size);
        }
    }
}

TEST(CommandLine, UnwritableFileExitsWithOne) {
    // A file that cannot be written exits with 1, unlike the 2 of refused options.
    const CommandRun run = runWith({"--export", "/nonexistent-directory/bild.png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("konnte nicht geschrieben werden"));
}

TEST_F(WindowTest, ExportWithoutOptionsIsTheStartPicture) {
    QTemporaryDir dir;
    const QString file = dir.filePath("start.png");
    // Taken before the run. The export with no options must reproduce what the fixture's window
    // shows at start, compared in RGB32 since the file may load in another format.
    const QImage onScreen = form->picture();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ASSERT_EQ(runCommandLine({"--export", file}, outStream, errStream), 0);
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), onScreen);
}

TEST_F(WindowTest, ExportIsThePictureTheWindowShowsOfTheSameScene) {
    // Three scenes; each is set up in the window from the same parsed options and then exported by
    // a command line run in this process.
    const std::vector<std::string> cases[] = {
        {"--curve", "Archimedische Spirale", "--from", "0", "--to", "6*PI"},
        {"--polar-formula", "exp(w/4)", "--radius", "1"},
        // No teaching view: its panel below the picture makes the window's picture lower.
        {"--x-formula", "cos(k)", "--p", "2,5", "--zoom", "1,1", "--grid", "off", "--fine-grid",
         "on"},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("bild.png");
    for (const auto& options : cases) {
        SCOPED_TRACE(options.front());
        // The window and the command line run get the same arguments, the file name included.
        std::vector<std::string> arguments{"--export", file.toStdString()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ParsedCommandLine parsed = parseCommandLine(arguments);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        Scene scene;
        // An empty result means the request was applied without error.
        ASSERT_TRUE(applyExportRequest(scene, parsed.request).empty());
        // The legends' places, as the program's engine object sets them (a command line run
        // in this process leaves them as its own engine object set them).
        const TFGraph legends;
        // The window takes the scene and its teaching views, then PB5P runs before its picture is
        // taken, as windowFrames does in the export test.
        applyScene(*form, scene, ScreenSwitches::Apply);
        form->setTeachingViews(scene.views);
        form->PB5P();
        const QImage onScreen = form->picture();
        QStringList qArguments;
        for (const std::string& argument : arguments)
            qArguments << QString::fromStdString(argument);
        // The same argument list, converted to Qt strings, goes through the whole command line.
        ASSERT_EQ(runWith(qArguments).exitCode, 0);
        // Every case writes the same file name and is compared with the window picture taken for
        // that case.
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), onScreen);
    }
}

}  // namespace
