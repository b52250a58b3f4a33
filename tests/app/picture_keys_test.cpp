// The picture's keys: which key does what, and how far Shift moves M.
#include <gtest/gtest.h>

#include "app/picture_keys.h"

namespace {

// Arrows move M one pixel per press and ten with Shift, with y growing down the screen; Space
// toggles the animation with or without Shift, and an unknown key does nothing either way.
TEST(PictureKeys, EachKeyHasOneActionAndShiftMovesTenPixels) {
    using A = PictureKeyAction;
    struct Case {
        PictureKey key;
        bool shift;
        // Actions are compared whole, steps included, so a move by 1 and a move by 10 count as
        // different results.
        PictureKeyAction action;
    };
    const Case cases[] = {
        {PictureKey::Space, false, {A::ToggleAnimation}},
        {PictureKey::Space, true, {A::ToggleAnimation}},
        {PictureKey::Plus, false, {A::ZoomIn}},
        {PictureKey::Minus, false, {A::ZoomOut}},
        {PictureKey::Zero, false, {A::ResetView}},
        {PictureKey::Left, false, {A::MoveCentre, -1, 0}},
        {PictureKey::Right, false, {A::MoveCentre, 1, 0}},
        {PictureKey::Up, false, {A::MoveCentre, 0, -1}},  // up the screen: fewer pixels
        {PictureKey::Down, false, {A::MoveCentre, 0, 1}},
        {PictureKey::Left, true, {A::MoveCentre, -10, 0}},
        {PictureKey::Right, true, {A::MoveCentre, 10, 0}},
        {PictureKey::Up, true, {A::MoveCentre, 0, -10}},
        {PictureKey::Down, true, {A::MoveCentre, 0, 10}},
        {PictureKey::Other, false, {A::None}},
        {PictureKey::Other, true, {A::None}},
    };
    for (const Case& c : cases) {
        // The key is traced as its underlying number.
        SCOPED_TRACE(testing::Message()
                     << "key " << static_cast<int>(c.key) << " shift " << c.shift);
        EXPECT_EQ(pictureKeyAction(c.key, c.shift), c.action);
    }
}

}  // namespace
