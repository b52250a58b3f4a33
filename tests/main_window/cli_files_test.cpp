// The command line's PDF and animation files, the curve list, the forgiving curve names and the
// version; bad options write nothing and exit with 2.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "command_run.h"
#include "app/command_options.h"
#include "pdf_page_reader.h"

namespace {

TEST(CommandLineFiles, BadCombinationsAndValuesWriteNothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("seite.pdf");
    const QString gif = dir.filePath("film.gif");
    const QString series = dir.filePath("bild-%03d.png");
    // Refused cases: --scale-cm of zero, negative, 1e9 or not a number; PDF-only options on PNG or
    // SVG; --frames outside 1 to 10000 or not whole; a --delay below 10; an unknown animation;
    // --animate without --frames; a GIF without --animate, where only the opening quote mark of
    // the message is checked; frame options without --animate; --delay on a PNG series; a series
    // name without a number; and an unknown curve name.
    expectRefused(
        {
            {{"--export", pdf, "--scale-cm", "0"}, "--scale-cm: erwartet die Länge einer Einheit"},
            {{"--export", pdf, "--scale-cm", "-2"}, "--scale-cm: erwartet die Länge einer Einheit"},
            {{"--export", pdf, "--scale-cm", "1e9"},
             "--scale-cm: erwartet die Länge einer Einheit"},
            {{"--export", pdf, "--scale-cm", "zwei"},
             "--scale-cm: erwartet die Länge einer Einheit"},
            {{"--export", pdf, "--paper", "a3"}, "--paper: erwartet a4 oder a4-landscape"},
            {{"--export", dir.filePath("b.png"), "--bw"},
             "--scale-cm, --paper und --bw gelten nur"},
            {{"--export", dir.filePath("b.svg"), "--scale-cm", "2"},
             "--scale-cm, --paper und --bw"},
            {{"--export", gif, "--animate", "parameter", "--frames", "0"},
             "--frames: erwartet eine ganze Zahl von 1 bis 10000"},
            {{"--export", gif, "--animate", "parameter", "--frames", "100000"},
             "--frames: erwartet eine ganze Zahl von 1 bis 10000"},
            {{"--export", gif, "--animate", "parameter", "--frames", "2.5"}, "--frames: erwartet"},
            {{"--export", gif, "--animate", "parameter", "--frames", "5", "--delay", "5"},
             "--delay: erwartet eine ganze Zahl von 10 bis 655350"},
            {{"--export", gif, "--animate", "wirbel", "--frames", "5"},
             "--animate: erwartet parameter|radius|centre-x|centre-y"},
            {{"--export", gif, "--animate", "radius"}, "--animate braucht --frames N"},
            {{"--export", gif}, "„"},
            {{"--export", series, "--frames", "3"},
             "--frames und --delay gelten nur mit --animate"},
            {{"--export", series, "--animate", "radius", "--frames", "3", "--delay", "40"},
             "--delay gilt nur für eine GIF-Datei"},
            {{"--export", dir.filePath("bild.png"), "--animate", "radius", "--frames", "3"},
             "--export: der Name einer PNG-Reihe braucht genau eine Nummer"},
            {{"--export", pdf, "--curve", "kardiod"}, "--curve: keine Kurve „kardiod“"},
        },
        QDir(dir.path()));
}

TEST(CommandLineFiles, WritesPdfOnTheChosenPaper) {
    QTemporaryDir dir;
    const struct {
        QStringList options;
        QSizeF paper;
        bool clippedNote;
    } cases[] = {{{}, {595, 842}, false},
                 {{"--paper", "a4-landscape", "--bw", "--scale-cm", "1,5"}, {842, 595}, false},
                 {{"--scale-cm=5"}, {595, 842}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString file = dir.filePath("seite.pdf");
        const CommandRun run = runWith(QStringList{"--export", file} + c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The note is expected only in the 5 cm case.
        EXPECT_EQ(run.err.contains("größer als die Seite"), c.clippedNote);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const PdfPage page = readPdfPage(written.readAll());
        EXPECT_NEAR(page.mediaBox.width(), c.paper.width(), 1);
        EXPECT_NEAR(page.mediaBox.height(), c.paper.height(), 1);
    }
}

TEST(CommandLineFiles, WritesAnimationsOfTheGivenSizeFramesAndDelay) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("radius.gif");
    const CommandRun run = runWith({"--export", gif, "--animate", "radius", "--frames", "4",
                                    "--delay", "300", "--size", "200x150"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The GIF must have the size, the four frames and the delay of 300 asked for; the delay is
    // read after the first frame.
    QImageReader reader(gif, "gif");
    EXPECT_EQ(reader.size(), QSize(200, 150));
    EXPECT_EQ(reader.imageCount(), 4);
    ASSERT_FALSE(reader.read().isNull());
    EXPECT_EQ(reader.nextImageDelay(), 300);

    const CommandRun series =
        runWith({"--export", dir.filePath("m-%d.png"), "--animate", "centre-x", "--frames=2"});
    ASSERT_EQ(series.exitCode, 0) << series.err.toStdString();
    // No --size was given, and the frame is expected at 784 by 682.
    EXPECT_EQ(QImage(dir.filePath("m-2.png")).size(), QSize(784, 682));
    // --frames=2 writes m-1.png and m-2.png and nothing beyond them.
    EXPECT_FALSE(QFile::exists(dir.filePath("m-3.png")));

    const CommandRun unwritable = runWith(
        {"--export", dir.filePath("fehlt/a.gif"), "--animate", "parameter", "--frames", "2"});
    // An animation into a missing directory fails like a single picture: exit 1 with the same
    // message.
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("konnte nicht geschrieben werden"));
}

TEST(CommandLineFiles, ListsTheCurveNamesOneALine) {
    const CommandRun run = runWith({"--list-curves"});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList names = run.out.split('\n', Qt::SkipEmptyParts);
    // Exactly 203 names, one per line. The umlaut name is built from UTF-8 so the comparison sees
    // the same characters as the program's output.
    EXPECT_EQ(names.size(), 203);
    EXPECT_EQ(names.first(), "Abdank-Abakanowicz-Quadratrix");
    EXPECT_TRUE(names.contains(QString::fromUtf8("Ährenkurve")));
    EXPECT_TRUE(names.contains("Kardioide"));
}

TEST(CommandLineFiles, VersionIsOneLine) {
    const CommandRun run = runWith({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // The output is exactly 'orbilux ', the version and a newline. The next check keeps this from
    // passing with an empty version.
    EXPECT_EQ(run.out, QString::fromStdString("orbilux " + programVersion() + "\n"));
    EXPECT_FALSE(programVersion().empty());
}

}  // namespace
