#pragma once
// How the picture is shown beyond the classic view: presentation mode, smooth lines and the
// panned view's centre. At start everything is off and the centre is the origin, which is the
// classic view.

struct ViewSettings {
    bool presentation = false;  // full screen, wide curves, large texts, dashed image
    bool antialias = false;     // "Glatte Linien"
    double centreX = 0;         // world point in the middle of the picture
    double centreY = 0;
    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// Presentation mode draws smooth lines as well.
inline bool smoothLines(const ViewSettings& view) { return view.antialias || view.presentation; }
