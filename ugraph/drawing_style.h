#pragma once
// How heavily the picture is drawn: the classic picture (1-pixel curves, 9-point texts, the
// image solid) or one for the back row of a classroom. Only the look changes, never what is
// drawn where; the drawing request sets it before each drawing, and the default is classic.

struct DrawingStyle {
    int curveWidth = 1;        // pen width of the curves, the image and the circle
    int textScale = 1;         // legend lines grow, and move apart, by this factor
    bool dashedImage = false;  // the image curve (curve 3) dashed as well as red
    friend bool operator==(const DrawingStyle&, const DrawingStyle&) = default;
};

// Read by the renderers while they draw.
extern DrawingStyle CurrentDrawingStyle;

// The classroom style: curves 3 pixels wide, texts twice as large, the image dashed.
inline constexpr DrawingStyle PresentationStyle{3, 2, true};

bool isClassicStyle();
// Back to the classic style.
void resetDrawingStyle();
