// The region of the plane a scene's picture shows: x from -6 to 6 times the zoom, y as the
// picture's proportions give; full screen for the back row never shows less than the window's
// start picture did.
#include <gtest/gtest.h>

#include "../ugraph/engine_test_support.h"
#include "../ugraph/recording_canvas.h"
#include "app/draw_scene.h"
#include "app/scene.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

namespace {

class DrawSceneTest : public EngineTest {};

TEST_F(DrawSceneTest, PresentationShowsAtLeastTheStartPicturesRegion) {
    constexpr double StartHalfHeight = 6.0 * 682 / 784;
    const struct {
        const char* what;
        bool presentation;
        int width, height;
        double zoom;
        double halfWidth, halfHeight;
    } cases[] = {
        {"window at its start size", false, 784, 682, 1, 6, StartHalfHeight},
        {"wide picture in the window", false, 1920, 1080, 1, 6, 6.0 * 1080 / 1920},
        {"full screen on a wide projector", true, 1920, 1080, 1, StartHalfHeight * 1920 / 1080,
         StartHalfHeight},
        {"full screen, zoomed out", true, 1920, 1080, 2, 2 * StartHalfHeight * 1920 / 1080,
         2 * StartHalfHeight},
        {"full screen on a tall screen", true, 1080, 1920, 1, 6, 6.0 * 1920 / 1080},
        {"presentation at the start size", true, 784, 682, 1, 6, StartHalfHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.view.presentation = c.presentation;
        scene.zoom = c.zoom;
        RecordingCanvas canvas;
        drawScene(scene, canvas, c.width, c.height, nullptr);
        EXPECT_NEAR(Viewport.xmax, c.halfWidth, 1e-9);
        EXPECT_NEAR(Viewport.xmin, -c.halfWidth, 1e-9);
        EXPECT_NEAR(Viewport.ymax, c.halfHeight, 1e-9);
        EXPECT_NEAR(Viewport.ymin, -c.halfHeight, 1e-9);
    }
}

// The angles belong to the point pair: alone they add nothing; with it, their command stands
// after the curves and before the pair's marks, which are drawn over the tangents.
TEST_F(DrawSceneTest, AnglesAddTheirCommandOnlyWithThePointPair) {
    const struct {
        const char* what;
        bool pointPair, angles;
        std::vector<std::string> commands;
    } cases[] = {
        {"start", false, false, {"#F", "#i"}},
        {"angles alone", false, true, {"#F", "#i"}},
        {"point pair", true, false, {"#A", "#F", "#i", "#A"}},
        {"point pair with angles", true, true, {"#A", "#F", "#i", "#W", "#A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.views.pointPair = c.pointPair;
        scene.views.angles = c.angles;
        RecordingCanvas canvas;
        drawScene(scene, canvas, 784, 682, nullptr);
        std::vector<std::string> commands;
        for (const std::string& item : PlotJob.items())
            if (item.size() == 2 && item[0] == '#') commands.push_back(item);
        EXPECT_EQ(commands, c.commands);
        if (!c.pointPair) {
            EXPECT_EQ(PlotJob.items().size(), 14u);
        }
    }
}

}  // namespace
