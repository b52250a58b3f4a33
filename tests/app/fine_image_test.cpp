// The fine image curve: inside the picture no two neighbouring drawn points of the image lie
// more than two pixels apart, for every curve of the library; no long line crosses M's
// neighbourhood; the pen is lifted where the curve runs through M and nowhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ugraph/engine_test_support.h"
#include "../ugraph/recording_canvas.h"
#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/draw_scene.h"
#include "app/scene.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

constexpr int Width = 784, Height = 682;

class FineImageTest : public EngineTest {
protected:
    // The image curve's segments (the red lines; no view that draws red is on).
    std::vector<RecordedLine> imageOf(const Scene& scene) {
        RecordingCanvas canvas;
        drawScene(scene, canvas, Width, Height, &graph_);
        return canvas.linesInColor(colors::Red);
    }

private:
    const TFGraph graph_;
};

bool inside(PixelPoint p) { return p.x >= 0 && p.x < Width && p.y >= 0 && p.y < Height; }

long long squaredLength(const RecordedLine& line) {
    const long long dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    return dx * dx + dy * dy;
}

// The distance in pixels from the point to the segment.
double distanceToSegment(PixelPoint p, const RecordedLine& line) {
    const double ax = line.from.x, ay = line.from.y, bx = line.to.x, by = line.to.y;
    const double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    double s = length2 == 0 ? 0 : ((p.x - ax) * (bx - ax) + (p.y - ay) * (by - ay)) / length2;
    s = std::clamp(s, 0.0, 1.0);
    return std::hypot(p.x - (ax + s * (bx - ax)), p.y - (ay + s * (by - ay)));
}

// Places where the drawn image breaks off inside the picture: a segment that does not start
// where the one before ended.
int breaksInside(const std::vector<RecordedLine>& lines) {
    int breaks = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!(lines[i].from == lines[i - 1].to) && inside(lines[i].from) &&
            inside(lines[i - 1].to)) {
            ++breaks;
        }
    }
    return breaks;
}

// Every segment with both ends in the picture at most two pixels long, and none longer than
// that anywhere within four pixels of M. Returns the longest segment inside, squared.
long long expectCloseImage(const std::vector<RecordedLine>& lines, PixelPoint centre) {
    long long longest = 0;
    for (const RecordedLine& line : lines) {
        if (inside(line.from) && inside(line.to)) {
            longest = std::max(longest, squaredLength(line));
            EXPECT_LE(squaredLength(line), 4) << line.from << " to " << line.to;
        }
        if (distanceToSegment(centre, line) < 4) {
            EXPECT_LE(squaredLength(line), 4)
                << "a long line past M: " << line.from << " to " << line.to;
        }
    }
    return longest;
}

TEST_F(FineImageTest, EveryLibraryCurvesImageIsDrawnWithoutGaps) {
    const std::vector<std::string> names = libraryCurveNames();
    ASSERT_EQ(names.size(), 203u);
    int withLongFixedChords = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Scene scene;
        chooseCurve(scene, *libraryCurve(name));
        scene.fineImage = true;
        const std::vector<RecordedLine> fine = imageOf(scene);
        EXPECT_FALSE(fine.empty());
        expectCloseImage(fine, {toPixelX(0), toPixelY(0)});
        scene.fineImage = false;
        for (const RecordedLine& line : imageOf(scene)) {
            if (inside(line.from) && inside(line.to) && squaredLength(line) > 4) {
                ++withLongFixedChords;
                break;
            }
        }
    }
    // The fixed step leaves gaps in many of these images: the test looks where it matters.
    EXPECT_GT(withLongFixedChords, 20);
}

struct PassCase {
    const char* what;
    const char* x;
    const char* y;
    const char* from;
    const char* to;
    // Where the pen may break off inside the picture: only where the curve runs through M.
    int breaks;
};

// A circle through M has a straight line for its image, running out of the picture at both
// ends; a circle just missing M has a huge circle, which the picture shows as one unbroken
// arc; a line through M inside the range is its own image, gone to infinity at M, with no
// line across M's neighbourhood.
TEST_F(FineImageTest, PenIsLiftedOnlyWhereTheCurvePassesThroughM) {
    const PassCase cases[] = {
        {"circle through M, M at the range's end", "1+COS(K)", "SIN(K)", "-PI", "PI", 0},
        {"circle through M, M inside the range", "1+COS(K)", "SIN(K)", "0", "2*PI", 0},
        {"circle just missing M", "1,02+COS(K)", "SIN(K)", "0", "2*PI", 0},
        {"line through M", "K", "K/2", "-3", "3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.xFormula = c.x;
        scene.yFormula = c.y;
        scene.from = c.from;
        scene.to = c.to;
        scene.fineImage = true;
        const std::vector<RecordedLine> lines = imageOf(scene);
        ASSERT_FALSE(lines.empty());
        expectCloseImage(lines, {toPixelX(0), toPixelY(0)});
        EXPECT_LE(breaksInside(lines), c.breaks);
    }
}

// The image of the circle through M is the line x = r² / 2 = 2: every drawn point lies on it,
// from the top of the picture to the bottom.
TEST_F(FineImageTest, ImageOfACircleThroughTheCentreIsItsLine) {
    Scene scene;
    scene.xFormula = "1+COS(K)";
    scene.yFormula = "SIN(K)";
    scene.fineImage = true;
    const std::vector<RecordedLine> lines = imageOf(scene);
    ASSERT_FALSE(lines.empty());
    int top = Height, bottom = 0;
    for (const RecordedLine& line : lines) {
        for (PixelPoint p : {line.from, line.to}) {
            if (!inside(p)) continue;
            EXPECT_NEAR(p.x, toPixelXReal(2), 1.0) << p;
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    EXPECT_LE(top, 1);
    EXPECT_GE(bottom, Height - 2);
}

}  // namespace
