// The program started from a shell without a desktop session: what it prints is its own. Qt's
// start warns about a missing runtime folder unless the program brings one of its own, on the
// command line and in the window alike.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CommandLineStart, NothingButTheProgramsOwnWordsWithoutARuntimeFolder) {
    QTemporaryDir dir;
    QTemporaryDir temporary;  // the run's TMPDIR: whatever it makes there must be gone after
    ASSERT_TRUE(dir.isValid() && temporary.isValid());
    const struct {
        const char* name;
        QStringList arguments;
        QString writes;  // the file the run must leave, or empty
    } cases[] = {
        {"help", {"--help"}, {}},
        {"picture", {"--export", dir.filePath("bild.png"), "--size", "120x80"}, "bild.png"},
        {"pdf", {"--export", dir.filePath("blatt.pdf")}, "blatt.pdf"},
    };
    for (const bool emptyValue : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (emptyValue ? ", XDG_RUNTIME_DIR empty" : ""));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            if (emptyValue) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
            // What a shell on a server has: no display, no platform chosen.
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            environment.insert(QStringLiteral("TMPDIR"), temporary.path());
            QProcess program;
            program.setProcessEnvironment(environment);
            program.setWorkingDirectory(dir.path());
            program.start(QStringLiteral(ORBILUX_PROGRAM), c.arguments);
            ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
            EXPECT_EQ(program.readAllStandardError().toStdString(), "");
            if (c.writes.isEmpty())
                EXPECT_FALSE(program.readAllStandardOutput().isEmpty());
            else
                EXPECT_TRUE(QFile::exists(dir.filePath(c.writes)));
            EXPECT_TRUE(QDir(temporary.path()).isEmpty());
        }
    }
}

TEST(WindowStart, NothingButTheProgramsOwnWordsWithoutARuntimeFolder) {
    QTemporaryDir config;     // the settings the window reads and writes
    QTemporaryDir temporary;  // the run's TMPDIR, where its runtime folder goes
    ASSERT_TRUE(config.isValid() && temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    // Each redraw writes a line of its own: the first says the window is up and has drawn.
    environment.insert(QStringLiteral("ORBILUX_REDRAW_LOG"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(ORBILUX_PROGRAM), QStringList());
    QByteArray printed;
    while (!printed.contains("redraw") && program.waitForReadyRead(60000))
        printed += program.readAllStandardError();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    printed += program.readAllStandardError();
    ASSERT_TRUE(printed.contains("redraw")) << printed.toStdString();
    for (const QByteArray& line : printed.split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.startsWith("redraw t=")) << line.toStdString();
        }
    }
}

}  // namespace
