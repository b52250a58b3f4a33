// What a press on the picture takes hold of: M, A or nothing, with A over M where both meet.
#include <gtest/gtest.h>

#include <cmath>

#include "../ugraph/engine_test_support.h"
#include "../ugraph/recording_canvas.h"
#include "app/draw_scene.h"
#include "app/picture_navigation.h"
#include "app/scene.h"
#include "ugraph/viewport.h"

namespace {

// Each helper works on the viewport mapping left by the most recent drawScene, so a case must be
// drawn before its world points are turned into pixels; column and row round the real pixel
// position to the nearest whole pixel.
class PictureNavigationTest : public EngineTest {
protected:
    // The picture's mapping, as the last drawing of the scene left it.
    static void drawn(const Scene& scene) {
        RecordingCanvas canvas;
        drawScene(scene, canvas, 784, 682, nullptr);
    }
    static int column(double x) { return static_cast<int>(std::lround(toPixelXReal(x))); }
    static int row(double y) { return static_cast<int>(std::lround(toPixelYReal(y))); }
};

TEST_F(PictureNavigationTest, APressTakesAOverMWhereBothMeet) {
    Scene plain;
    Scene freeA = plain;
    freeA.views.pointPair = freeA.views.freePoint = true;  // A at (1 | 0,5)
    Scene freeAOnM = freeA;
    // Moving the free A to (0|0) puts it exactly on M, where both could be gripped.
    freeAOnM.views.freeX = freeAOnM.views.freeY = 0;
    Scene pairHidden = freeAOnM;
    pairHidden.views.pointPair = false;
    const struct {
        const char* what;
        const Scene& scene;
        double x, y;
        Grip grip;
    } cases[] = {
        {"M without the point pair", plain, 0, 0, Grip::Centre},
        {"M beside a free A", freeA, 0, 0, Grip::Centre},
        {"the free A", freeA, 1, 0.5, Grip::PointA},
        {"a free A put onto M", freeAOnM, 0, 0, Grip::PointA},
        {"M with a hidden A on it", pairHidden, 0, 0, Grip::Centre},
        {"empty plane", freeA, 3, 3, Grip::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drawing each scene first keeps gripAt and the pixel helpers on that scene's own mapping.
        drawn(c.scene);
        EXPECT_EQ(gripAt(c.scene, column(c.x), row(c.y)), c.grip);
    }
}

// A, gripped on M, is dragged to (2|-1): the free point follows to within 0.05, leaving room for
// rounding to whole pixels. M's fields stay "0", so the drag moved A and not M.
TEST_F(PictureNavigationTest, AFreeAPutOntoMIsDraggedOffAgain) {
    Scene scene;
    scene.views.pointPair = scene.views.freePoint = true;
    scene.views.freeX = scene.views.freeY = 0;
    drawn(scene);
    ASSERT_EQ(gripAt(scene, column(0), row(0)), Grip::PointA);
    ASSERT_TRUE(dragPointATo(scene, column(2), row(-1)));
    EXPECT_NEAR(scene.views.freeX, 2, 0.05);
    EXPECT_NEAR(scene.views.freeY, -1, 0.05);
    EXPECT_EQ(scene.centreX, "0");
    EXPECT_EQ(scene.centreY, "0");
}

}  // namespace
