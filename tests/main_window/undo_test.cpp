// Undo and redo: each kind of change is one step whose undo gives the picture before it and
// whose redo gives the picture after it.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>

#include "desktop/window/increment_spin_edit.h"
#include "app/number_field.h"
#include "desktop/window/paint_box.h"
#include "app/teaching_job.h"
#include "desktop/window/scene_state.h"
#include "ugraph/point_pair.h"
#include "ugraph/viewport.h"
#include "scene_fixture.h"

namespace {

// Each Kind pairs a trace label with one user action that must make exactly one history step.
class UndoTest : public SceneWindowTest {
protected:
    struct Kind {
        const char* what;
        std::function<void()> change;
    };
};

TEST_F(UndoTest, EachKindOfChangeIsOneStepBackAndForth) {
    const Kind kinds[] = {
        {"typed fields, then Darstellung",
         [&] {
             // Typing alone makes no step here; the click on B1 draws and takes both typed values
             // into one step.
             type(form->EditP, "3");
             type(form->E22, "1,5");
             form->B1->click();
         }},
        {"a library curve", [&] { choose(QStringLiteral("Kardioide")); }},
        {"a drag of the centre",
         [&] {
             form->PB5D(392, 341);
             // Four moves between press and release still make one step for the whole drag.
             for (int x = 400; x <= 460; x += 20) form->PB5M(x, 300);
             form->PB5U();
         }},
        {"zoom in", [&] { form->S3Click(); }},
        {"zoom out", [&] { form->S5Click(); }},
        {"zoom back to 1", [&] { form->S4Click(); }},
        {"coarse grid", [&] { form->S36C(); }},
        {"fine grid from the menu", [&] { form->ActionFineGrid->trigger(); }},
        {"the image of the grid switched on", [&] { form->ActionGridImage->trigger(); }},
        {"the point pair switched on", [&] { form->ActionPointPair->trigger(); }},
        {"a drag of A",
         [&] {
             // A is located just as it is drawn, which only works because the point pair kind
             // earlier in the list left the pair on; ASSERT_TRUE here returns from the lambda
             // only, so the loop goes on.
             const Scene scene = gatherScene(*form);
             CurveCommandItems range{};
             range.start = readNumberText(scene.from);
             range.end = readNumberText(scene.to);
             const LocatedPoint located = locatePointA(teachingJob(scene, range).point);
             ASSERT_TRUE(located.defined);
             const QPoint a(static_cast<int>(std::lround(toPixelXReal(located.at.x))),
                            static_cast<int>(std::lround(toPixelYReal(located.at.y))));
             QTest::mousePress(form->paintbox1, Qt::LeftButton, {}, a);
             ASSERT_TRUE(form->DraggingA);
             // Moves of 0, 10, 20 and 30 pixels right, 20 down, all one step.
             for (int x = 0; x <= 30; x += 10) QTest::mouseMove(form->paintbox1, a + QPoint(x, 20));
             QTest::mouseRelease(form->paintbox1, Qt::LeftButton, {}, a + QPoint(30, 20));
         }},
        {"a pan with the right button",
         [&] {
             // The right button pans instead of dragging the centre; the whole pan is one step.
             QTest::mousePress(form->paintbox1, Qt::RightButton, {}, QPoint(100, 100));
             for (int x = 110; x <= 140; x += 10) QTest::mouseMove(form->paintbox1, QPoint(x, 90));
             QTest::mouseRelease(form->paintbox1, Qt::RightButton, {}, QPoint(140, 90));
         }},
        {"a wheel zoom about the mouse", [&] { form->zoomAt(2, QPoint(200, 150), 0); }},
        {"an animation from start to stop",
         [&] {
             // Start, five ticks, a typed P, one more tick and stop are one step, so undo must go
             // back past the typing too.
             form->ComboBox1->setCurrentIndex(1);
             form->D10C();
             for (int tick = 0; tick < 5; ++tick) form->Timer1Timer();
             type(form->EditP, "2");  // typed while it runs: part of the same step
             form->Timer1Timer();
             form->D10C();
         }},
    };
    // Zoom back to 1 needs a zoom to undo.
    form->S3Click();
    // Kinds run in order on top of each other: after the redo each leaves its after state, and the
    // next kind starts from it.
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const QImage before = form->picture();
        const Scene sceneBefore = gatherScene(*form);
        const std::size_t steps = form->Document->history().stepCount();
        kind.change();
        const QImage after = form->picture();
        const Scene sceneAfter = gatherScene(*form);
        // A change with no visible effect would make the undo and redo checks prove nothing, so it
        // stops this kind here.
        ASSERT_NE(after, before);
        EXPECT_EQ(form->Document->history().stepCount(), steps + 1) << "exactly one step";

        // Undo must give back both the exact picture and the gathered scene, and redo both after
        // values.
        form->Document->ActionUndo->trigger();
        EXPECT_EQ(form->picture(), before);
        EXPECT_EQ(gatherScene(*form), sceneBefore);
        form->Document->ActionRedo->trigger();
        EXPECT_EQ(form->picture(), after);
        EXPECT_EQ(gatherScene(*form), sceneAfter);
    }
}

// A redraw, a click on B1 and a press and release without a move all change nothing, so none of
// them makes a step.
TEST_F(UndoTest, DrawingWithoutAChangeMakesNoStepAndUndoStopsTheAnimation) {
    form->PB5P();
    form->B1->click();
    form->PB5D(392, 341);
    form->PB5U();
    EXPECT_EQ(form->Document->history().stepCount(), 0u);
    EXPECT_FALSE(form->Document->ActionUndo->isEnabled());

    const QImage start = form->picture();
    // Two ticks start the run; while it runs the step count stays 0, and the undo both stops the
    // timer and records the run as the one step left to redo.
    form->D10C();
    form->Timer1Timer();
    form->Timer1Timer();
    ASSERT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Document->history().stepCount(), 0u) << "no step while the animation runs";
    form->Document->ActionUndo->trigger();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->B2->text(), "Animation");
    EXPECT_EQ(form->picture(), start);
    EXPECT_EQ(form->Document->history().stepCount(), 1u) << "the animation remains to redo";
    EXPECT_TRUE(form->Document->ActionRedo->isEnabled());
}

TEST_F(UndoTest, OpeningASceneStartsAFreshHistory) {
    form->S3Click();
    // The zoomed scene is saved first so that opening it later gives a known picture.
    script.files.push_back(path("gezoomt.orbilux"));
    ASSERT_TRUE(form->Document->saveAs());
    // Steps of the scene shown before the file is opened again.
    form->S36C();
    choose(QStringLiteral("Kardioide"));
    // At least the zoom, the grid and the library curve are on the history before the file is
    // opened.
    ASSERT_GE(form->Document->history().stepCount(), 3u);

    // The answer to the unsaved-changes question on opening is to discard them.
    script.unsaved.push_back(UnsavedAnswer::Discard);
    ASSERT_TRUE(form->Document->openFile(path("gezoomt.orbilux")));
    const QImage opened = form->picture();
    const Scene sceneOpened = gatherScene(*form);
    EXPECT_EQ(form->Document->history().stepCount(), 0u);
    EXPECT_FALSE(form->Document->ActionUndo->isEnabled());
    EXPECT_FALSE(form->Document->ActionRedo->isEnabled());
    // Undo must not walk back into the scene shown before.
    form->Document->ActionUndo->trigger();
    EXPECT_EQ(form->picture(), opened);
    EXPECT_EQ(gatherScene(*form), sceneOpened);
}

TEST_F(UndoTest, MenuNamesWhatIsUndone) {
    form->S3Click();
    // The undo text names the kind of the latest step, and after an undo the redo text names the
    // step undone.
    EXPECT_EQ(form->Document->ActionUndo->text(), "&Rückgängig: Zoom");
    form->S36C();
    EXPECT_EQ(form->Document->ActionUndo->text(), "&Rückgängig: Gitter");
    form->Document->undo();
    EXPECT_EQ(form->Document->ActionRedo->text(), "&Wiederherstellen: Gitter");
}

}  // namespace
