#pragma once
// Everything a picture and a lesson consist of, as one plain value: the form, the fields'
// texts as typed, the animation's choice with its increment and direction, the view (zoom,
// panned centre, presentation, smooth lines), the grids and the teaching views. A front end
// shows a scene and turns what the user does into a changed scene; drawing it, stepping its
// animation and keeping it in a file are the application layer's.
//
// Texts are UTF-8; the interpreter's code page is made from them where a formula is read.

#include <string>

#include "app/animation_choice.h"
#include "app/plane_view.h"
#include "app/teaching_views.h"
#include "app/view_settings.h"

struct Scene {
    bool polar = false;
    // The fields, as typed; in the polar form xFormula holds F(W) and yFormula is not read.
    std::string xFormula = "SIN(K+P)";
    std::string yFormula = "2*COS(K)";
    std::string p = "1";
    std::string from = "-PI";
    std::string to = "PI";
    std::string centreX = "0";
    std::string centreY = "0";
    std::string radius = "2";
    AnimationChoice animation = AnimateParameter;
    // Δ of one animation step, -1 to 1; its sign is the direction, turned at the limits.
    double increment = 0.01;
    // The picture shows x from -6 * zoom to 6 * zoom around view.centreX.
    double zoom = 1;
    ViewSettings view;
    bool grid = true;       // coarse grid ("Gitternetz")
    bool fineGrid = false;  // "Millimeternetz"
    TeachingViews views;
    // "Ebene": a picture of the plane behind the curves, or its image.
    PlaneView plane;
    // "Feine Bildkurve": the image curve refined where its points lie apart (fine_image.h).
    bool fineImage = false;

    friend bool operator==(const Scene&, const Scene&) = default;
};

// What a scene file and one undo step keep: the scene with presentation and smooth lines off,
// since those belong to the screen the lesson is shown on, not to the lesson.
Scene lessonOf(Scene scene);
