// Saving the picture as PNG and SVG, and copying it to the clipboard.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

// The PNG is written at the on-screen size, read back and converted to RGB32, so its pixels
// compare with form->picture() whatever format the loader chose.
TEST_F(WindowTest, PngHoldsThePictureOnTheScreen) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bild.png");
    ASSERT_TRUE(form->savePicture(file, 784, 682));
    const QImage saved(file);
    ASSERT_EQ(saved.size(), QSize(784, 682));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form->picture());
}

TEST_F(WindowTest, SvgDrawsTheSamePictureAsVectors) {
    QTemporaryDir dir;
    // The upper-case suffix must still give SVG, since the file is then read as SVG text.
    const QString file = dir.filePath("bild.SVG");
    ASSERT_TRUE(form->savePicture(file, 784, 682));
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The viewBox must match the requested 784 by 682. The three colours are the drawing's blue,
    // red and green in SVG hex form.
    EXPECT_TRUE(text.contains("viewBox=\"0 0 784 682\""));
    for (const char* colour : {"#0000ff", "#ff0000", "#008000"}) {
        SCOPED_TRACE(colour);
        EXPECT_TRUE(text.contains(colour));
    }
    EXPECT_TRUE(text.contains("SIN(K+P)")) << "the legend is text, not pixels";
}

// An export at 200 by 100 must leave the pixel width, the x origin and the y scale of Viewport as
// they were before the save.
TEST_F(WindowTest, SavingAnotherSizeKeepsTheScreensMapping) {
    const ViewportState before = Viewport;
    QTemporaryDir dir;
    ASSERT_TRUE(form->savePicture(dir.filePath("klein.png"), 200, 100));
    EXPECT_EQ(QImage(dir.filePath("klein.png")).size(), QSize(200, 100));
    EXPECT_EQ(Viewport.pixelWidth, before.pixelWidth);
    EXPECT_EQ(Viewport.originX, before.originX);
    EXPECT_EQ(Viewport.scaleY, before.scaleY);
}

TEST_F(WindowTest, SavingFailsWhereNothingCanBeWritten) {
    const struct {
        const char* file;
        int width;
        int height;
    } cases[] = {{"/nonexistent-directory/bild.png", 784, 682},
                 {"/nonexistent-directory/bild.svg", 784, 682},
                 {"bild.png", 0, 682}};
    // The cases are a missing directory for each format and a width of 0. The last check after the
    // loop shows that the zero width leaves no bild.png in the working directory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(form->savePicture(c.file, c.width, c.height));
    }
    EXPECT_FALSE(QFile::exists("bild.png"));
}

TEST_F(WindowTest, CtrlCPutsThePictureOnTheClipboard) {
    // The clipboard is cleared first, so an image left there earlier cannot pass the comparison.
    QApplication::clipboard()->clear();
    form->paintbox1->setFocus();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              form->picture());
}

TEST_F(WindowTest, CtrlEAsksForThePictureFileWhereverTheFocusIs) {
    // The dialog is not opened: the test counts the menu entry's triggers instead.
    QObject::disconnect(form->ActionSavePicture, &QAction::triggered, nullptr, nullptr);
    int asked = 0;
    QObject::connect(form->ActionSavePicture, &QAction::triggered, [&asked] { ++asked; });
    form->activateWindow();
    // The places cover line edits, the library search and the picture. Ctrl+E must trigger the
    // entry exactly once from each.
    const QList<QWidget*> places{form->Edit1, form->EditP, form->EditA, form->E22,
                                 form->LibrarySearch, form->paintbox1};
    for (QWidget* place : places) {
        SCOPED_TRACE(place->objectName().toStdString() + " " +
                     place->metaObject()->className());
        place->setFocus();
        // Counting from the value before each key makes each place add exactly one trigger, no
        // more and no fewer.
        const int before = asked;
        QTest::keyClick(place, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(asked, before + 1);
    }
}

}  // namespace
