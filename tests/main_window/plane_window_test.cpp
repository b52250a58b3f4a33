// The plane behind the curves in the window and on the command line: off at start, switched
// in "Ansicht" → "Ebene", a picture file put on the plane, and files that give no picture
// refused with a German message that changes nothing.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include "app/plane_pictures.h"
#include "app/scene_file.h"
#include "desktop/window/scene_state.h"
#include "command_run.h"
#include "scene_fixture.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

class PlaneWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dialogs.install(*form);
    }

    // A file in the test's folder with these bytes.
    QString fileWith(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A picture of 40 by 20 pixels, all of one colour, as a PNG file.
    QString pngFile(const QString& name) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 200));
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // The start of a PNG file whose header says width × height: signature, IHDR chunk and the
    // start of the pixels.
    static QByteArray pngHeader(quint32 width, quint32 height) {
        QByteArray chunk("IHDR");
        for (quint32 value : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) chunk += char(value >> shift & 0xFF);
        chunk += QByteArray("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
        const auto crc = static_cast<quint32>(
            crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), chunk.size()));
        QByteArray file("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
        file += chunk;
        for (int shift = 24; shift >= 0; shift -= 8) file += char(crc >> shift & 0xFF);
        // The first data chunk's start: the header is read up to it.
        file += QByteArray("\x00\x00\x10\x00IDAT", 8);
        return file;
    }

    bool jobHas(const char* command) const {
        for (const std::string& item : PlotJob.items())
            if (item == command) return true;
        return false;
    }

    DialogScript dialogs;
    QTemporaryDir folder;
};

TEST_F(PlaneWindowTest, EverythingIsOffAtStart) {
    EXPECT_EQ(form->Plane, PlaneView{});
    EXPECT_FALSE(form->FineImage);
    EXPECT_TRUE(form->ActionPlaneNone->isChecked());
    EXPECT_FALSE(form->ActionPlaneImage->isChecked());
    EXPECT_FALSE(form->ActionFineImage->isChecked());
    EXPECT_FALSE(form->ActionPlacePicture->isEnabled());
    EXPECT_TRUE(jobHas("#i"));
}

// Switched from the menu: the scene holds it, the marks show it, the picture shows the
// checkerboard's image (a point whose image lies inside the square (0, 1)–(1, 2)).
TEST_F(PlaneWindowTest, MenuSwitchesThePlaneItsImageAndTheFineImage) {
    // (5.5, 4.5) has the image (5.5, 4.5) · 4 / 50.5 = (0.44, 0.36): the square (0, 0), even.
    // No curve, grid line or text lies there.
    const int column = toPixelX(5.5), row = toPixelY(4.5);
    ASSERT_EQ(form->picture().pixel(column, row), qRgb(255, 255, 255));
    form->ActionCheckerboard->trigger();
    form->ActionPlaneImage->trigger();
    form->ActionFineImage->trigger();
    const Scene scene = gatherScene(*form);
    EXPECT_EQ(scene.plane.picture, PlanePicture::Checkerboard);
    EXPECT_TRUE(scene.plane.image);
    EXPECT_TRUE(scene.fineImage);
    EXPECT_TRUE(form->ActionCheckerboard->isChecked());
    EXPECT_TRUE(jobHas("#I"));
    EXPECT_EQ(form->picture().pixel(column, row), CheckerboardEven);

    form->ActionPlaneNone->trigger();
    form->ActionFineImage->trigger();
    EXPECT_EQ(gatherScene(*form).plane.picture, PlanePicture::None);
    EXPECT_TRUE(jobHas("#i"));
}

TEST_F(PlaneWindowTest, FilesThatGiveNoPictureChangeNothing) {
    form->ActionPolarGrid->trigger();
    const Scene before = gatherScene(*form);
    QByteArray png;
    {
        QFile file(pngFile("ganz.png"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }
    const char* unreadable = "enthält kein lesbares Bild";
    const struct {
        const char* what;
        QString path;
        const char* message;
    } cases[] = {
        {"not a picture", fileWith("brief.png", "Liebe Klasse 9b, ..."), unreadable},
        {"truncated", fileWith("halb.png", png.left(png.size() / 2)), unreadable},
        {"missing", folder.filePath("fehlt.png"), unreadable},
        // Refused from its header, before 1.6 GB of pixels are decoded.
        {"huge", fileWith("riesig.png", pngHeader(20000, 20000)),
         "riesig.png: Das Bild ist zu groß (20000 × 20000 Pixel)"},
        {"a file too large to carry", fileWith("gross.png", QByteArray(41 << 20, '\0')),
         "gross.png: Die Datei ist zu groß (41 MB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.warnings.clear();
        dialogs.files.push_back(c.path);
        form->ActionPlaneFile->trigger();
        ASSERT_EQ(dialogs.warnings.size(), 1);
        EXPECT_TRUE(dialogs.warnings[0].contains(QString::fromUtf8(c.message)))
            << dialogs.warnings[0].toStdString();
        EXPECT_EQ(gatherScene(*form), before);
        EXPECT_TRUE(form->ActionPolarGrid->isChecked());
        EXPECT_FALSE(form->ActionPlaneFile->isChecked());
    }
}

TEST_F(PlaneWindowTest, PictureFileLiesOnThePlaneAndCanBePlaced) {
    dialogs.files.push_back(pngFile("tafel.png"));
    form->ActionPlaneFile->trigger();
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(form->Plane.picture, PlanePicture::File);
    EXPECT_TRUE(form->ActionPlaneFile->isChecked());
    ASSERT_TRUE(form->ActionPlacePicture->isEnabled());
    // Eight units wide and four high, centred on the origin, a third of the way to white:
    // (-3.5, 1.5) lies on it, (-3.5, 3.5) above it, where no curve, grid line or text is.
    const int column = toPixelX(-3.5), row = toPixelY(3.5);
    QImage picture = form->picture();
    EXPECT_EQ(picture.pixel(toPixelX(-3.5), toPixelY(1.5)) & 0xFFFFFF, 0x5555DAu);
    EXPECT_EQ(picture.pixel(column, row), qRgb(255, 255, 255));

    // Moved up by two and a half units: now it covers that point too.
    dialogs.texts.push_back("0 2,5 8");
    form->ActionPlacePicture->trigger();
    EXPECT_EQ(dialogs.offered.value(0), "0 0 8");
    EXPECT_EQ(form->picture().pixel(column, row) & 0xFFFFFF, 0x5555DAu);
}

// A saved lesson keeps the loaded picture where the teacher placed it: opened again (here or
// on another computer, the file carries the picture's bytes), it shows the same picture.
TEST_F(PlaneWindowTest, SceneFilesKeepTheLoadedPictureWhereItWasPlaced) {
    dialogs.files.push_back(pngFile("tafel.png"));
    form->ActionPlaneFile->trigger();
    dialogs.texts.push_back("0 2,5 8");
    form->ActionPlacePicture->trigger();
    form->ActionPlaneImage->trigger();
    const Scene shown = gatherScene(*form);
    const QImage before = form->picture();
    const QString lesson = folder.filePath("stunde.orbilux");
    dialogs.files.push_back(lesson);
    ASSERT_TRUE(form->Document->saveAs());
    QFile::remove(folder.filePath("tafel.png"));

    form->Document->newScene();
    ASSERT_EQ(form->Plane, PlaneView{});
    ASSERT_TRUE(form->Document->openFile(lesson));
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(form->Plane.picture, PlanePicture::File);
    EXPECT_NE(form->Plane.file, nullptr);
    EXPECT_EQ(form->Plane.placement, shown.plane.placement);
    EXPECT_EQ(*form->Plane.encoded, *shown.plane.encoded);
    EXPECT_TRUE(form->ActionPlaneFile->isChecked());
    EXPECT_EQ(form->picture(), before);
}

// A lesson whose picture bytes give no picture is refused as a whole, and the window keeps
// what it showed; the decoders' own reports stay off standard error.
TEST_F(PlaneWindowTest, SceneWithAnUnreadablePictureChangesNothing) {
    dialogs.files.push_back(pngFile("tafel.png"));
    form->ActionPlaneFile->trigger();
    QByteArray png;
    {
        QFile file(folder.filePath("tafel.png"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }
    Scene damaged = gatherScene(*form);
    damaged.plane.encoded = std::make_shared<const std::string>(png.constData(), png.size() / 2);
    const QString lesson = folder.filePath("kaputt.orbilux");
    {
        QFile file(lesson);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(sceneToJson(damaged)));
    }
    form->ActionCheckerboard->trigger();
    const Scene before = gatherScene(*form);

    // Standard error into a file while the two pictures are decoded.
    const QString errors = folder.filePath("stderr.txt");
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    const int errorFile = ::open(errors.toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(errorFile, 0);
    ::dup2(errorFile, STDERR_FILENO);
    ::close(errorFile);
    dialogs.unsaved.push_back(UnsavedAnswer::Discard);
    const bool opened = form->Document->openFile(lesson);
    dialogs.files.push_back(fileWith("halb.png", png.left(png.size() / 2)));
    form->ActionPlaneFile->trigger();
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);

    EXPECT_FALSE(opened);
    ASSERT_EQ(dialogs.warnings.size(), 2);
    EXPECT_EQ(dialogs.warnings[0].toStdString(),
              "Die Datei „kaputt.orbilux“ kann nicht gelesen werden: das Bild der Ebene in ihr "
              "ist kein lesbares Bild.");
    EXPECT_EQ(gatherScene(*form), before);
    QFile written(errors);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), "");
}

TEST_F(PlaneWindowTest, CommandLineLoadsOrRefusesThePicture) {
    const QString png = pngFile("tafel.png");
    const QString bad = fileWith("brief.png", "kein Bild");
    QTemporaryDir out;
    const QString target = QDir(out.path()).filePath("ebene.png");
    const CommandRun taken = runWith(
        {"--export", target, "--plane", png, "--plane-image", "on", "--fine-image", "on"});
    EXPECT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_TRUE(QFile::exists(target));
    QTemporaryDir refused;
    QFile whole(png);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString truncated = fileWith("halb.png", whole.readAll().chopped(40));
    expectRefused({{{"--export", QDir(refused.path()).filePath("x.png"), "--plane", bad},
                    "--plane: Die Datei „brief.png“ enthält kein lesbares Bild"},
                   {{"--export", QDir(refused.path()).filePath("x.png"), "--plane", truncated},
                    "--plane: Die Datei „halb.png“ enthält kein lesbares Bild"}},
                  QDir(refused.path()));

    // A scene saved with the picture exports the same picture once the file is gone.
    const QString lesson = QDir(out.path()).filePath("stunde.orbilux");
    const CommandRun saved = runWith(
        {"--plane", png, "--plane-image", "on", "--fine-image", "on", "--save-scene", lesson});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    QFile::remove(png);
    const QString again = QDir(out.path()).filePath("wieder.png");
    const CommandRun reopened = runWith({"--export", again, "--scene", lesson});
    ASSERT_EQ(reopened.exitCode, 0) << reopened.err.toStdString();
    EXPECT_EQ(QImage(again), QImage(target));
}

}  // namespace
