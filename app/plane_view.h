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

// The pictures' names on the command line and in scene files ("none", "checkerboard",
// "polar"), in the order of PlanePicture; a scene file names a loaded picture "file" and
// carries its bytes, the command line names the picture's file instead.
const std::vector<std::string>& planePictureWords();
// The same and "file" for a loaded picture: the names of all four in scene files and the page.
const std::vector<std::string>& scenePictureWords();

struct PlaneView {
    PlanePicture picture = PlanePicture::None;
    // Each pixel shows the picture's colour at its image point instead of its own.
    bool image = false;
    // The loaded picture's pixels (shared: a scene is copied on every redraw) and where it lies.
    std::shared_ptr<const PlaneSource> file;
    // The loaded picture's file as it was read (PNG, JPEG …), so that a scene file carries the
    // picture to another computer. A scene just read from a file has these bytes but no pixels
    // until the front end has decoded them (awaitsPicture).
    std::shared_ptr<const std::string> encoded;
    PlanePlacement placement{-4, 3, 8};

    // The image of no picture would show nothing: switching the image on without a picture
    // lays the checkerboard, which shows the mapping best.
    void setImage(bool on) {
        image = on;
        if (on && picture == PlanePicture::None) picture = PlanePicture::Checkerboard;
    }

    // Two views of the same picture file are equal whether or not they share its bytes.
    friend bool operator==(const PlaneView& a, const PlaneView& b) {
        const bool sameBytes = a.encoded == b.encoded ||
                               (a.encoded && b.encoded && *a.encoded == *b.encoded);
        return a.picture == b.picture && a.image == b.image && a.file == b.file &&
               a.placement == b.placement && sameBytes;
    }
};
