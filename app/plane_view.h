#pragma once
// The plane behind the curves ("Ebene"): which picture lies on it, whether the picture is shown
// where it lies or as its image under the inversion ("Bild der Ebene"), and where a picture the
// teacher loaded lies. The default shows no plane, so the start picture stays as it is.

#include <memory>
#include <string>
#include <vector>

#include "ugraph/plane_image.h"

enum class PlanePicture : unsigned char {
    None,
    Checkerboard,  // squares of one unit, in two soft colours, over the whole plane
    PolarGrid,     // circles of whole radii and rays every 15° around the origin
    File,          // a picture the teacher loaded, on a rectangle of the plane
};

// The pictures' names in scene files and on the command line ("none", "checkerboard",
// "polar"), in the order of PlanePicture; a loaded picture is not named (its file is not kept).
const std::vector<std::string>& planePictureWords();

struct PlaneView {
    PlanePicture picture = PlanePicture::None;
    // Each pixel shows the picture's colour at its image point instead of its own.
    bool image = false;
    // The loaded picture's pixels (shared: a scene is copied on every redraw) and where it lies.
    std::shared_ptr<const PlaneSource> file;
    PlanePlacement placement{-4, 3, 8};

    // The image of no picture would show nothing: switching the image on without a picture
    // lays the checkerboard, which shows the mapping best.
    void setImage(bool on) {
        image = on;
        if (on && picture == PlanePicture::None) picture = PlanePicture::Checkerboard;
    }

    friend bool operator==(const PlaneView&, const PlaneView&) = default;
};
