#pragma once
// The command line's options: `orbilux --export FILE.png|FILE.svg|FILE.pdf [options]` writes a
// picture without a screen, with options that set what the fields hold; `--scene FILE.orbilux`
// starts from a scene instead, `--save-scene FILE.orbilux` writes the scene the options
// describe; `--export FILE.gif|FILE-%03d.png --animate MODE --frames N` writes the animation;
// `--table FILE.csv --steps N` writes the table of values, with or without a picture;
// `--list-curves` and `--version` answer without writing anything.
//
// Reading the options and putting them into a scene is here; reading and writing the files
// and running it all is the front end's. Texts are UTF-8, messages German through translate().

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/animation_choice.h"
#include "app/scene.h"

struct ExportRequest {
    std::string file;
    // A scene file read first (the other options then change what it holds), and the file the
    // resulting scene is written to.
    std::optional<std::string> scene;
    std::string saveScene;
    int width = 784;  // the paint box at the window's design size
    int height = 682;
    std::optional<std::string> curve;
    std::optional<std::string> xFormula;
    std::optional<std::string> yFormula;
    std::optional<std::string> polarFormula;
    std::optional<std::string> p;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> centreX;
    std::optional<std::string> centreY;
    std::optional<std::string> radius;
    std::optional<std::string> zoom;
    std::optional<bool> grid;
    std::optional<bool> fineGrid;
    // The teaching views: A on the curve at K (or W), A free at X Y, the image of the grid, the
    // slow motion at s. Each one given turns its view on (the grid image: on or off).
    std::optional<std::string> point;
    std::optional<std::array<std::string, 2>> freePoint;
    std::optional<bool> invertedGrid;
    std::optional<std::string> morph;
    // The tangents at A and A′ with their angles; on turns the point pair on.
    std::optional<bool> angles;
    // The table of values as CSV, over N steps of the range.
    std::string table;
    std::optional<int> steps;
    // The plane: "checkerboard", "polar" or a picture file (which the front end decodes and
    // puts on the plane, see planeFileOf); its image under the inversion; the fine image curve.
    std::optional<std::string> plane;
    std::optional<bool> planeImage;
    std::optional<bool> fineImage;
    bool presentation = false;  // the classroom picture (not full screen: there is no window)
    bool antialias = false;
    // PDF only: centimetres per unit, A4 landscape, black and white.
    std::optional<double> scaleCm;
    std::optional<bool> landscape;
    bool blackAndWhite = false;
    // Animation only.
    std::optional<AnimationChoice> animate;
    std::optional<int> frames;
    std::optional<int> delayMs;

    bool isPdf() const;
};

struct ParsedCommandLine {
    bool help = false;
    bool version = false;
    bool listCurves = false;
    ExportRequest request;
    std::string error;  // empty when the arguments are fine
};

// The arguments without the program's name (and without `--lang`, which the front end takes
// before). An error names the option and what is wrong with its value, or the combination.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& utf8Arguments);

// Puts the request into the scene as the window's fields and switches would take it: first
// --curve (from the built-in library), then the formulas, P, the other fields, the zoom, the
// switches and the teaching views. The scene file of --scene is not read here: the front end
// reads it into `scene` before. Values are checked as the fields read them, with P already
// set, so the interpreter's P is left at the scene's. Returns the error text when a value is
// bad (the scene is then partly changed and should not be used); empty when all went in.
std::string applyExportRequest(Scene& scene, const ExportRequest& request);

// The picture file named by --plane, or nothing when --plane names a built-in picture or is
// not given.
std::optional<std::string> planeFileOf(const ExportRequest& request);

// The help text, in the language of the run.
std::string commandLineHelp();
std::string programVersion();
