// The plane behind the curves in the window and on the command line: off at start, switched
// in "Ansicht" → "Ebene", a picture file put on the plane, and files that give no picture
// refused with a German message that changes nothing.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/plane_pictures.h"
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
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"not a picture", fileWith("brief.png", "Liebe Klasse 9b, ...")},
        {"truncated", fileWith("halb.png", png.left(png.size() / 2))},
        {"missing", folder.filePath("fehlt.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.warnings.clear();
        dialogs.files.push_back(c.path);
        form->ActionPlaneFile->trigger();
        ASSERT_EQ(dialogs.warnings.size(), 1);
        EXPECT_TRUE(dialogs.warnings[0].contains("enthält kein lesbares Bild"))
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
    expectRefused({{{"--export", QDir(refused.path()).filePath("x.png"), "--plane", bad},
                    "--plane: Die Datei „brief.png“ enthält kein lesbares Bild"}},
                  QDir(refused.path()));
}

}  // namespace
