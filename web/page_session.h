#pragma once
// Everything the browser page does, one call per action: the page's controls and events are
// bound to these, and each asks the application layer, changes the one Scene it holds and
// redraws. The page only shows what state() reports and copies pixels() onto its canvas.
//
// Plain C++ (no emscripten) so that it can be tried natively; texts come from a TextPainter.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/library_listing.h"
#include "app/own_curves.h"
#include "app/scene.h"
#include "app/scene_history.h"
#include "app/value_table.h"
#include "ugraph/tf_graph.h"
#include "web/raster_canvas.h"

class TextPainter;

class PageSession {
public:
    // The start picture's size, as the desktop window's picture and `orbilux --export`.
    static constexpr int StartWidth = 784;
    static constexpr int StartHeight = 682;

    explicit PageSession(TextPainter* text);

    // The picture: drawn anew by every action; RGBA bytes, width() × height().
    const std::uint32_t* pixels() const { return canvas_->pixels(); }
    int width() const { return canvas_->width(); }
    int height() const { return canvas_->height(); }
    void setSize(int width, int height);
    // The boxes of the texts in the picture, as JSON [{left, top, width, height}].
    std::string textBoxes() const;
    // Draws the scene as it stands ("Darstellung", Return); settles an undo step.
    void draw();

    // A field typed into; the picture follows with the next draw. Names: x, y, p, from, to,
    // cx, cy, r, k (A's parameter), delta (Δ of the animation). Returns what the field shows
    // (formula fields upper-case what is typed, as the desktop's do).
    std::string setField(const std::string& name, const std::string& text);
    // Parametric or polar: both formula fields are emptied, as the window does.
    void setPolar(bool polar);
    void setAnimationChoice(int choice);

    // The pointer on the picture, in canvas pixels: M or A is dragged where the press takes
    // hold of one, elsewhere the picture pans with the pointer.
    void pointerDown(int x, int y);
    void pointerMove(int x, int y);
    void pointerUp();
    // Whether (x, y) lies on M or A (the pointer shows a hand there).
    bool grips(int x, int y) const;
    // Wheel notches about (x, y), turned at `milliseconds` (the event's time): a quick burst of
    // them is one undo step.
    void wheel(int notches, int x, int y, double milliseconds);
    // Fingers apart by this ratio since the last call, about (x, y); whole wheel notches are
    // applied as they add up. The pinch is one undo step, ended by pointerUp.
    void pinch(double ratio, int x, int y);
    void zoomIn();
    void zoomOut();
    void zoomReset();
    // Keys on the focused picture, as the browser names them: " ", "+", "-", "0", arrows
    // ("ArrowLeft" …; app/picture_keys.h). False when the key means nothing there.
    bool key(const std::string& key, bool shift);

    void toggleAnimation();
    bool animating() const { return animating_; }
    // One tick of the running animation (every AnimationTickMilliseconds).
    void tick();

    void setGrid(bool on);
    void setFineGrid(bool on);
    void setPresentation(bool on);
    void setSmooth(bool on);
    // Teaching views: pointPair, freePoint, angles (which shows the point pair too), gridImage,
    // slowMotion.
    void setView(const std::string& name, bool on);
    void setPointStep(int step);
    void setTransitionStep(int step);

    // "Feine Bildkurve".
    void setFineImage(bool on);
    // "Ebene": "none", "checkerboard", "polar", or "file" for the picture loaded last (nothing
    // happens while none is loaded).
    void setPlanePicture(const std::string& name);
    // "Bild der Ebene".
    void setPlaneImage(bool on);
    // Why a picture file of that many bytes, or a picture of that size, is not taken ("" when
    // it is): the page asks before it reads the file, and before it copies the decoded pixels
    // out of the browser.
    static std::string planePictureFileProblem(double bytes);
    // Why a scene file, or a file of own curves, of that many bytes is refused ("" when it is
    // not): the page asks before it reads the file into the module, whose memory never shrinks.
    static std::string sceneFileProblem(double bytes);
    static std::string ownCurvesFileProblem(double bytes);
    static std::string planePictureSizeProblem(int width, int height);
    // A picture file the page decoded: its size, its RGBA bytes row by row, and the file's own
    // bytes, which a saved scene carries. The message when refused; the scene then stays as it
    // was.
    std::string loadPlanePicture(int width, int height, std::span<const std::uint8_t> rgba,
                                 std::shared_ptr<const std::string> encoded);
    // What the page says about a file the browser could not decode.
    static std::string unreadablePicture(const std::string& name);
    // What the page says when the browser failed while reading a picture file or copying its
    // pixels (a file gone meanwhile, no memory left): the plane stays as it was.
    static std::string pictureNotLoaded(const std::string& name);
    // Where the loaded picture lies, "x y Breite"; false, and nothing changed, when the text
    // says no place.
    bool placePlanePicture(const std::string& text);

    // "Wertetabelle": the table of N steps of the scene as it stands, followed anew only when
    // the curve, its range, the circle or N changed. Returns a number that changes whenever the
    // table did, so that the page rebuilds its rows only then. Nothing is computed here: a
    // table of a hundred thousand rows follows a dragged M as fast as one of ten.
    int followValueTable(int steps);
    // N as typed into its field, as JSON: {steps: the number, or null when refused, message:
    // why it is refused, empty when read}.
    static std::string readTableSteps(const std::string& typed);
    // Rows [first, first + count) of that table as JSON: {polar, steps, header: [8 cells],
    // rowCount, first, rows: [{defined: whether A′ exists, cells: [8 cells]}]}, moved back to
    // end at the last row where they would go beyond it; the cells as the screen shows them
    // (shownRowCells), their words in the current language. Only these rows are computed.
    std::string valueTableRows(int first, int count) const;
    // The whole table, computed for the call: tab-separated for the clipboard, and the CSV
    // file's bytes.
    std::string valueTableText() const;
    std::string valueTableCsv() const;

    void undo();
    void redo();

    void setLanguage(const std::string& code);  // "de" or "en"
    static std::string text(const std::string& context, const std::string& german);
    // The function reference's entries that the search shows (app/function_reference.h), in
    // the current language, as a JSON list.
    static std::string functionReference(const std::string& search);

    // The curve list (app/library_listing.h): the search field's text, and the entries it
    // shows as JSON {entries: [{index, kind, name}], highlighted: index or null}, kind being
    // "heading", "curve" or "message".
    void setListSearch(const std::string& search);
    std::string curveList();
    // Loads the entry of the whole list's index, as a click; false for headings and the message.
    bool chooseEntry(int index);
    // A key in the search field (inList false) or the list, as the browser names it. Returns
    // what the page does besides: "" the key is the browser's, "done" handled, "enterList" the
    // focus goes into the list.
    std::string listKey(bool inList, const std::string& key);
    // The list gets the focus: its place is kept only while the entry shows.
    void enterList();

    std::string sceneJson() const;
    // Opens a scene file's text; the message when refused (the page then stays as it was).
    // A scene whose plane carries a picture file is opened in two steps: it is kept aside
    // while the page decodes the file's bytes (pendingPlanePicture, empty when no scene
    // waits); restorePlanePicture then shows it with the decoded pixels, or refuses it with the
    // fault when they give no picture (width and height 0: the browser could not decode them),
    // the page staying as it was.
    std::string openScene(const std::string& bytes);
    const std::string& pendingPlanePicture() const;
    std::string restorePlanePicture(int width, int height, std::span<const std::uint8_t> rgba);

    std::string ownCurvesJson() const;
    // Own curves kept by the page (localStorage); the message when refused.
    std::string loadOwnCurves(const std::string& bytes);
    // Adds the curves of a file passed on; names taken already are skipped. The message when
    // refused.
    std::string importOwnCurves(const std::string& bytes);
    // The name offered for keeping the curve shown, and keeping it; the message when the name
    // cannot be used.
    std::string suggestedOwnCurveName() const;
    std::string saveOwnCurve(const std::string& name);

    // What the page shows besides the picture, as JSON: fields, switches, sliders, the feedback
    // line and its tone, the animation button's words, the picture's description, undo and
    // redo, M and A in pixels.
    std::string state() const;
    // Whether the feedback line is to be spoken at once, given what it showed before (none when
    // it showed no line).
    bool feedbackAtOnce(const std::optional<std::string>& shownBefore) const;

private:
    void redraw();
    void show(const Scene& scene);
    void settle();
    // Shows the zoom of a gesture and hands it to the history with `record`.
    void zoomByGesture(int notches, int x, int y, const std::function<bool(const Scene&)>& record);
    void stopAnimation();
    void openRead(Scene scene);
    void setOwnCurves(std::vector<OwnCurve> curves);
    bool chooseFormulas(const CurveFormulas& formulas, const std::string& name);
    // The list's curve entry `steps` shown curves from the keyboard's place (Home, End: the
    // first, last); none when no curve shows.
    std::optional<std::size_t> movedEntry(const std::string& key) const;

    std::unique_ptr<RasterCanvas> canvas_;
    TextPainter* text_;
    TFGraph graph_;
    Scene scene_;
    SceneHistory history_;
    std::vector<OwnCurve> ownCurves_;
    std::vector<std::string> libraryNames_;
    std::vector<ListingEntry> listing_;
    std::string listSearch_;
    std::vector<bool> listShown_;
    // The list's keyboard place and highlight.
    std::optional<std::size_t> listCurrent_;
    // The entry the scene came from, for the name offered when it is kept.
    std::string chosenName_;
    enum class Drag { None, Centre, PointA, Pan } drag_ = Drag::None;
    int dragX_ = 0, dragY_ = 0;
    double pinchNotches_ = 0;
    bool animating_ = false;
    // A scene read from a file, waiting for its plane's picture to be decoded.
    std::optional<Scene> pending_;
    // The value table shown last: the scene and N it is made of (0: none yet), and its revision.
    ValueTable followedTable() const;
    Scene tableScene_;
    int tableSteps_ = 0;
    int tableRevision_ = 0;
};
