// Presentation mode, smooth lines and their remembered switches; panning, zooming about the
// mouse, the start view back; the picture's keys.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QSet>
#include <QTemporaryDir>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "desktop/cli/command_line.h"
#include "desktop/files/settings.h"
#include "desktop/window/scene_document.h"
#include "ugraph/drawing_style.h"
#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

// Sends a vertical wheel event of angleDelta (0, angle) straight to the widget; 120 is one
// standard notch.
void turnWheel(QWidget* widget, QPoint at, int angle, ulong milliseconds = 0) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The timestamp lets tests space notches at chosen milliseconds; it defaults to 0.
    event.setTimestamp(milliseconds);
    QApplication::sendEvent(widget, &event);
}

int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Antialiasing mixes colours: the classic picture has a handful (white, black, the curves'
// colours, the grids' greys), a smooth one hundreds.
bool hasBlendedPixels(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    // More than 20 distinct colours counts as blended.
    return colours.size() > 20;
}

// The starting View must equal a default ViewSettings, with both actions unchecked and the picture
// unblended.
TEST_F(WindowTest, StartViewIsTheClassicOne) {
    EXPECT_FALSE(form->View.presentation);
    EXPECT_FALSE(form->View.antialias);
    EXPECT_FALSE(form->ActionPresentation->isChecked());
    EXPECT_FALSE(form->ActionAntialias->isChecked());
    EXPECT_EQ(form->View, ViewSettings{});
    EXPECT_TRUE(isClassicStyle());
    EXPECT_FALSE(hasBlendedPixels(form->picture()));
}

TEST_F(WindowTest, PresentationWidensCurvesEnlargesTextsAndLeavesWithEsc) {
    const QImage classic = form->picture();
    const int blueBefore = countPixels(classic, qRgb(0, 0, 255));
    // F5 is sent to the form itself, not to a child widget.
    QTest::sendKeyEvent(QTest::Click, form.get(), Qt::Key_F5, QString(), Qt::NoModifier);
    EXPECT_TRUE(form->View.presentation);
    EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(form->ActionPresentation->isChecked());
    form->PB5P();
    const QImage shown = form->picture();
    EXPECT_TRUE(hasBlendedPixels(shown)) << "presentation lines are smooth";
    // Three pixels wide: far more of the curve's blue (mixed edges aside).
    int bluish = 0;
    // Near-blue thresholds also count the curve's smoothed edge pixels, which are no longer pure
    // (0, 0, 255).
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            bluish += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    EXPECT_GT(bluish, 2 * blueBefore);

    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->View.presentation);
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
    form->PB5P();
    // After Escape the redrawn picture must equal the classic one pixel for pixel, so presentation
    // mode leaves nothing behind.
    EXPECT_EQ(form->picture(), classic);
}

TEST_F(WindowTest, PresentationEnlargesTheFeedbackLineToo) {
    // With "FOO(K)" in Edit2 and the picture drawn, the feedback line's font and height are taken
    // as the classic values.
    type(form->Edit2, "FOO(K)");
    form->PB5P();
    const QFont classic = form->FeedbackLine->font();
    const int classicHeight = form->FeedbackLine->height();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        form->setPresentation(on);
        QApplication::processEvents();
        form->PB5P();
        const QFont shown = form->FeedbackLine->font();
        // Points or pixels, whichever the platform's font is given in.
        const auto size = [](const QFont& f) {
            // pointSizeF() is −1 for a font sized in pixels, so the pixel size is used instead.
            return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
        };
        // Presentation doubles the size, for example 12 to 24, and switching off must bring back
        // exactly the classic size.
        EXPECT_DOUBLE_EQ(size(shown), on ? 2 * size(classic) : size(classic));
        EXPECT_EQ(form->FeedbackLine->height(), form->FeedbackLine->sizeHint().height());
        if (on) {
            EXPECT_GT(form->FeedbackLine->height(), classicHeight);
        } else {
            EXPECT_EQ(form->FeedbackLine->height(), classicHeight);
        }
        // The bottom edge stays on the paint box's bottom in both modes, so the taller
        // presentation line grows upward.
        EXPECT_EQ(form->FeedbackLine->geometry().bottom(), form->paintbox1->geometry().bottom());
    }
}

TEST_F(WindowTest, PresentationLegendsAreTwiceAsLargeAndApart) {
    // presentation is set directly on View and reset before the classic render, so both pictures
    // are rendered at 784 by 682.
    form->View.presentation = true;
    const QImage big = form->renderPicture(784, 682);
    form->View.presentation = false;
    // The legend "X = ..." is blue text near the top left; at twice the size its lines start
    // twice as far down (row 20 instead of 10) and reach twice as far right.
    const auto blueRows = [](const QImage& image, int& first, int& last, int& right) {
        first = image.height(), last = -1, right = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The x < 300 condition narrows the scan to 300 columns of the 400 looped over.
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100 && x < 300) {
                    first = std::min(first, y), last = std::max(last, y),
                    right = std::max(right, x);
                }
            }
    };
    int f1, l1, r1, f2, l2, r2;
    blueRows(form->renderPicture(784, 682), f1, l1, r1);
    blueRows(big, f2, l2, r2);
    // For example, a first blue row of 10 must become one between 16 and 24.
    EXPECT_NEAR(f2, 2 * f1, 4);
    // With r1 = 110 this needs r2 > 110 + (110 − 10) / 2 = 160.
    EXPECT_GT(r2, r1 + (r1 - 10) / 2);
}

// Each trigger toggles smooth lines and writes the switch to the settings, where a second form
// reads it back.
TEST_F(WindowTest, SmoothLinesSwitchAntialiasesAndIsRemembered) {
    form->ActionAntialias->trigger();
    EXPECT_TRUE(form->View.antialias);
    EXPECT_TRUE(hasBlendedPixels(form->picture()));
    EXPECT_TRUE(rememberedViewSettings().antialias);
    EXPECT_FALSE(rememberedViewSettings().presentation);
    // A fresh TForm1 takes on the remembered switches only once restoreViewSettings has run.
    TForm1 second;
    second.restoreViewSettings();
    EXPECT_TRUE(second.View.antialias);
    EXPECT_TRUE(second.ActionAntialias->isChecked());
    form->ActionAntialias->trigger();
    EXPECT_FALSE(rememberedViewSettings().antialias);
    EXPECT_FALSE(hasBlendedPixels(form->picture()));
}

TEST(ViewSettingsStore, TestsWriteIntoATemporaryLocation) {
    // window_main_test.cpp points the configuration folder elsewhere before any test runs.
    const QSettings settings = programSettings();
    // The settings file must lie under XDG_CONFIG_HOME, and that folder under the temporary path,
    // so no test writes into the user's own settings.
    EXPECT_TRUE(settings.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")))
        << settings.fileName().toStdString();
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::tempPath()));
}

// A right press on the background does not start dragging; moving by (+30, −10) shifts the origin
// from (392, 341), the centre of the 784 by 682 box, to (422, 331).
TEST_F(WindowTest, RightDragOfTheBackgroundPansAndResetBringsBackTheStartView) {
    const QImage start = form->picture();
    QTest::mousePress(form->paintbox1, Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_FALSE(form->Dragging);
    QTest::mouseMove(form->paintbox1, QPoint(230, 190));
    QTest::mouseRelease(form->paintbox1, Qt::RightButton, {}, QPoint(230, 190));
    EXPECT_EQ(Viewport.originX, 392 + 30);
    EXPECT_EQ(Viewport.originY, 341 - 10);
    EXPECT_EQ(form->E24->text(), "0") << "panning leaves M where it is in the world";
    // The picture moved with the mouse: what was at (x, y) is now at (x + 30, y - 10).
    const QImage moved = form->picture();
    EXPECT_EQ(moved.pixel(392 + 30 + 40, 341 - 10), start.pixel(392 + 40, 341));
    // Dragging M with the right button still drags M.
    QTest::mousePress(form->paintbox1, Qt::RightButton, {}, QPoint(422, 331));
    EXPECT_TRUE(form->Dragging);
    QTest::mouseRelease(form->paintbox1, Qt::RightButton, {}, QPoint(422, 331));

    // Resetting the view must restore the exact start picture and a default View.
    form->ActionResetView->trigger();
    EXPECT_EQ(form->picture(), start);
    EXPECT_EQ(form->View, ViewSettings{});
}

// After panBy(50, 20) and a zoom step on S3, one click on S4 must undo both the pan and the zoom.
TEST_F(WindowTest, ZoomResetButtonAlsoUndoesPanning) {
    const QImage start = form->picture();
    form->panBy(50, 20);
    QTest::mouseClick(form->S3, Qt::LeftButton);
    EXPECT_NE(form->picture(), start);
    QTest::mouseClick(form->S4, Qt::LeftButton);
    EXPECT_EQ(form->picture(), start);
    EXPECT_EQ(form->ZoomFactor, 1);
}

TEST_F(WindowTest, WheelZoomsAboutTheMouse) {
    const QPoint at(600, 150);
    const double wx = toWorldX(at.x()), wy = toWorldY(at.y());
    // A notch of +120 divides the zoom factor by 1.1; −240 is two notches back: (1 / 1.1) × 1.1 ×
    // 1.1 = 1.1.
    turnWheel(form->paintbox1, at, 120);
    EXPECT_NEAR(form->ZoomFactor, 1 / 1.1, 1e-12);
    // The world point under the mouse stays under it (within the pixel rounding of the origin).
    EXPECT_NEAR(toPixelXReal(wx), at.x(), 1.0);
    EXPECT_NEAR(toPixelYReal(wy), at.y(), 1.0);
    turnWheel(form->paintbox1, at, -240);
    EXPECT_NEAR(form->ZoomFactor, 1.1, 1e-12);
    EXPECT_NEAR(toPixelXReal(wx), at.x(), 1.0);
}

TEST_F(WindowTest, ABurstOfWheelNotchesIsOneUndoStep) {
    const QPoint at(600, 150);
    const SceneHistory& history = form->Document->history();
    // Four notches in a quick turn, then a pause before two more.
    for (const ulong time : {1000, 1100, 1250, 1700}) turnWheel(form->paintbox1, at, 120, time);
    EXPECT_EQ(history.stepCount(), 1u);
    const double afterBurst = form->ZoomFactor;
    for (const ulong time : {2300, 2400}) turnWheel(form->paintbox1, at, 120, time);
    EXPECT_EQ(history.stepCount(), 2u);
    // The first undo returns to the factor after the burst, the second to 1, and after that
    // nothing is left to undo.
    form->Document->ActionUndo->trigger();
    EXPECT_DOUBLE_EQ(form->ZoomFactor, afterBurst);
    form->Document->ActionUndo->trigger();
    EXPECT_EQ(form->ZoomFactor, 1);
    EXPECT_FALSE(history.canUndo());
}

TEST_F(WindowTest, PictureKeysAnimateMoveTheCentreAndZoom) {
    form->paintbox1->setFocus();
    EXPECT_TRUE(form->paintbox1->hasFocus());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* x;
        const char* y;
    } moves[] = {{Qt::Key_Right, {}, "0,01531", "0"},
                 {Qt::Key_Down, {}, "0,01531", "-0,01531"},
                 {Qt::Key_Left, Qt::ShiftModifier, "-0,13776", "-0,01531"},
                 {Qt::Key_Up, Qt::ShiftModifier, "-0,13776", "0,13776"}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.key);
        QTest::keyClick(form->paintbox1, m.key, m.modifiers);
        EXPECT_EQ(form->E24->text(), m.x);
        EXPECT_EQ(form->E23->text(), m.y);
    }
    // Plus and Minus each work like one wheel notch, 0 resets the zoom to 1, and Space starts and
    // stops the animation.
    QTest::keyClick(form->paintbox1, Qt::Key_Plus);
    EXPECT_NEAR(form->ZoomFactor, 1 / 1.1, 1e-12);
    QTest::keyClick(form->paintbox1, Qt::Key_Minus);
    QTest::keyClick(form->paintbox1, Qt::Key_Minus);
    EXPECT_NEAR(form->ZoomFactor, 1.1, 1e-12);
    QTest::keyClick(form->paintbox1, Qt::Key_0);
    EXPECT_EQ(form->ZoomFactor, 1);
    QTest::keyClick(form->paintbox1, Qt::Key_Space);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->B2->text(), "Abbruch");
    QTest::keyClick(form->paintbox1, Qt::Key_Space);
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(WindowTest, ThePictureShowsAFocusFrameOnlyWhileItHasTheFocus) {
    PaintBox& box = *form->paintbox1;
    const QColor frame = box.palette().color(QPalette::Highlight);
    const QImage picture = form->picture();
    const QPoint edges[] = {{0, box.height() / 2},
                            {box.width() - 1, box.height() / 2},
                            {box.width() / 2, 0},
                            {box.width() / 2, box.height() - 1}};
    // Checking true, false, true shows that the frame also comes back after the focus has been
    // lost.
    for (const bool focused : {true, false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        (focused ? static_cast<QWidget&>(box) : *form->Edit1).setFocus();
        ASSERT_EQ(box.hasFocus(), focused);
        const QImage shown = box.grab().toImage();
        for (const QPoint& edge : edges) {
            // The trace encodes the point as x × 10000 + y, for example (392, 0) becomes 3920000.
            SCOPED_TRACE(edge.x() * 10000 + edge.y());
            EXPECT_EQ(shown.pixelColor(edge) == frame, focused);
        }
        // Inside the frame the picture is shown as drawn, and the picture saved or copied has
        // no frame.
        const QPoint middle(box.width() / 2, box.height() / 2);
        EXPECT_EQ(shown.pixelColor(middle), picture.pixelColor(middle));
        // picture() must stay unchanged, so the frame is drawn only on screen.
        EXPECT_EQ(form->picture(), picture);
    }
}

// Return on the focused B2 toggles the animation like a click, while Return in EditP draws with P
// = 2, which is read back from FormulaVars.P.
TEST_F(WindowTest, ReturnPressesTheFocusedButton) {
    form->B2->setFocus();
    QTest::keyClick(form->B2, Qt::Key_Return);
    EXPECT_TRUE(form->Timer1->isActive()) << "Return on \"Animation\" starts the animation";
    QTest::keyClick(form->B2, Qt::Key_Return);
    EXPECT_FALSE(form->Timer1->isActive());
    // In a field Return still draws.
    form->EditP->setFocus();
    type(form->EditP, "2");
    QTest::keyClick(form->EditP, Qt::Key_Return);
    EXPECT_EQ(FormulaVars.P, 2);
}

TEST(CommandLineView, PresentationAndAntialiasOptions) {
    QTemporaryDir dir;
    const auto run = [&dir](const QString& name, QStringList extra) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const QString file = dir.filePath(name);
        EXPECT_EQ(runCommandLine(QStringList{"--export", file} + extra, o, e), 0)
            << err.toStdString();
        // Resetting the interpreter and the plot engine between runs keeps one export's options
        // from carrying into the next.
        resetInterpreterState();
        resetPlotEngineState();
        return QImage(file);
    };
    const QImage classic = run("a.png", {});
    const QImage smooth = run("b.png", {"--antialias"});
    const QImage presentation = run("c.png", {"--presentation"});
    EXPECT_FALSE(hasBlendedPixels(classic));
    EXPECT_TRUE(hasBlendedPixels(smooth));
    EXPECT_NE(smooth, presentation);
    // The exported picture has the paint box's design size, 784 by 682.
    EXPECT_EQ(presentation.size(), QSize(784, 682));
}

}  // namespace
