#pragma once
// The keys of the focused picture and what each does, with which modifier: Space starts or
// stops the animation, + and − zoom about the middle, 0 brings back the start view, the arrow
// keys move M by a pixel (by ten with Shift). A front end names its keys as PictureKey and
// carries out the action: the scene's changes through app/picture_navigation.h, the animation
// its own way.

enum class PictureKey { Space, Plus, Minus, Zero, Left, Right, Up, Down, Other };

struct PictureKeyAction {
    enum Kind { None, ToggleAnimation, ZoomIn, ZoomOut, ResetView, MoveCentre };
    Kind kind = None;
    // MoveCentre: pixels of the picture, y downwards (moveCentreByPixels).
    int dx = 0;
    int dy = 0;

    friend bool operator==(const PictureKeyAction&, const PictureKeyAction&) = default;
};

PictureKeyAction pictureKeyAction(PictureKey key, bool shift);
