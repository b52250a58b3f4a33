// The names an animation can be written to, and the names of a PNG series' frames.
#include <gtest/gtest.h>

#include "app/animation_file.h"

namespace {

TEST(AnimationFile, TakesAGifOrAPngSeriesWithExactlyOneNumber) {
    const struct {
        const char* name;
        bool fine;
        bool series;
    } cases[] = {
        {"film.gif", true, false},    {"FILM.GIF", true, false},    {"b-%03d.png", true, true},
        {"b%d.PNG", true, true},      {"b-%0d.png", true, true},    {"b.png", false, true},
        {"b-%d-%d.png", false, true}, {"b-%%d.png", false, true},   {"b-%10d.png", false, true},
        {"b-%s.png", false, true},    {"b-%03d.svg", false, false}, {"b.pdf", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(animationFileProblem(c.name).empty(), c.fine);
        EXPECT_EQ(isPngSeriesName(c.name), c.series);
    }
}

TEST(AnimationFile, NumbersTheFramesAsPrintfWould) {
    const struct {
        const char* pattern;
        int number;
        const char* name;
    } cases[] = {
        {"b-%03d.png", 7, "b-007.png"}, {"b-%03d.png", 1234, "b-1234.png"},
        {"m-%d.png", 12, "m-12.png"},   {"m-%3d.png", 5, "m-  5.png"},
        {"x%0d.png", 5, "x5.png"},      {"50%-%02d.png", 3, "50%-03.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(pngSeriesFrameName(c.pattern, c.number), c.name);
    }
}

}  // namespace
