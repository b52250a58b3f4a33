#pragma once
// The plane behind the curves, pixel by pixel: a picture lying on the plane (a photo, or a
// pattern such as a checkerboard or a polar grid), drawn either as it lies or as its image under
// the inversion, where each pixel p shows the colour the picture has at the point the inversion
// maps p to. A pattern is asked for that colour directly (PlanePattern); a photo's is sampled.
//
// A photo's colours are sampled bilinearly. Near M the inversion shrinks the picture: a whole
// region of it lands in one pixel, and single samples would alias into noise. Each pixel
// therefore reads from the level of a chain of halved copies (a mip chain) whose pixels are as
// large as the mapping's local scale r²/|p − M|² makes one pixel of the drawing.
//
// Where each pixel reads from depends only on the viewport, the circle, the placement and the
// picture; it is computed once for them and kept, so a redraw that changes none of these (the
// curve animating, a field typed) only samples and copies, in integer arithmetic (a pattern's
// colours are kept whole and only copied). The whole plane goes to the canvas as one image block.

#include <cstdint>
#include <memory>
#include <vector>

#include "ugraph/curve_points.h"

class Canvas;

// Pixels row by row, each 0xffRRGGBB.
struct PlaneRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Where a picture lies on the plane: its top-left corner and its width in world units; its
// height follows from its proportions.
struct PlanePlacement {
    double left = 0;
    double top = 0;
    double width = 1;
    friend bool operator==(const PlanePlacement&, const PlanePlacement&) = default;
};

// A picture ready to be sampled: the mip chain of its pixels, laid side by side in one raster
// (the atlas) as the sampling reads them, so that the picture is held once. Beyond the
// picture's edges the plane is white.
class PlaneSource {
public:
    // Any size of at least one pixel is accepted. An empty raster, or one with fewer pixels
    // than its size, makes an empty source, which draws nothing.
    explicit PlaneSource(const PlaneRaster& base);

    bool empty() const { return levels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Level 0 is the picture in a white frame of one pixel, each further level half as large
    // (framed too), down to one pixel.
    std::size_t levelCount() const { return levels_.size(); }
    // A copy of one level's pixels, as they lie in the atlas.
    PlaneRaster level(std::size_t index) const;
    // Tells sources apart for the kept mapping: no two sources share a number.
    std::uint64_t serial() const { return serial_; }

    // Where a level lies in the atlas: its first pixel, and its size (frame included).
    struct LevelPlace {
        std::int64_t base;
        int width;
        int height;
    };
    // The levels side by side, so that a sample's four pixels lie at its offset, one further,
    // one row further and one after that, whatever the level: level 0 at the left, the smaller
    // ones stacked in a column beside it. A sample blends a pixel with its right and lower
    // neighbours, which a level's last column and row have in its frame.
    struct Atlas {
        std::vector<std::uint32_t> pixels;
        std::int64_t stride = 0;
    };
    const Atlas& atlas() const { return atlas_; }
    const std::vector<LevelPlace>& levelPlaces() const { return levels_; }

private:
    int width_ = 0;
    int height_ = 0;
    Atlas atlas_;
    std::vector<LevelPlace> levels_;
    std::uint64_t serial_;
};

// A picture of the plane given by a rule instead of pixels (the checkerboard, the polar grid):
// asked for the colour at the point each pixel shows, with the width of the plane the pixel
// covers there, it draws its edges as sharp as the drawing's pixels at every zoom and near M,
// and blends whatever falls within one pixel where the inversion shrinks the plane.
class PlanePattern {
public:
    PlanePattern();
    virtual ~PlanePattern() = default;
    // The colours (0xffRRGGBB) of `count` points of the plane (xs, ys, in world units), each seen
    // through a pixel that covers `footprints` world units there. A point or footprint that is
    // not finite is the plane seen from infinitely far (M itself in the image).
    virtual void colours(const double* xs, const double* ys, const double* footprints,
                         std::uint32_t* colours, int count) const = 0;
    // Tells patterns apart for the kept drawing, as PlaneSource::serial does sources.
    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_;
};

enum class PlaneMapping : std::uint8_t {
    Plane,  // the picture where it lies
    Image,  // the picture's image under the inversion at the circle
};

// Fills the whole drawing of the current Viewport with the picture, mapped as asked, as one
// image block at (0, 0). Nothing is drawn for an empty source or an undrawable viewport.
void drawPlaneImage(Canvas& canvas, const PlaneSource& source, const PlanePlacement& placement,
                    PlaneMapping mapping, const InversionCircle& circle);
// The same for a pattern, which lies on the plane where its rule puts it.
void drawPlaneImage(Canvas& canvas, const PlanePattern& pattern, PlaneMapping mapping,
                    const InversionCircle& circle);
