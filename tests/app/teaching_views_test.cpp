// The teaching views' switches keep one consistent state whatever order they are used in: the
// angles are drawn at the point pair, so they are never on without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/teaching_views.h"

namespace {

// Each case starts from a default TeachingViews, replays its switches in order and then checks
// both flags. The cases show three things: switching the angles on also switches the pair on;
// switching the pair off also switches the angles off; and switching the pair back on does not
// bring the angles back.
TEST(TeachingViews, TheAnglesAreOnOnlyWithThePointPair) {
    enum class Switch { PairOn, PairOff, AnglesOn, AnglesOff };
    const struct {
        const char* what;
        std::vector<Switch> switched;
        bool pointPair;
        bool angles;
    } cases[] = {
        {"angles on", {Switch::AnglesOn}, true, true},
        {"angles on, then off", {Switch::AnglesOn, Switch::AnglesOff}, true, false},
        {"angles on, then the pair off", {Switch::AnglesOn, Switch::PairOff}, false, false},
        {"the pair off and on again",
         {Switch::AnglesOn, Switch::PairOff, Switch::PairOn},
         true,
         false},
        {"the pair on", {Switch::PairOn}, true, false},
        {"the pair on, then off", {Switch::PairOn, Switch::PairOff}, false, false},
        {"the pair on again with the angles", {Switch::AnglesOn, Switch::PairOn}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh TeachingViews for each case keeps one case's switches from leaking into the
        // next.
        TeachingViews views;
        for (const Switch s : c.switched) {
            switch (s) {
                case Switch::PairOn: views.setPointPair(true); break;
                case Switch::PairOff: views.setPointPair(false); break;
                case Switch::AnglesOn: views.setAngles(true); break;
                case Switch::AnglesOff: views.setAngles(false); break;
            }
        }
        // The flags are read directly as fields, while every change goes through the setters, so
        // the setters alone must keep the two flags consistent.
        EXPECT_EQ(views.pointPair, c.pointPair);
        EXPECT_EQ(views.angles, c.angles);
    }
}

}  // namespace
