// Dragging the centre, the animation and its bounce rules, zoom and grid buttons.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <map>
#include <string>
#include <vector>

#include "desktop/window/increment_spin_edit.h"
#include "ugraph/grid_switches.h"
#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

// Sends one vertical wheel event at (300, 300) in widget coordinates. The angle is in eighths of a
// degree, so 120 is one standard notch. There is no pixel delta, button, modifier or scroll phase.
void turnWheel(QWidget* widget, int angle) {
    const QPointF at(300, 300);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The centre is drawn at (392, 341). The cases bound the hot zone to 4 pixels each way: offsets of
// 4 start a drag, while an x offset of 5 or -5 and a y offset of 5 do not.
TEST_F(WindowTest, MouseDownStartsADragOnlyInsideTheCentresHotZone) {
    const struct {
        QPoint at;
        bool drags;
    } cases[] = {{{392, 341}, true},  {{396, 337}, true},  {{388, 345}, true}, {{397, 341}, false},
                 {{392, 346}, false}, {{387, 341}, false}, {{100, 100}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(form->Dragging, c.drags);
        QTest::mouseRelease(form->paintbox1, Qt::LeftButton, {}, c.at);
        // Release ends the drag whether or not the press started one.
        EXPECT_FALSE(form->Dragging);
    }
}

TEST_F(WindowTest, AnyButtonStartsADrag) {
    // The press lies 2 pixels from the centre. Right button and Shift still drag.
    QTest::mousePress(form->paintbox1, Qt::RightButton, Qt::ShiftModifier, QPoint(394, 339));
    EXPECT_TRUE(form->Dragging);
}

TEST_F(WindowTest, DraggingWritesTheCentreWithFiveDecimals) {
    QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, QPoint(396, 337));
    QTest::mouseMove(form->paintbox1, QPoint(457, 341));
    // The centre takes the mouse position itself, not the grab offset: 457 - 392 = 65 pixels, at
    // 784 / 12 ≈ 65.33 pixels per unit, gives 0.99490. It is written with a decimal comma and no
    // trailing zero.
    EXPECT_EQ(form->E24->text(), "0,9949");
    EXPECT_EQ(form->E23->text(), "0");
    EXPECT_EQ(PlotJob.items()[11], formatJobReal(0.9949)) << "each drag step redraws";
    QTest::mouseRelease(form->paintbox1, Qt::LeftButton, {}, QPoint(457, 341));
    EXPECT_FALSE(form->Dragging);
    // The centre is now found where it was dropped.
    QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, QPoint(458, 342));
    // (458, 342) lies 1 pixel from the dropped centre (457, 341), so it falls inside the moved hot
    // zone.
    EXPECT_TRUE(form->Dragging);
}

TEST_F(WindowTest, CursorIsAHandOverTheCentre) {
    // (393, 340) lies inside the centre's 4-pixel hot zone, so the cursor becomes a hand.
    QTest::mouseMove(form->paintbox1, QPoint(393, 340));
    EXPECT_EQ(form->paintbox1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(form->paintbox1, QPoint(200, 200));
    EXPECT_EQ(form->paintbox1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form->E24->text(), "0") << "moving without a drag changes nothing";
}

TEST_F(WindowTest, AnimationButtonStartsAndStopsTheTicks) {
    // The caption of B2 reads "Abbruch" while Timer1 runs and "Animation" once it stops. The 100
    // ms wait lets real ticks change P.
    QTest::mouseClick(form->B2, Qt::LeftButton);
    EXPECT_EQ(form->B2->text(), "Abbruch");
    EXPECT_TRUE(form->Timer1->isActive());
    QTest::qWait(100);
    EXPECT_NE(form->EditP->text(), "1") << "ticks move P";
    QTest::mouseClick(form->B2, Qt::LeftButton);
    EXPECT_EQ(form->B2->text(), "Animation");
    EXPECT_FALSE(form->Timer1->isActive());
}

// The ticks show that the field holds the value after each step and that a reversal shows only in
// the increment. The value crosses a bound by one step before it comes back: for example, 9,99
// goes to 10, then 10,01 with the increment flipped to -0.01, then back to 10. An increment of 0
// writes the value unchanged.
TEST_F(WindowTest, AnimationTicksFollowTheBounceRules) {
    const struct {
        const char* what;
        int choice;
        const char* field;
        const char* start;
        double increment;
        std::vector<std::pair<const char*, double>> ticks;  // text written, increment after it
    } cases[] = {
        {"P over 10", 0, "EditP", "9,99", 0.01, {{"10", 0.01}, {"10,01", -0.01}, {"10", -0.01}}},
        {"P under -10", 0, "EditP", "-10", -0.01, {{"-10,01", 0.01}, {"-10", 0.01}}},
        {"P from garbage", 0, "EditP", "abc", 0.01, {{"0,01", 0.01}}},
        {"increment 0", 0, "EditP", "1", 0, {{"1", 0}, {"1", 0}}},
        {"radius floor", 1, "E22", "0,15", -0.05, {{"0,1", 0.05}, {"0,15", 0.05}}},
        {"radius right edge", 1, "E22", "6", 0.01, {{"6,01", -0.01}, {"6", -0.01}}},
        {"centre right edge",
         2,
         "E24",
         "6",
         0.01,
         {{"6,01", 0.01}, {"6,02", -0.01}, {"6,01", -0.01}}},
        // Columns are truncated toward zero: -0.65 is still column 0, -1.3 is column -1.
        {"centre left edge",
         2,
         "E24",
         "-6",
         -0.01,
         {{"-6,01", -0.01}, {"-6,02", 0.01}, {"-6,01", 0.01}}},
        {"centre bottom edge", 3, "E23", "-5,23", -0.01, {{"-5,24", 0.01}, {"-5,23", 0.01}}},
        {"centre top edge", 3, "E23", "5,23", 0.01, {{"5,24", -0.01}, {"5,23", -0.01}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<std::string, QLineEdit*> fields{
            {"EditP", form->EditP}, {"E22", form->E22}, {"E24", form->E24}, {"E23", form->E23}};
        QLineEdit* field = fields.at(c.field);
        // All four fields are reset for each case, so a previous case's values cannot change where
        // this one bounces.
        form->EditP->setText("1");
        form->E22->setText("2");
        form->E24->setText("0");
        form->E23->setText("0");
        field->setText(c.start);
        // The ComboBox1 index picks the animated value: 0 is P, 1 the radius, 2 the centre's x and
        // 3 the centre's y, matching each case's field.
        form->ComboBox1->setCurrentIndex(c.choice);
        form->Rx12->setValue(c.increment);
        form->PB5P();
        for (const auto& [written, increment] : c.ticks) {
            // Timer1Timer is called directly instead of waiting on Timer1, so each loop pass is
            // exactly one step.
            form->Timer1Timer();
            EXPECT_EQ(field->text(), written);
            EXPECT_DOUBLE_EQ(form->Rx12->value(), increment);
        }
    }
}

// S3 divides the zoom by 1.1, S4 sets it back to 1 and must restore the exact pixels, and S5
// multiplies it by 1.1, which widens xmax from 6 to 6.6.
TEST_F(WindowTest, ZoomInTwiceAndResetGivesTheSamePicture) {
    const QImage before = form->picture();
    QTest::mouseClick(form->S3, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form->ZoomFactor, 1 / 1.1);
    EXPECT_NE(form->picture(), before);
    QTest::mouseClick(form->S3, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form->ZoomFactor, 1 / 1.1 / 1.1);
    QTest::mouseClick(form->S4, Qt::LeftButton);
    // An exact comparison holds because the reset sets 1 rather than multiplying back.
    EXPECT_EQ(form->ZoomFactor, 1);
    EXPECT_EQ(form->picture(), before);
    QTest::mouseClick(form->S5, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form->ZoomFactor, 1.1);
    EXPECT_DOUBLE_EQ(Viewport.xmax, 6.6);
}

TEST_F(WindowTest, WheelNotchZoomsLikeOneClick) {
    const struct {
        std::vector<int> angles;
        double zoom;
    } cases[] = {
        {{120}, 1 / 1.1}, {{-120}, 1.1}, {{60, 60}, 1 / 1.1}, {{240}, 1 / 1.1 / 1.1}, {{60}, 1}};
    // A positive angle zooms in like S3 and a negative one zooms out. Two halves of 60 add up to
    // one step, 240 gives two steps, and a single 60 leaves the zoom at 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        // Resetting with S4Click first makes each case start from a zoom factor of 1.
        form->S4Click();
        for (const int angle : c.angles) turnWheel(form->paintbox1, angle);
        EXPECT_DOUBLE_EQ(form->ZoomFactor, c.zoom);
    }
}

// S2 switches the coarse grid (GridOn), which starts on, and S1 the fine grid (MillimetreGridOn),
// which starts off. A second click on either restores the start picture pixel for pixel.
TEST_F(WindowTest, GridButtonsToggleTheirGrids) {
    const QImage before = form->picture();
    QTest::mouseClick(form->S2, Qt::LeftButton);
    EXPECT_FALSE(GridOn);
    EXPECT_NE(form->picture(), before);
    QTest::mouseClick(form->S2, Qt::LeftButton);
    EXPECT_TRUE(GridOn);
    EXPECT_EQ(form->picture(), before);
    QTest::mouseClick(form->S1, Qt::LeftButton);
    EXPECT_TRUE(MillimetreGridOn);
    EXPECT_NE(form->picture(), before);
    QTest::mouseClick(form->S1, Qt::LeftButton);
    EXPECT_EQ(form->picture(), before);
}

}  // namespace
