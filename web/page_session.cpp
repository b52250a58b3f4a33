/*
 * Keeps one scene, its canvas and its undo history for the page, and turns each page call into a
 * change of the scene and a redraw. show redraws and then settles the history, while drags and
 * animation ticks only redraw until they end, and wheel and pinch zooms record through their own
 * history calls. Lists, tables and state go back as JSON text. The value table is a snapshot taken
 * by followValueTable and named by a revision number. A scene file whose picture still has to be
 * decoded waits in pending_ until restorePlanePicture receives its pixels.
 */
#include "web/page_session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "app/utf8_text.h"
#include "app/animation_choice.h"
#include "app/animation_control.h"
#include "app/animation_step.h"
#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/draw_scene.h"
#include "app/feedback_line.h"
#include "app/formula_feedback.h"
#include "app/function_reference.h"
#include "app/number_field.h"
#include "app/picture_description.h"
#include "app/own_curve_edits.h"
#include "app/picture_keys.h"
#include "app/picture_navigation.h"
#include "app/plane_pictures.h"
#include "app/quiet_checking.h"
#include "app/scene_file.h"
#include "app/teaching_job.h"
#include "app/teaching_sliders.h"
#include "app/texts.h"
#include "app/typed_fields.h"
#include "ugraph/point_pair.h"
#include "ugraph/viewport.h"

namespace {

using Json = nlohmann::json;

// A browser's file size is a double; beyond 2 GB (a 32-bit size_t's reach, with room for a
// message's rounding) every file is as much too large.
std::size_t browserFileSize(double bytes) {
    // 2^31 as a double. Sizes from 0 to just below it pass unchanged; negatives, NaN and anything
    // larger become exactly 2^31.
    constexpr double Largest = double(std::size_t{1} << 31);
    return bytes >= 0 && bytes < Largest ? std::size_t(bytes) : std::size_t{1} << 31;
}

// A wheel notch zooms by this ratio (app/picture_navigation.cpp).
constexpr double NotchRatio = 1.1;

// A page field's name, resolved to the scene string it edits and the TypedField whose rules
// shownTypedText applies.
struct PageField {
    std::string* text;
    TypedField typed;
};

// An unknown name gives nullopt, and setField then returns the text unchanged. "delta" is handled
// before this lookup.
std::optional<PageField> fieldOf(Scene& scene, const std::string& name) {
    if (name == "x") return PageField{&scene.xFormula, TypedField::XFormula};
    if (name == "y") return PageField{&scene.yFormula, TypedField::YFormula};
    if (name == "p") return PageField{&scene.p, TypedField::P};
    if (name == "from") return PageField{&scene.from, TypedField::From};
    if (name == "to") return PageField{&scene.to, TypedField::To};
    if (name == "cx") return PageField{&scene.centreX, TypedField::CentreX};
    if (name == "cy") return PageField{&scene.centreY, TypedField::CentreY};
    if (name == "r") return PageField{&scene.radius, TypedField::Radius};
    if (name == "k") return PageField{&scene.views.parameter, TypedField::PointParameter};
    return std::nullopt;
}

// Every other key name is Other.
PictureKey pictureKeyOf(const std::string& key) {
    if (key == " ") return PictureKey::Space;
    if (key == "+") return PictureKey::Plus;
    if (key == "-") return PictureKey::Minus;
    if (key == "0") return PictureKey::Zero;
    if (key == "ArrowLeft") return PictureKey::Left;
    if (key == "ArrowRight") return PictureKey::Right;
    if (key == "ArrowUp") return PictureKey::Up;
    if (key == "ArrowDown") return PictureKey::Down;
    return PictureKey::Other;
}

ListKey listKeyOf(const std::string& key) {
    if (key == "ArrowUp") return ListKey::Up;
    if (key == "ArrowDown") return ListKey::Down;
    if (key == "PageUp") return ListKey::PageUp;
    if (key == "PageDown") return ListKey::PageDown;
    if (key == "Home") return ListKey::Home;
    if (key == "End") return ListKey::End;
    if (key == "Enter") return ListKey::Return;
    return ListKey::Other;
}

// Both heading kinds map to "heading" and both curve kinds to "curve"; the page receives only
// these three words.
const char* listingKindName(ListingKind kind) {
    switch (kind) {
        case ListingKind::OwnHeading:
        case ListingKind::LibraryHeading: return "heading";
        case ListingKind::Own:
        case ListingKind::Library: return "curve";
        case ListingKind::Message: return "message";
    }
    return "";
}

// The same names fieldOf accepts, used for the list of rejected fields in state.
const char* fieldName(SceneField field) {
    switch (field) {
        case SceneField::XFormula: return "x";
        case SceneField::YFormula: return "y";
        case SceneField::P: return "p";
        case SceneField::From: return "from";
        case SceneField::To: return "to";
        case SceneField::CentreX: return "cx";
        case SceneField::CentreY: return "cy";
        case SceneField::Radius: return "r";
    }
    return "";
}

// The plane's pictures as the page names them: as scene files do.
std::optional<PlanePicture> planePictureOf(const std::string& name) {
    // A word's index is taken as its PlanePicture value, so scenePictureWords must list the
    // pictures in enum order.
    const std::vector<std::string>& words = scenePictureWords();
    const auto at = std::find(words.begin(), words.end(), name);
    if (at == words.end()) return std::nullopt;
    return static_cast<PlanePicture>(at - words.begin());
}

Json pixelOf(double worldX, double worldY) {
    // Rounds the unrounded pixel position to the nearest pixel; state uses it for the centre and
    // for point A.
    return {{"x", std::nearbyint(toPixelXReal(worldX))}, {"y", std::nearbyint(toPixelYReal(worldY))}};
}

}  // namespace

PageSession::PageSession(TextPainter* text)
    : canvas_(std::make_unique<RasterCanvas>(StartWidth, StartHeight, false, text)),
      text_(text),
      libraryNames_(libraryCurveNames()) {
    // The history starts from the default scene, and the listing is first built from the library
    // names with no own curves.
    history_.restart(scene_);
    setOwnCurves({});
    redraw();
}

void PageSession::setSize(int width, int height) {
    // Non-positive sizes are ignored. Otherwise a new canvas is built, with smooth lines as the
    // scene's view asks.
    if (width <= 0 || height <= 0) return;
    canvas_ = std::make_unique<RasterCanvas>(width, height, smoothLines(scene_.view), text_);
    redraw();
}

std::string PageSession::textBoxes() const {
    // The text boxes of the last drawing, as a JSON array of left, top, width and height.
    Json boxes = Json::array();
    for (const RasterCanvas::TextBox& box : canvas_->textBoxes())
        boxes.push_back({{"left", box.left}, {"top", box.top}, {"width", box.width}, {"height", box.height}});
    return boxes.dump();
}

void PageSession::redraw() {
    // Smooth lines are the canvas's own way of drawing.
    if (canvas_->smooth() != smoothLines(scene_.view))
        canvas_ = std::make_unique<RasterCanvas>(width(), height(), smoothLines(scene_.view), text_);
    else
        canvas_->clear();
    drawScene(scene_, *canvas_, width(), height(), &graph_);
    canvas_->flush();
}

void PageSession::settle() {
    // A change made during a drag or an animation is not a history step yet; pointerUp and
    // toggleAnimation settle it when that ends.
    if (drag_ == Drag::None && !animating_) history_.settle(scene_);
}

void PageSession::show(const Scene& scene) {
    // The scene is stored and drawn before the history settles on it.
    scene_ = scene;
    redraw();
    settle();
}

// Redraws and settles the current scene; show copies it onto itself.
void PageSession::draw() { show(scene_); }

std::string PageSession::setField(const std::string& name, const std::string& typed) {
    const std::string text = wellFormedUtf8(typed);
    // The increment has no PageField. An invalid number leaves it as it was, a valid one is
    // clamped to -1 .. 1 (2.5 becomes 1), and the cleaned text goes back as typed.
    if (name == "delta") {
        if (const std::optional<double> value = validNumberText(text))
            scene_.increment = std::clamp(*value, -1.0, 1.0);
        return text;
    }
    const std::optional<PageField> field = fieldOf(scene_, name);
    if (!field) return text;
    *field->text = shownTypedText(field->typed, text);
    return *field->text;
}

void PageSession::setPolar(bool polar) {
    // Only a real change clears both formulas and the chosen name. Nothing is redrawn or settled
    // here.
    if (scene_.polar == polar) return;
    scene_.polar = polar;
    scene_.xFormula.clear();
    scene_.yFormula.clear();
    chosenName_.clear();
}

void PageSession::setAnimationChoice(int choice) {
    // Values outside the enum's count are ignored.
    if (choice < 0 || choice >= AnimationChoiceCount) return;
    scene_.animation = static_cast<AnimationChoice>(choice);
    settle();
}

void PageSession::pointerDown(int x, int y) {
    // The grip under the pointer decides the drag: the centre, point A, or otherwise a pan. The
    // start is kept for the pan's deltas.
    switch (gripAt(scene_, x, y)) {
        case Grip::Centre: drag_ = Drag::Centre; break;
        case Grip::PointA: drag_ = Drag::PointA; break;
        case Grip::Nothing: drag_ = Drag::Pan; break;
    }
    dragX_ = x;
    dragY_ = y;
}

void PageSession::pointerMove(int x, int y) {
    switch (drag_) {
        case Drag::None: return;
        case Drag::Centre: dragCentreTo(scene_, x, y); break;
        case Drag::PointA:
            // A refused move of A leaves the picture as it was, with no redraw.
            if (!dragPointATo(scene_, x, y)) return;
            break;
        case Drag::Pan:
            // A refused pan keeps dragX_ and dragY_, so the next move measures from the same
            // place.
            if (!panBy(scene_, x - dragX_, y - dragY_)) return;
            dragX_ = x;
            dragY_ = y;
            break;
    }
    redraw();
}

void PageSession::pointerUp() {
    // endGesture runs whether or not a drag is going on. A finished drag then shows and settles
    // the scene.
    history_.endGesture();
    if (drag_ == Drag::None) return;
    drag_ = Drag::None;
    show(scene_);
}

bool PageSession::grips(int x, int y) const {
    const QuietChecking quiet;
    return gripAt(scene_, x, y) != Grip::Nothing;
}

void PageSession::zoomByGesture(int notches, int x, int y,
                                const std::function<bool(const Scene&)>& record) {
    // Zero notches do nothing. The zoom is drawn at once but handed to the history only outside a
    // drag and an animation.
    if (notches == 0) return;
    zoomAt(scene_, notches, x, y);
    redraw();
    if (drag_ == Drag::None && !animating_) record(scene_);
}

void PageSession::wheel(int notches, int x, int y, double milliseconds) {
    zoomByGesture(notches, x, y, [this, milliseconds](const Scene& scene) {
        return history_.settleWheel(scene, milliseconds);
    });
}

void PageSession::pinch(double ratio, int x, int y) {
    // !(ratio > 0) also rejects NaN, whose logarithm would spoil the running sum.
    if (!(ratio > 0)) return;
    // Ratios become fractional wheel notches, log(ratio)/log(1.1), and add up. A pinch of 1.05
    // gives about 0.51, so the second such pinch zooms by 1 and carries 0.02.
    pinchNotches_ += std::log(ratio) / std::log(NotchRatio);
    // The cast truncates toward zero, so shrinking pinches give negative notches the same way.
    const int notches = static_cast<int>(pinchNotches_);
    if (notches == 0) return;
    pinchNotches_ -= notches;
    zoomByGesture(notches, x, y,
                  [this](const Scene& scene) { return history_.settleGesture(scene); });
}

void PageSession::zoomIn() {
    zoomBy(scene_, 1);
    show(scene_);
}

void PageSession::zoomOut() {
    zoomBy(scene_, -1);
    show(scene_);
}

void PageSession::zoomReset() {
    resetView(scene_);
    show(scene_);
}

bool PageSession::key(const std::string& key, bool shift) {
    // Returns false only when the key has no action; a centre move that moveCentreByPixels refuses
    // still counts as handled.
    const PictureKeyAction action = pictureKeyAction(pictureKeyOf(key), shift);
    switch (action.kind) {
        case PictureKeyAction::None: return false;
        case PictureKeyAction::ToggleAnimation: toggleAnimation(); break;
        case PictureKeyAction::ZoomIn: zoomIn(); break;
        case PictureKeyAction::ZoomOut: zoomOut(); break;
        case PictureKeyAction::ResetView: zoomReset(); break;
        case PictureKeyAction::MoveCentre:
            if (moveCentreByPixels(scene_, action.dx, action.dy)) show(scene_);
            break;
    }
    return true;
}

void PageSession::toggleAnimation() {
    // settle skips while animating_ is true, so starting records nothing and stopping settles the
    // animated scene.
    animating_ = !animating_;
    settle();
}

void PageSession::stopAnimation() {
    // undo and redo call this, so an animated scene is settled before they change the scene.
    if (animating_) toggleAnimation();
}

void PageSession::tick() {
    // One step at the canvas size, drawn without settling.
    stepAnimation(scene_, width(), height());
    redraw();
}

void PageSession::setGrid(bool on) {
    scene_.grid = on;
    show(scene_);
}

void PageSession::setFineGrid(bool on) {
    scene_.fineGrid = on;
    show(scene_);
}

void PageSession::setPresentation(bool on) {
    scene_.view.presentation = on;
    show(scene_);
}

void PageSession::setSmooth(bool on) {
    scene_.view.antialias = on;
    show(scene_);
}

void PageSession::setView(const std::string& name, bool on) {
    TeachingViews& views = scene_.views;
    // An unknown view name returns before show, so it neither redraws nor settles.
    if (name == "pointPair") views.setPointPair(on);
    else if (name == "freePoint") views.freePoint = on;
    else if (name == "angles") views.setAngles(on);
    else if (name == "gridImage") views.gridImage = on;
    else if (name == "slowMotion") views.slowMotion = on;
    else return;
    show(scene_);
}

void PageSession::setPointStep(int step) {
    placePointAtStep(scene_, step);
    show(scene_);
}

void PageSession::setTransitionStep(int step) {
    scene_.views.transition = transitionAtStep(step);
    show(scene_);
}

void PageSession::setFineImage(bool on) {
    scene_.fineImage = on;
    show(scene_);
}

void PageSession::setPlanePicture(const std::string& name) {
    const std::optional<PlanePicture> picture = planePictureOf(name);
    // Unknown names are ignored, as is File before any file picture has been loaded.
    if (!picture || (*picture == PlanePicture::File && !scene_.plane.file)) return;
    scene_.plane.picture = *picture;
    show(scene_);
}

void PageSession::setPlaneImage(bool on) {
    scene_.plane.setImage(on);
    show(scene_);
}

std::string PageSession::planePictureFileProblem(double bytes) {
    return pictureFileSizeProblem(browserFileSize(bytes));
}

std::string PageSession::sceneFileProblem(double bytes) {
    return fileSizeProblem(browserFileSize(bytes), MaxSceneFileBytes);
}

std::string PageSession::ownCurvesFileProblem(double bytes) {
    return fileSizeProblem(browserFileSize(bytes), MaxJsonFileBytes);
}

std::string PageSession::planePictureSizeProblem(int width, int height) {
    return pictureSizeProblem(width, height);
}

std::string PageSession::loadPlanePicture(int width, int height,
                                          std::span<const std::uint8_t> rgba,
                                          std::shared_ptr<const std::string> encoded) {
    // Only a file from the page comes with encoded bytes, and their size is checked before the
    // pixels are.
    if (encoded) {
        if (std::string problem = pictureFileSizeProblem(encoded->size()); !problem.empty())
            return problem;
    }
    LoadedPicture picture = pictureFromPixels(width, height, rgba);
    // Without a source the problem text goes back and the scene is unchanged; an empty string
    // means the picture was taken.
    if (!picture.source) return picture.problem;
    picture.encoded = std::move(encoded);
    usePlanePicture(scene_.plane, picture);
    show(scene_);
    return {};
}

std::string PageSession::unreadablePicture(const std::string& name) {
    return unreadablePictureMessage(wellFormedUtf8(name));
}

std::string PageSession::pictureNotLoaded(const std::string& name) {
    return pictureNotLoadedMessage(wellFormedUtf8(name));
}

bool PageSession::placePlanePicture(const std::string& text) {
    // The place is the loaded picture's: without one there is nothing to put there.
    if (!scene_.plane.file || !::placePlanePicture(scene_.plane, wellFormedUtf8(text))) return false;
    show(scene_);
    return true;
}

int PageSession::followValueTable(int steps) {
    // Steps are clamped first. The revision stays when a table exists, the steps match and
    // sameValueTable finds the scene unchanged. Otherwise the scene is copied and the revision
    // grows.
    steps = std::clamp(steps, SmallestTableSteps, LargestTableSteps);
    if (tableRevision_ > 0 && steps == tableSteps_ && sameValueTable(scene_, tableScene_))
        return tableRevision_;
    tableScene_ = scene_;
    tableSteps_ = steps;
    return ++tableRevision_;
}

std::string PageSession::readTableSteps(const std::string& typed) {
    const TypedTableSteps read = ::readTableSteps(wellFormedUtf8(typed));
    return Json{{"steps", read.steps ? Json(*read.steps) : Json(nullptr)}, {"message", read.message}}
        .dump();
}

std::string PageSession::valueTableRows(int first, int count) const {
    // No table yet gives 0 rows; n steps give n + 1 rows, with both ends included.
    const int rowCount = tableSteps_ == 0 ? 0 : tableSteps_ + 1;
    count = std::clamp(count, 0, rowCount);
    // A window beyond the end (the table got shorter under a scrolled list) shows its last rows.
    first = std::clamp(first, 0, rowCount - count);
    Json rows = Json::array();
    if (count > 0)
        for (const ValueRow& row : ::valueTableRows(tableScene_, tableSteps_, first, count))
            rows.push_back(
                {{"defined", row.kind == ValueRowKind::Point}, {"cells", shownRowCells(row)}});
    // Describes the snapshot from followValueTable, not the current scene.
    return Json{{"polar", tableScene_.polar},
                {"steps", tableSteps_},
                {"header", valueTableHeader(tableScene_.polar)},
                {"rowCount", rowCount},
                {"first", first},
                {"rows", rows}}
        .dump();
}

ValueTable PageSession::followedTable() const {
    // The text and the CSV rebuild the whole table from the snapshot on every call.
    return tableSteps_ == 0 ? ValueTable{} : valueTable(tableScene_, tableSteps_);
}

std::string PageSession::valueTableText() const { return ::valueTableText(followedTable()); }

std::string PageSession::valueTableCsv() const { return ::valueTableCsv(followedTable()); }

void PageSession::undo() {
    stopAnimation();
    std::optional<Scene> scene = history_.undo();
    if (!scene) return;
    // Presentation and smooth lines stay as they are now. The history is told which scene is shown
    // instead of settling on it.
    scene->view.presentation = scene_.view.presentation;
    scene->view.antialias = scene_.view.antialias;
    scene_ = *scene;
    redraw();
    history_.showing(scene_);
}

void PageSession::redo() {
    stopAnimation();
    std::optional<Scene> scene = history_.redo();
    if (!scene) return;
    // The same as in undo: the current presentation and smoothing win over the restored scene's.
    scene->view.presentation = scene_.view.presentation;
    scene->view.antialias = scene_.view.antialias;
    scene_ = *scene;
    redraw();
    history_.showing(scene_);
}

void PageSession::setLanguage(const std::string& code) {
    // Any code but "en" selects German.
    useTextLanguage(code == "en" ? Language::English : Language::German);
    // The table's words are in the language too.
    ++tableRevision_;
    // The headings are in the language.
    setOwnCurves(std::move(ownCurves_));
    redraw();
}

std::string PageSession::text(const std::string& context, const std::string& german) {
    // Looks up the German text in the given context, in the language now in use.
    return translate(context.c_str(), german.c_str());
}

std::string PageSession::functionReference(const std::string& search) {
    Json entries = Json::array();
    // Every matching entry, in the reference's own order, as a JSON array.
    for (const ReferenceEntry& entry : referenceEntries()) {
        if (!referenceEntryMatches(entry, search)) continue;
        entries.push_back({{"name", entry.name},
                           {"kind", entry.kind},
                           {"description", entry.description},
                           {"example", entry.example},
                           {"inserted", entry.inserted},
                           {"cursorInside", entry.cursorInside}});
    }
    return entries.dump();
}

void PageSession::setOwnCurves(std::vector<OwnCurve> curves) {
    // The listing is rebuilt here, and setListSearch recomputes listShown_ so that it matches the
    // new listing.
    ownCurves_ = std::move(curves);
    listing_ = curveListing(ownCurves_, libraryNames_);
    listCurrent_.reset();
    setListSearch(listSearch_);
}

void PageSession::setListSearch(const std::string& search) {
    listSearch_ = wellFormedUtf8(search);
    listShown_ = entriesShown(listing_, listSearch_);
}

std::string PageSession::curveList() {
    {
        const QuietChecking quiet;
        // The highlight is worked out from the scene on each request, inside a scope so the quiet
        // checking ends before the JSON is built.
        listCurrent_ = highlightedEntry(listing_, listShown_, ownCurves_, scene_, listCurrent_);
    }
    Json entries = Json::array();
    // Indices are positions in the full listing, not among the shown entries, so chooseEntry can
    // take them as they are.
    for (std::size_t i = 0; i < listing_.size(); ++i) {
        if (!listShown_[i]) continue;
        entries.push_back({{"index", i},
                           {"kind", listingKindName(listing_[i].kind)},
                           {"name", listing_[i].name}});
    }
    return Json{{"entries", entries},
                {"highlighted", listCurrent_ ? Json(*listCurrent_) : Json(nullptr)}}
        .dump();
}

bool PageSession::chooseFormulas(const CurveFormulas& formulas, const std::string& name) {
    ::chooseCurve(scene_, formulas);
    // Always true; the chosen curve is shown and settled like any other change.
    chosenName_ = name;
    show(scene_);
    return true;
}

bool PageSession::chooseEntry(int index) {
    // An out-of-range index, or an entry for which entryCurve gives no formulas, returns false and
    // changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= listing_.size()) return false;
    const ListingEntry& entry = listing_[static_cast<std::size_t>(index)];
    const std::optional<CurveFormulas> formulas = entryCurve(entry, ownCurves_);
    if (!formulas) return false;
    // The highlight moves only once the entry's formulas are known.
    listCurrent_ = static_cast<std::size_t>(index);
    return chooseFormulas(*formulas, entry.name);
}

std::optional<std::size_t> PageSession::movedEntry(const std::string& key) const {
    std::vector<std::size_t> curves;
    // Only shown entries that isCurveEntry accepts take part, so the moving keys skip everything
    // else.
    for (std::size_t i = 0; i < listing_.size(); ++i)
        if (listShown_[i] && isCurveEntry(listing_[i])) curves.push_back(i);
    if (curves.empty()) return std::nullopt;
    const auto at = listCurrent_ ? std::find(curves.begin(), curves.end(), *listCurrent_) : curves.end();
    // Without a place in the list, a moving key starts at its first curve.
    if (at == curves.end()) return curves.front();
    const long long place = at - curves.begin();
    const long long last = static_cast<long long>(curves.size()) - 1;
    // A page is the ten entries a short list shows.
    constexpr long long Page = 10;
    long long to = place;
    switch (listKeyOf(key)) {
        case ListKey::Up: to = place - 1; break;
        case ListKey::Down: to = place + 1; break;
        case ListKey::PageUp: to = place - Page; break;
        case ListKey::PageDown: to = place + Page; break;
        case ListKey::Home: to = 0; break;
        case ListKey::End: to = last; break;
        default: break;
    }
    // Moves are clamped to the ends: PageDown from place 95 of 100 curves gives place 99. Keys
    // without a move stay where they are.
    return curves[static_cast<std::size_t>(std::clamp(to, 0LL, last))];
}

std::string PageSession::listKey(bool inList, const std::string& key) {
    const ListKeyAction action =
        listKeyAction(inList ? ListKeyPlace::List : ListKeyPlace::SearchField, listKeyOf(key));
    const auto loadFirstMatch = [this] {
        if (const std::optional<std::size_t> first = firstMatch(listing_, listShown_, listSearch_))
            chooseEntry(static_cast<int>(*first));
    };
    switch (action) {
        case ListKeyAction::None: return "";
        case ListKeyAction::MoveAndLoad:
            // Nothing is loaded when the move stays on the highlighted entry, as Up does on the
            // first curve.
            if (const std::optional<std::size_t> to = movedEntry(key); to && to != listCurrent_)
                chooseEntry(static_cast<int>(*to));
            return "done";
        case ListKeyAction::LoadCurrent:
            if (listCurrent_) chooseEntry(static_cast<int>(*listCurrent_));
            return "done";
        case ListKeyAction::EnterListAtFirstMatch:
            loadFirstMatch();
            return "enterList";
        case ListKeyAction::LoadFirstMatch: loadFirstMatch(); return "done";
    }
    return "";
}

void PageSession::enterList() { listCurrent_ = placeOnEnteringList(listShown_, listCurrent_); }

std::string PageSession::sceneJson() const { return sceneToJson(scene_); }

std::string PageSession::openScene(const std::string& bytes) {
    SceneRead read = sceneFromJson(bytes);
    // A file that cannot be read returns its error before this point, leaving the current and the
    // pending scene as they were.
    if (!read.error.empty()) return read.error;
    pending_.reset();
    // A scene waiting for its picture leaves the current scene on screen until restorePlanePicture
    // receives the pixels.
    if (awaitsPicture(read.scene.plane)) {
        pending_ = std::move(read.scene);
        return {};
    }
    openRead(std::move(read.scene));
    return {};
}

const std::string& PageSession::pendingPlanePicture() const {
    static const std::string none;
    // When nothing is pending, an empty static string gives the page a view of length 0.
    return pending_ && pending_->plane.encoded ? *pending_->plane.encoded : none;
}

std::string PageSession::restorePlanePicture(int width, int height,
                                             std::span<const std::uint8_t> rgba) {
    // The pending scene is taken out before decoding, so a refused picture drops it as well.
    if (!pending_) return {};
    Scene scene = std::move(*pending_);
    pending_.reset();
    const LoadedPicture picture = pictureFromPixels(width, height, rgba);
    if (!picture.source) return unreadableScenePicture();
    ::restorePlanePicture(scene.plane, picture);
    openRead(std::move(scene));
    return {};
}

void PageSession::openRead(Scene scene) {
    // As in undo, presentation and smooth lines stay. The animation stops without settling, and
    // the history restarts at the opened scene.
    scene.view.presentation = scene_.view.presentation;
    scene.view.antialias = scene_.view.antialias;
    animating_ = false;
    chosenName_.clear();
    scene_ = std::move(scene);
    redraw();
    history_.restart(scene_);
}

std::string PageSession::ownCurvesJson() const { return ownCurvesToJson(ownCurves_); }

std::string PageSession::loadOwnCurves(const std::string& bytes) {
    OwnCurvesRead read = ownCurvesFromJson(bytes);
    // A read error leaves the own curves unchanged; loading replaces all of them, while importing
    // merges through withImportedCurves.
    if (!read.error.empty()) return read.error;
    setOwnCurves(std::move(read.curves));
    return {};
}

std::string PageSession::importOwnCurves(const std::string& bytes) {
    const OwnCurvesRead read = ownCurvesFromJson(bytes);
    if (!read.error.empty()) return read.error;
    setOwnCurves(withImportedCurves(ownCurves_, read.curves));
    return {};
}

std::string PageSession::suggestedOwnCurveName() const {
    return suggestedCurveName(chosenName_, ownCurves_);
}

std::string PageSession::saveOwnCurve(const std::string& typed) {
    const std::string name = wellFormedUtf8(typed);
    // A faulty name returns its message and saves nothing. A saved name becomes chosenName_, which
    // the next suggestion starts from.
    if (std::string fault = curveNameFault(name, ownCurves_); !fault.empty()) return fault;
    setOwnCurves(withOwnCurve(ownCurves_, ownCurveOfScene(scene_, name)));
    chosenName_ = name;
    return {};
}

std::string PageSession::state() const {
    const QuietChecking quiet;
    Json fields{{"x", scene_.xFormula}, {"y", scene_.yFormula}, {"p", scene_.p},
                {"from", scene_.from},  {"to", scene_.to},       {"cx", scene_.centreX},
                {"cy", scene_.centreY}, {"r", scene_.radius},    {"k", scene_.views.parameter},
                {"delta", formatNumber(scene_.increment, 1, 5)}};
    const std::vector<FieldFeedback> feedback = sceneFeedback(scene_);
    const FeedbackLineText line = feedbackLine(feedback);
    Json rejected = Json::array();
    // Walks the indices from 0 to Radius, so SceneField's values must run from 0 up to Radius. A
    // field counts only when its message is at the Rejected level.
    for (int index = 0; index <= static_cast<int>(SceneField::Radius); ++index) {
        const auto field = static_cast<SceneField>(index);
        const FieldFeedback shown = feedbackOfField(feedback, field);
        if (!shown.message.empty() && shown.level == FeedbackLevel::Rejected)
            rejected.push_back(fieldName(field));
    }
    const AnimationButton button = animationButton(animating_);
    const double start = readNumberText(scene_.from), end = readNumberText(scene_.to);
    Json pointA = nullptr;
    // A's pixel is worked out only when the pair is shown and the viewport is drawable. The job
    // gets only the range in items, and an undefined A stays null.
    if (scene_.views.pointPair && viewportIsDrawable()) {
        CurveCommandItems items{};
        items.start = start;
        items.end = end;
        const LocatedPoint a = locatePointA(teachingJob(scene_, items).point);
        if (a.defined) pointA = pixelOf(a.at.x, a.at.y);
    }
    Json centre = viewportIsDrawable()
                      ? pixelOf(readNumberText(scene_.centreX), readNumberText(scene_.centreY))
                      : Json(nullptr);
    return Json{{"polar", scene_.polar},
                {"fields", fields},
                {"animation", static_cast<int>(scene_.animation)},
                {"animationCaptions", animationChoiceCaptions()},
                {"animating", animating_},
                {"animateCaption", button.caption},
                {"animateName", button.accessibleName},
                {"grid", scene_.grid},
                {"fineGrid", scene_.fineGrid},
                {"presentation", scene_.view.presentation},
                {"smooth", scene_.view.antialias},
                {"views",
                 {{"pointPair", scene_.views.pointPair},
                  {"freePoint", scene_.views.freePoint},
                  {"angles", scene_.views.angles},
                  {"gridImage", scene_.views.gridImage},
                  {"slowMotion", scene_.views.slowMotion}}},
                {"fineImage", scene_.fineImage},
                {"plane",
                 {{"picture", scenePictureWords().at(static_cast<std::size_t>(scene_.plane.picture))},
                  {"image", scene_.plane.image},
                  {"loaded", scene_.plane.file != nullptr},
                  {"place", placementText(scene_.plane)}}},
                {"pointOnCurve", scene_.views.pointOnCurve()},
                {"pointStep", pointStep(readNumberText(scene_.views.parameter), start, end)},
                {"transitionStep", transitionStep(scene_.views.transition)},
                {"feedback", line.text},
                {"rejected", rejected},
                {"description", describePicture(scene_)},
                {"canUndo", history_.canUndo()},
                {"canRedo", history_.canRedo()},
                {"centre", centre},
                {"pointA", pointA}}
        .dump();
}

bool PageSession::feedbackAtOnce(const std::optional<std::string>& shownBefore) const {
    const QuietChecking quiet;
    const FeedbackLineText line = feedbackLine(sceneFeedback(scene_));
    // Compares the feedback line now with the one shown before; no line before is passed as
    // nullopt.
    return feedbackSpokenAtOnce(line, shownBefore ? std::optional<std::string_view>(*shownBefore)
                                                  : std::nullopt);
}
