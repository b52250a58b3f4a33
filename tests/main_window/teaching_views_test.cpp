// The teaching views in the window: off at start with the start job unchanged, switched from
// the menu and the panel, A dragged along the curve and as a free point, the two animations,
// and the command-line options that set them.
#include <QListWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

#include "app/animation_choice.h"
#include "app/command_options.h"
#include "desktop/cli/command_line.h"
#include "desktop/window/increment_spin_edit.h"
#include "app/number_field.h"
#include "app/teaching_job.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/teaching_panel.h"
#include "ugraph/point_pair.h"
#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

class TeachingViewsTest : public WindowTest {
protected:
    // The panel opens or closes: the paint box takes its new size, and the picture with it.
    void settle() {
        QApplication::processEvents();
        form->PB5P();
    }

    // Where the last drawing put A, in pixels of the paint box.
    QPoint pixelOfA() const {
        const Scene scene = gatherScene(*form);
        CurveCommandItems range{};
        range.start = readNumberText(scene.from);
        range.end = readNumberText(scene.to);
        const LocatedPoint a = locatePointA(teachingJob(scene, range).point);
        EXPECT_TRUE(a.defined);
        return {static_cast<int>(std::lround(toPixelXReal(a.at.x))),
                static_cast<int>(std::lround(toPixelYReal(a.at.y)))};
    }

    static std::vector<std::string> commandsOf(const std::vector<std::string>& items) {
        std::vector<std::string> commands;
        for (const std::string& item : items)
            if (item.size() == 2 && item[0] == '#') commands.push_back(item);
        return commands;
    }
};

TEST_F(TeachingViewsTest, EverythingIsOffAtStartAndTheStartJobIsUnchanged) {
    EXPECT_EQ(form->Views, TeachingViews{});
    EXPECT_TRUE(form->Teaching->isHidden());
    EXPECT_EQ(PlotJob.items().size(), 14u);
    EXPECT_EQ(PlotJob.items()[0], "#F");
    for (QAction* action : {form->ActionPointPair, form->ActionFreePoint, form->ActionGridImage,
                            form->ActionSlowMotion}) {
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
    }
    EXPECT_EQ(form->paintbox1->size(), QSize(784, 682));
}

TEST_F(TeachingViewsTest, EachViewAddsItsCommandsAroundTheCurvesAndOpensThePanel) {
    const QImage start = form->picture();
    const QRect sidePanel = form->P18->geometry();
    const QRect inputs = form->P26->geometry();
    const int listHeight = form->Listbox1->height();
    form->ActionGridImage->trigger();
    EXPECT_TRUE(form->Views.gridImage);
    EXPECT_TRUE(form->Teaching->isVisible());
    EXPECT_TRUE(form->Teaching->GridImageBox->isChecked());
    EXPECT_EQ(commandsOf(PlotJob.items()), (std::vector<std::string>{"#G", "#F", "#i"}));
    form->ActionPointPair->trigger();
    form->ActionSlowMotion->trigger();
    settle();
    EXPECT_EQ(commandsOf(PlotJob.items()),
              (std::vector<std::string>{"#G", "#A", "#F", "#i", "#S", "#A"}));
    // The picture keeps its size; the panel takes its rows from the library's list, below the
    // input fields, which stay where they are.
    EXPECT_EQ(form->paintbox1->size(), QSize(784, 682));
    EXPECT_EQ(form->P18->geometry(), sidePanel);
    EXPECT_EQ(form->P26->geometry(), inputs);
    EXPECT_EQ(form->Teaching->geometry().top(), inputs.bottom() + 1);
    EXPECT_EQ(form->Listbox1->height(), listHeight - form->Teaching->height());
    // Turning everything off again gives the start picture back.
    QTest::mouseClick(form->Teaching->GridImageBox, Qt::LeftButton);
    QTest::mouseClick(form->Teaching->PointPairBox, Qt::LeftButton);
    QTest::mouseClick(form->Teaching->SlowMotionBox, Qt::LeftButton);
    EXPECT_EQ(form->Views, TeachingViews{});
    EXPECT_TRUE(form->Teaching->isHidden());
    settle();
    EXPECT_EQ(form->picture(), start);
}

TEST_F(TeachingViewsTest, DraggingAFollowsTheNearestSampledPointOfTheCurve) {
    form->ActionPointPair->trigger();
    settle();
    const QPoint a = pixelOfA();
    // The curve's pixel at K = 2: X = SIN(3), Y = 2 COS(2).
    const QPoint target(static_cast<int>(std::lround(toPixelXReal(std::sin(3.0)))),
                        static_cast<int>(std::lround(toPixelYReal(2 * std::cos(2.0)))));
    QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, a);
    EXPECT_TRUE(form->DraggingA);
    EXPECT_FALSE(form->Dragging);
    QTest::mouseMove(form->paintbox1, target);
    // The samples lie 0.01 apart; a pixel holds a few of them.
    EXPECT_NEAR(readNumberText(form->Views.parameter), 2, 0.02);
    EXPECT_EQ(form->Teaching->ParameterEdit->text().toStdString(), form->Views.parameter);
    EXPECT_EQ(pixelOfA(), target) << "A is drawn where it was dropped";
    QTest::mouseRelease(form->paintbox1, Qt::LeftButton, {}, target);
    EXPECT_FALSE(form->DraggingA);
    // Pressing away from A and from M moves nothing.
    const std::string parameter = form->Views.parameter;
    QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(form->paintbox1, QPoint(60, 60));
    EXPECT_EQ(form->Views.parameter, parameter);
}

TEST_F(TeachingViewsTest, AFreePointIsDraggedAnywhere) {
    form->ActionPointPair->trigger();
    settle();
    QTest::mouseClick(form->Teaching->FreePointBox, Qt::LeftButton);
    ASSERT_TRUE(form->Views.freePoint);
    const QPoint a = pixelOfA();
    EXPECT_EQ(a, QPoint(static_cast<int>(std::lround(toPixelXReal(1))),
                        static_cast<int>(std::lround(toPixelYReal(0.5)))));
    QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, a + QPoint(3, -2));
    ASSERT_TRUE(form->DraggingA);
    QTest::mouseMove(form->paintbox1, QPoint(200, 500));
    EXPECT_DOUBLE_EQ(form->Views.freeX, toWorldX(200));
    EXPECT_DOUBLE_EQ(form->Views.freeY, toWorldY(500));
    QTest::mouseRelease(form->paintbox1, Qt::LeftButton, {}, QPoint(200, 500));
    EXPECT_EQ(pixelOfA(), QPoint(200, 500));
    // The centre keeps its own drag: it is grabbed first.
    QTest::mousePress(form->paintbox1, Qt::LeftButton, {},
                      QPoint(Viewport.originX, Viewport.originY));
    EXPECT_TRUE(form->Dragging);
    EXPECT_FALSE(form->DraggingA);
}

TEST_F(TeachingViewsTest, TheKFieldAndSliderAreEnabledOnlyWhileAIsOnTheCurve) {
    // Switched as a teacher does: the pair, "A frei" on the panel and off again, then the pair
    // off while the grid image keeps the panel open.
    const struct {
        const char* step;
        QAction* action;
        bool enabled;
    } steps[] = {{"pair on", form->ActionPointPair, true},
                 {"A free", form->ActionFreePoint, false},
                 {"A on the curve again", form->ActionFreePoint, true},
                 {"grid image on", form->ActionGridImage, true},
                 {"pair off", form->ActionPointPair, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.action->trigger();
        settle();
        ASSERT_TRUE(form->Teaching->isVisible());
        EXPECT_EQ(form->Teaching->ParameterEdit->isEnabled(), s.enabled);
        EXPECT_EQ(form->Teaching->ParameterSlider->isEnabled(), s.enabled);
    }
}

TEST_F(TeachingViewsTest, TheSlidersSetKAndS) {
    form->ActionSlowMotion->trigger();
    settle();
    form->Teaching->ParameterSlider->setValue(PointSteps / 2);
    EXPECT_TRUE(form->Views.pointPair);
    EXPECT_EQ(form->Views.parameter, "0") << "the middle of -PI to PI";
    form->Teaching->TransitionSlider->setValue(25);
    EXPECT_DOUBLE_EQ(form->Views.transition, 0.25);
    EXPECT_EQ(form->Teaching->TransitionLabel->text(), "s = 0,25");
    // Typing K draws with the next drawing, as the other fields do; a value beyond the range
    // is drawn at its end.
    type(form->Teaching->ParameterEdit, "100");
    EXPECT_EQ(form->Views.parameter, "100");
    QTest::keyClick(form->Teaching->ParameterEdit, Qt::Key_Return);
    EXPECT_EQ(form->Teaching->ParameterSlider->value(), PointSteps);
    const auto& items = PlotJob.items();
    const auto pair = std::find(items.rbegin(), items.rend(), "#A");
    ASSERT_NE(pair, items.rend());
    EXPECT_EQ(*(pair.base() + 3), formatJobReal(readNumberText("PI")));
    // In the polar form the field is W.
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    form->PB5P();
    EXPECT_EQ(form->Teaching->ParameterLabel->text(), "W =");
}

// The panel is synced only when what it shows changed; the range may change without its text
// changing, through P.
TEST_F(TeachingViewsTest, TheSliderFollowsTheRangeAsRead) {
    form->setTeachingViews({.pointPair = true, .parameter = "0"});
    settle();
    type(form->EditA, "-PI");
    type(form->EditE, "P");
    const struct {
        const char* p;
        int slider;
    } cases[] = {{"PI", PointSteps / 2},
                 {"3*PI", PointSteps / 4},
                 {"PI", PointSteps / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        type(form->EditP, c.p);
        form->PB5P();
        EXPECT_EQ(form->Teaching->ParameterSlider->value(), c.slider);
    }
}

TEST_F(TeachingViewsTest, BothAnimationsTickAndTurnBackLikeTheOthers) {
    const struct {
        const char* what;
        int choice;
        TeachingViews start;
        double increment;
        // After each tick: K's text (or s), and the increment.
        std::vector<std::pair<QString, double>> ticks;
    } cases[] = {
        {"A over the end",
         AnimatePoint,
         {.parameter = "3,14"},
         0.01,
         {{"3,15", -0.01}, {"3,14", -0.01}}},
        {"A under the start",
         AnimatePoint,
         {.parameter = "-3,14"},
         -0.01,
         {{"-3,15", 0.01}, {"-3,14", 0.01}}},
        {"A typed far outside",
         AnimatePoint,
         {.parameter = "50"},
         -0.01,
         {{"49,99", -0.01}, {"49,98", -0.01}}},
        {"s up to 1",
         AnimateTransition,
         {.transition = 0.98},
         0.01,
         {{"0.99", 0.01}, {"1", -0.01}, {"0.99", -0.01}}},
        {"s down to 0",
         AnimateTransition,
         {.transition = 0.01},
         -0.01,
         {{"0", 0.01}, {"0.01", 0.01}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->setTeachingViews(c.start);
        form->ComboBox1->setCurrentIndex(c.choice);
        form->Rx12->setValue(c.increment);
        for (const auto& [value, increment] : c.ticks) {
            form->Timer1Timer();
            if (c.choice == AnimatePoint) {
                EXPECT_TRUE(form->Views.pointPair) << "the tick shows what it moves";
                EXPECT_EQ(QString::fromStdString(form->Views.parameter), value);
            } else {
                EXPECT_TRUE(form->Views.slowMotion);
                EXPECT_DOUBLE_EQ(form->Views.transition, value.toDouble());
            }
            EXPECT_DOUBLE_EQ(form->Rx12->value(), increment);
        }
    }
}

TEST_F(TeachingViewsTest, AFreePointAnimatesAlongItsRay) {
    form->setTeachingViews({.pointPair = true, .freePoint = true, .freeX = 0.6, .freeY = 0.8});
    form->ComboBox1->setCurrentIndex(AnimatePoint);
    form->Rx12->setValue(-0.5);
    form->Timer1Timer();  // |MA| from 1 to 0.5
    EXPECT_NEAR(form->Views.freeX, 0.3, 1e-12);
    EXPECT_NEAR(form->Views.freeY, 0.4, 1e-12);
    form->Timer1Timer();  // to 0: held at 0.1 from M, turning back
    EXPECT_NEAR(std::hypot(form->Views.freeX, form->Views.freeY), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(form->Rx12->value(), 0.5);
}

TEST_F(TeachingViewsTest, TheTimerRunsBothAnimations) {
    for (int choice : {AnimatePoint, AnimateTransition}) {
        SCOPED_TRACE(choice);
        form->setTeachingViews({});
        form->ComboBox1->setCurrentIndex(choice);
        const QImage before = form->picture();
        QTest::mouseClick(form->B2, Qt::LeftButton);
        // A few ticks; on a busy machine the first one may take a while to come.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->Views != TeachingViews{}; }, 5000));
        QTest::qWait(60);
        QTest::mouseClick(form->B2, Qt::LeftButton);
        EXPECT_NE(form->picture(), before);
    }
}

TEST(TeachingViewOptions, ExportOptionsSetTheViews) {
    const struct {
        std::vector<std::string> arguments;
        TeachingViews views;
    } cases[] = {
        {{"--point", "pi/2"}, {.pointPair = true, .parameter = "pi/2"}},
        {{"--free-point", "1,5", "-P"},
         {.pointPair = true, .freePoint = true, .freeX = 1.5, .freeY = -1}},
        {{"--free-point=0 2"}, {.pointPair = true, .freePoint = true, .freeX = 0, .freeY = 2}},
        {{"--inverted-grid", "on"}, {.gridImage = true}},
        {{"--morph", "0,3"}, {.slowMotion = true, .transition = 0.3}},
        {{"--morph", "1", "--inverted-grid", "on", "--point", "0"},
         {.pointPair = true,
          .parameter = "0",
          .gridImage = true,
          .slowMotion = true,
          .transition = 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        resetInterpreterState();
        std::vector<std::string> arguments{"--export", "x.png"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ParsedCommandLine parsed = parseCommandLine(arguments);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        Scene scene;
        ASSERT_TRUE(applyExportRequest(scene, parsed.request).empty());
        EXPECT_EQ(scene.views, c.views);
    }
}

TEST_F(TeachingViewsTest, AnExportWithTheViewsCarriesTheReadout) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.png"), pair = dir.filePath("pair.png");
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ASSERT_EQ(runCommandLine({"--export", plain}, outStream, errStream), 0);
    resetInterpreterState();
    resetPlotEngineState();
    ASSERT_EQ(runCommandLine({"--export", pair, "--free-point", "1,25", "0"}, outStream, errStream),
              0);
    const QImage withPair(pair), without(plain);
    ASSERT_EQ(withPair.size(), without.size());
    // The readout stands at the bottom left: there the pictures differ.
    const QRect readout(10, withPair.height() - 22, 300, 14);
    bool differs = false;
    for (int y = readout.top(); y <= readout.bottom(); ++y)
        for (int x = readout.left(); x <= readout.right(); ++x)
            differs = differs || withPair.pixel(x, y) != without.pixel(x, y);
    EXPECT_TRUE(differs);
}

}  // namespace
