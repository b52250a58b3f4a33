#pragma once
// `orbilux --export FILE.png|FILE.svg|FILE.pdf [options]`: the start picture written without a
// screen, with options that set what the window's fields hold; `--scene FILE.orbilux` starts
// from a scene instead, `--save-scene FILE.orbilux` writes the scene the options describe;
// `--export FILE.gif|FILE-%03d.png --animate MODE --frames N` writes the animation;
// `--list-curves` and `--version` answer without writing anything.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/animation_choice.h"
#include "desktop/export/print_page.h"

class QTextStream;
class TForm1;

struct ExportRequest {
    QString file;
    // A scene file read first (the other options then change what it holds), and the file the
    // resulting scene is written to.
    std::optional<QString> scene;
    QString saveScene;
    QSize size{784, 682};  // the paint box at the window's design size
    std::optional<QString> curve;
    std::optional<QString> xFormula;
    std::optional<QString> yFormula;
    std::optional<QString> polarFormula;
    std::optional<QString> p;
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> centreX;
    std::optional<QString> centreY;
    std::optional<QString> radius;
    std::optional<QString> zoom;
    std::optional<bool> grid;
    std::optional<bool> fineGrid;
    // The teaching views: A on the curve at K (or W), A free at X Y, the image of the grid, the
    // slow motion at s. Each one given turns its view on (the grid image: on or off).
    std::optional<QString> point;
    std::optional<QStringList> freePoint;
    std::optional<bool> invertedGrid;
    std::optional<QString> morph;
    bool presentation = false;  // the classroom picture (not full screen: there is no window)
    bool antialias = false;
    // PDF only.
    std::optional<double> scaleCm;
    std::optional<bool> landscape;
    bool blackAndWhite = false;
    // Animation only.
    std::optional<AnimationChoice> animate;
    std::optional<int> frames;
    std::optional<int> delayMs;

    bool isPdf() const;
    PrintSettings printSettings() const;
};

struct ParsedCommandLine {
    bool help = false;
    bool version = false;
    bool listCurves = false;
    ExportRequest request;
    QString error;  // empty when the arguments are fine
};

// True when the program was started with options of its own (they begin with "--").
bool wantsCommandLine(int argc, char** argv);

ParsedCommandLine parseCommandLine(const QStringList& arguments);

// Puts the request into the window's fields and switches; an error text if a value is bad.
// Nothing is drawn or written here.
QString applyExportRequest(TForm1& form, const ExportRequest& request);

QString commandLineHelp();
QString programVersion();

// Runs the command line (program name not included); the exit code: 0 done, 2 bad option or
// value (nothing written), 1 the file could not be written. What the window would say about
// its formula fields goes to err as well; the picture is written all the same.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
