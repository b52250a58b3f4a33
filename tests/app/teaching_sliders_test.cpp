// The teaching panel's sliders: where K and s stand on them, and K written from a step.
#include <gtest/gtest.h>

#include "app/scene.h"
#include "app/teaching_sliders.h"
#include "fktint/interpreter_state.h"

namespace {

TEST(TeachingSliders, PointStepFollowsTheRangeFromItsStart) {
    const struct {
        double k, start, end;
        int step;
    } cases[] = {
        {0, -1, 1, 500},    {-1, -1, 1, 0},  {1, -1, 1, 1000}, {5, -1, 1, 1000},
        {-5, -1, 1, 0},     {0.5, 1, -1, 250},  // a range written backwards starts at the left
        {3, 2, 2, 0},       // an empty range has one place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(pointStep(c.k, c.start, c.end), c.step);
    }
}

TEST(TeachingSliders, AStepPutsAOnTheCurveAtItsK) {
    resetInterpreterState();
    Scene scene;
    scene.from = "0";
    scene.to = "2*PI";
    scene.views.freePoint = true;
    placePointAtStep(scene, 250);
    EXPECT_EQ(scene.views.parameter, "1,5708");
    EXPECT_TRUE(scene.views.pointPair);
    EXPECT_FALSE(scene.views.freePoint);
}

TEST(TeachingSliders, TransitionStepsAreHundredths) {
    EXPECT_EQ(transitionAtStep(30), 0.3);
    EXPECT_EQ(transitionStep(0.3), 30);
    EXPECT_EQ(transitionStep(transitionAtStep(57)), 57);
}

}  // namespace
