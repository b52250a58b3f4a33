#pragma once
// The settings of the three teaching views, all in one plain struct: the window keeps exactly
// this, its panel and menu entries only show it, so that saving and restoring these views
// means saving and restoring this struct. The default is what the window starts with: every
// view off.

#include <string>

// The steps of the panel's sliders: A over the range "von" … "bis", s over 0 … 1. The slow
// motion's animation keeps s on the same steps.
inline constexpr int PointSteps = 1000;
inline constexpr int TransitionSteps = 100;

struct TeachingViews {
    // "Punktepaar": A and its image A′ with the ray from M, marks, labels and the readout.
    bool pointPair = false;
    // "A frei": A is the free point (freeX, freeY) instead of the curve's point at `parameter`.
    bool freePoint = false;
    // A on the curve: the value of K (polar form: W) as typed into the field "K =", read as
    // the number fields read it (any formula; not valid counts as 0). A value outside the
    // range "von" … "bis" is taken to the nearer end.
    std::string parameter = "1";  // UTF-8
    // The free point A in world coordinates.
    double freeX = 1;
    double freeY = 0.5;
    // "Gitterbild": the images of the coarse grid's lines and of the axes.
    bool gridImage = false;
    // "Zeitlupe": the curve moved the fraction `transition` (0 to 1) of the way to its image.
    bool slowMotion = false;
    double transition = 0.5;
    // "Winkeltreue", with the point pair on A's curve: the tangents at A and A′ and the angle
    // each makes with the ray from M.
    bool angles = false;

    // The angles are drawn at the point pair's A and A′, so they are on only with the pair:
    // switching the angles on shows the pair too, switching the pair off takes the angles along.
    void setAngles(bool on) {
        angles = on;
        if (on) pointPair = true;
    }
    void setPointPair(bool on) {
        pointPair = on;
        if (!on) angles = false;
    }

    // Whether A is the curve's point at `parameter`: only then do the field "K =" and its slider
    // move it (without the pair there is no A; a free A moves by the mouse), and a front end
    // leaves them disabled or hidden otherwise.
    bool pointOnCurve() const { return pointPair && !freePoint; }

    // Whether any view is on ("A frei" and "Winkeltreue", which belong to the point pair, alone
    // are none): the panel below the picture is open.
    bool anyOn() const { return pointPair || gridImage || slowMotion; }

    friend bool operator==(const TeachingViews&, const TeachingViews&) = default;
};
