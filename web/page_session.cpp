#include "web/page_session.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/animation_choice.h"
#include "app/animation_step.h"
#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/draw_scene.h"
#include "app/formula_feedback.h"
#include "app/number_field.h"
#include "app/picture_description.h"
#include "app/picture_navigation.h"
#include "app/quiet_checking.h"
#include "app/scene_file.h"
#include "app/teaching_job.h"
#include "app/teaching_sliders.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "fktint/cp1252.h"
#include "fktint/function_names.h"
#include "ugraph/point_pair.h"
#include "ugraph/viewport.h"

namespace {

using Json = nlohmann::json;

// A wheel notch zooms by this ratio (app/picture_navigation.cpp).
constexpr double NotchRatio = 1.1;

std::string* fieldOf(Scene& scene, const std::string& name) {
    if (name == "x") return &scene.xFormula;
    if (name == "y") return &scene.yFormula;
    if (name == "p") return &scene.p;
    if (name == "from") return &scene.from;
    if (name == "to") return &scene.to;
    if (name == "cx") return &scene.centreX;
    if (name == "cy") return &scene.centreY;
    if (name == "r") return &scene.radius;
    if (name == "k") return &scene.views.parameter;
    return nullptr;
}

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

Json pixelOf(double worldX, double worldY) {
    return {{"x", std::nearbyint(toPixelXReal(worldX))}, {"y", std::nearbyint(toPixelYReal(worldY))}};
}

}  // namespace

PageSession::PageSession(TextPainter* text)
    : canvas_(std::make_unique<RasterCanvas>(StartWidth, StartHeight, false, text)), text_(text) {
    history_.start(scene_);
    redraw();
}

void PageSession::setSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    canvas_ = std::make_unique<RasterCanvas>(width, height, smoothLines(scene_.view), text_);
    redraw();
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
    if (drag_ == Drag::None && !animating_) history_.settle(scene_);
}

void PageSession::show(const Scene& scene) {
    scene_ = scene;
    redraw();
    settle();
}

void PageSession::draw() { show(scene_); }

void PageSession::setField(const std::string& name, const std::string& text) {
    if (name == "delta") {
        if (const std::optional<double> value = validNumberText(text))
            scene_.increment = std::clamp(*value, -1.0, 1.0);
        return;
    }
    if (std::string* field = fieldOf(scene_, name)) *field = text;
}

void PageSession::setPolar(bool polar) {
    if (scene_.polar == polar) return;
    scene_.polar = polar;
    scene_.xFormula.clear();
    scene_.yFormula.clear();
    chosenName_.clear();
}

void PageSession::setAnimationChoice(int choice) {
    if (choice < 0 || choice >= AnimationChoiceCount) return;
    scene_.animation = static_cast<AnimationChoice>(choice);
    settle();
}

void PageSession::pointerDown(int x, int y) {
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
            if (!dragPointATo(scene_, x, y)) return;
            break;
        case Drag::Pan:
            if (!panBy(scene_, x - dragX_, y - dragY_)) return;
            dragX_ = x;
            dragY_ = y;
            break;
    }
    redraw();
}

void PageSession::pointerUp() {
    if (drag_ == Drag::None) return;
    drag_ = Drag::None;
    show(scene_);
}

bool PageSession::grips(int x, int y) const {
    const QuietChecking quiet;
    return gripAt(scene_, x, y) != Grip::Nothing;
}

void PageSession::wheel(int notches, int x, int y) {
    if (notches == 0) return;
    zoomAt(scene_, notches, x, y);
    show(scene_);
}

void PageSession::pinch(double ratio, int x, int y) {
    if (!(ratio > 0)) return;
    pinchNotches_ += std::log(ratio) / std::log(NotchRatio);
    const int notches = static_cast<int>(pinchNotches_);
    if (notches == 0) return;
    pinchNotches_ -= notches;
    wheel(notches, x, y);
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
    const int step = shift ? 10 : 1;
    int dx = 0, dy = 0;
    if (key == " ") {
        toggleAnimation();
        return true;
    }
    if (key == "+") {
        zoomIn();
        return true;
    }
    if (key == "-") {
        zoomOut();
        return true;
    }
    if (key == "0") {
        zoomReset();
        return true;
    }
    if (key == "ArrowLeft") dx = -step;
    else if (key == "ArrowRight") dx = step;
    else if (key == "ArrowUp") dy = -step;
    else if (key == "ArrowDown") dy = step;
    else return false;
    if (moveCentreByPixels(scene_, dx, dy)) show(scene_);
    return true;
}

void PageSession::toggleAnimation() {
    animating_ = !animating_;
    settle();
}

void PageSession::tick() {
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
    if (name == "pointPair") views.pointPair = on;
    else if (name == "freePoint") views.freePoint = on;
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

void PageSession::undo() {
    Scene scene = history_.undo();
    scene.view.presentation = scene_.view.presentation;
    scene.view.antialias = scene_.view.antialias;
    scene_ = scene;
    redraw();
}

void PageSession::redo() {
    Scene scene = history_.redo();
    scene.view.presentation = scene_.view.presentation;
    scene.view.antialias = scene_.view.antialias;
    scene_ = scene;
    redraw();
}

void PageSession::setLanguage(const std::string& code) {
    useTextLanguage(code == "en" ? Language::English : Language::German);
    redraw();
}

std::string PageSession::text(const std::string& context, const std::string& german) {
    return translate(context.c_str(), german.c_str());
}

std::string PageSession::functionNames() {
    Json names = Json::array();
    std::string_view rest = FunctionNames;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        names.push_back(std::string(rest.substr(0, blank)));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return names.dump();
}

std::string PageSession::curveList(const std::string& search) const {
    const std::string wanted = germanSearchKey(cp1252FromUtf8(std::string(trimmed(search))));
    const auto matches = [&](const std::string& name) {
        return germanSearchKey(cp1252FromUtf8(name)).find(wanted) != std::string::npos;
    };
    const std::string shown = shownCurveName();
    Json own = Json::array(), library = Json::array();
    for (const OwnCurve& curve : ownCurves_) {
        if (!matches(curve.name)) continue;
        const bool isShown = showsCurve(scene_, CurveFormulas{curve.polar, curve.xFormula, curve.yFormula});
        own.push_back({{"name", curve.name}, {"shown", isShown}});
    }
    for (const std::string& name : libraryCurveNames()) {
        if (matches(name)) library.push_back({{"name", name}, {"shown", name == shown}});
    }
    return Json{{"own", own}, {"library", library}}.dump();
}

std::string PageSession::shownCurveName() const {
    const QuietChecking quiet;
    return libraryCurveShown(scene_);
}

bool PageSession::chooseCurve(bool own, const std::string& name) {
    std::optional<CurveFormulas> formulas;
    if (own) {
        for (const OwnCurve& curve : ownCurves_)
            if (curve.name == name) formulas = CurveFormulas{curve.polar, curve.xFormula, curve.yFormula};
    } else {
        formulas = libraryCurve(name);
    }
    if (!formulas) return false;
    ::chooseCurve(scene_, *formulas);
    chosenName_ = name;
    show(scene_);
    return true;
}

bool PageSession::chooseFirstMatch(const std::string& search) {
    const Json list = Json::parse(curveList(search));
    for (const char* group : {"own", "library"}) {
        if (!list[group].empty())
            return chooseCurve(group == std::string("own"), list[group][0]["name"].get<std::string>());
    }
    return false;
}

std::string PageSession::sceneJson() const { return sceneToJson(scene_); }

std::string PageSession::openScene(const std::string& bytes) {
    const SceneRead read = sceneFromJson(bytes);
    if (!read.error.empty()) return read.error;
    Scene scene = read.scene;
    scene.view.presentation = scene_.view.presentation;
    scene.view.antialias = scene_.view.antialias;
    animating_ = false;
    chosenName_.clear();
    scene_ = scene;
    redraw();
    history_.start(scene_);
    return {};
}

std::string PageSession::ownCurvesJson() const { return ownCurvesToJson(ownCurves_); }

std::string PageSession::loadOwnCurves(const std::string& bytes) {
    OwnCurvesRead read = ownCurvesFromJson(bytes);
    if (!read.error.empty()) return read.error;
    ownCurves_ = std::move(read.curves);
    return {};
}

std::string PageSession::importOwnCurves(const std::string& bytes) {
    OwnCurvesRead read = ownCurvesFromJson(bytes);
    if (!read.error.empty()) return read.error;
    for (OwnCurve& curve : read.curves)
        if (curveNameFault(curve.name, ownCurves_).empty()) ownCurves_.push_back(std::move(curve));
    return {};
}

std::string PageSession::suggestedOwnCurveName() const {
    return suggestedCurveName(chosenName_, ownCurves_);
}

std::string PageSession::saveOwnCurve(const std::string& name) {
    if (std::string fault = curveNameFault(name, ownCurves_); !fault.empty()) return fault;
    ownCurves_.push_back({name, scene_.polar, scene_.xFormula,
                          scene_.polar ? std::string() : scene_.yFormula});
    chosenName_ = name;
    return {};
}

std::string PageSession::state() const {
    const QuietChecking quiet;
    Json fields{{"x", scene_.xFormula}, {"y", scene_.yFormula}, {"p", scene_.p},
                {"from", scene_.from},  {"to", scene_.to},       {"cx", scene_.centreX},
                {"cy", scene_.centreY}, {"r", scene_.radius},    {"k", scene_.views.parameter},
                {"delta", formatNumber(scene_.increment, 1, 5)}};
    // Rejections are named, joined; otherwise the first note is shown.
    std::string rejectedText, note;
    Json rejected = Json::array();
    for (const FieldFeedback& f : sceneFeedback(scene_)) {
        if (f.message.empty()) continue;
        if (f.level == FeedbackLevel::Rejected) {
            rejected.push_back(fieldName(f.field));
            rejectedText += (rejectedText.empty() ? "" : "   ·   ") + f.message;
        } else if (note.empty()) {
            note = f.message;
        }
    }
    const double start = readNumberText(scene_.from), end = readNumberText(scene_.to);
    Json pointA = nullptr;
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
                {"grid", scene_.grid},
                {"fineGrid", scene_.fineGrid},
                {"presentation", scene_.view.presentation},
                {"smooth", scene_.view.antialias},
                {"views",
                 {{"pointPair", scene_.views.pointPair},
                  {"freePoint", scene_.views.freePoint},
                  {"gridImage", scene_.views.gridImage},
                  {"slowMotion", scene_.views.slowMotion}}},
                {"pointStep", pointStep(readNumberText(scene_.views.parameter), start, end)},
                {"transitionStep", transitionStep(scene_.views.transition)},
                {"feedback", rejectedText.empty() ? note : rejectedText},
                {"rejected", rejected},
                {"description", describePicture(scene_)},
                {"canUndo", history_.canUndo()},
                {"canRedo", history_.canRedo()},
                {"centre", centre},
                {"pointA", pointA}}
        .dump();
}
