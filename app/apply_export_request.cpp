// The command line's options put into a scene, in the order and with the checks the window's
// fields have.
#include "app/command_options.h"

#include <algorithm>

#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/curve_name_search.h"
#include "app/number_field.h"
#include "app/plane_pictures.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "fktint/interpreter_state.h"

namespace {

// The message for a value that is not a valid number text: it names the option and quotes the
// value as it was given.
std::string badValue(std::string_view option, const std::string& value) {
    return fillIn(translate("Orbilux", "%1: „%2“ ist kein gültiger Wert"), {option, value});
}

// Puts ", " between names and nothing before the first; an empty list gives an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Resolves the wanted name through findCurveName. An empty match, or a name the library gives no
// curve for, returns a message listing the nearest names and leaves the scene untouched.
std::string chooseNamedCurve(Scene& scene, const std::string& wanted) {
    const std::vector<std::string> names = libraryCurveNames();
    const std::string name = findCurveName(names, wanted);
    const std::optional<CurveFormulas> curve = name.empty() ? std::nullopt : libraryCurve(name);
    if (!curve)
        return fillIn(translate("Orbilux",
                                "--curve: keine Kurve „%1“ in der Kurvenbibliothek; "
                                "ähnliche Namen: %2"),
                      {wanted, joined(nearestCurveNames(names, wanted))});
    chooseCurve(scene, *curve);
    return {};
}

// The formula options: a polar formula switches to the polar form, a parametric one back;
// switching the form clears both fields first, as the form's switch does.
void setFormulas(Scene& scene, const ExportRequest& request) {
    if (request.polarFormula) {
        scene.polar = true;
        scene.xFormula = upperCased(*request.polarFormula);
        scene.yFormula.clear();
    } else if (request.xFormula || request.yFormula) {
        // Both fields are cleared before the given ones are set, so a formula not given ends up
        // empty rather than keeping the polar text. Within the parametric form, a field that is
        // not given keeps its old text.
        if (scene.polar) {
            scene.polar = false;
            scene.xFormula.clear();
            scene.yFormula.clear();
        }
        if (request.xFormula) scene.xFormula = upperCased(*request.xFormula);
        if (request.yFormula) scene.yFormula = upperCased(*request.yFormula);
    }
}

// The teaching views' options, after every field: K may use P.
std::string setTeachingViews(Scene& scene, const ExportRequest& request) {
    // Works on a copy and writes it back only at the end, so a rejected option leaves scene.views
    // exactly as it was.
    TeachingViews views = scene.views;
    if (request.point && request.freePoint)
        return translate("Orbilux", "--point lässt sich nicht mit --free-point verbinden");
    if (request.point) {
        if (!validNumberText(*request.point)) return badValue("--point", *request.point);
        views.pointPair = true;
        // --point turns the free point off and --free-point turns it on; either one turns
        // pointPair on.
        views.freePoint = false;
        views.parameter = *request.point;
    }
    if (request.freePoint) {
        const auto& [xText, yText] = *request.freePoint;
        // Both coordinates are read before either is reported, and a problem with x is named
        // before one with y.
        const auto x = validNumberText(xText);
        const auto y = validNumberText(yText);
        if (!x) return badValue("--free-point", xText);
        if (!y) return badValue("--free-point", yText);
        views.pointPair = true;
        views.freePoint = true;
        views.freeX = *x;
        views.freeY = *y;
    }
    if (request.angles) views.setAngles(*request.angles);
    if (request.invertedGrid) views.gridImage = *request.invertedGrid;
    if (request.morph) {
        const auto s = validNumberText(*request.morph);
        // The negated test also refuses a NaN, since a NaN fails both comparisons.
        if (!s || !(*s >= 0 && *s <= 1))
            return fillIn(
                translate("Orbilux", "--morph: erwartet einen Wert von 0 bis 1, nicht „%1“"),
                {*request.morph});
        views.slowMotion = true;
        views.transition = *s;
    }
    scene.views = views;
    return {};
}

// A picture file is the front end's to load (planeFileOf); the image alone shows the
// checkerboard's image, the picture that shows the mapping best.
void setPlane(Scene& scene, const ExportRequest& request) {
    PlaneView& plane = scene.plane;
    // A word from planePictureWords picks a picture: its position in that list is cast to
    // PlanePicture, so the list is read in the enum's order. Any other --plane text is a file and
    // leaves the picture unchanged.
    if (request.plane && !planeFileOf(request)) {
        const auto& words = planePictureWords();
        const auto at = std::find(words.begin(), words.end(), *request.plane);
        plane.picture = static_cast<PlanePicture>(at - words.begin());
    }
    if (request.planeImage) {
        plane.image = *request.planeImage;
        // Turning the image on with no picture and no file falls back to the checkerboard. Turning
        // it off leaves the picture as it is.
        if (plane.image && plane.picture == PlanePicture::None && !planeFileOf(request))
            plane.picture = PlanePicture::Checkerboard;
    }
    if (request.fineImage) scene.fineImage = *request.fineImage;
}

}  // namespace

// Nothing when --plane is absent or names a built-in picture; otherwise the text itself, taken as
// a file name.
std::optional<std::string> planeFileOf(const ExportRequest& request) {
    if (!request.plane) return std::nullopt;
    const auto& words = planePictureWords();
    if (std::find(words.begin(), words.end(), *request.plane) != words.end()) return std::nullopt;
    return *request.plane;
}

// Applies the options in a fixed order and returns the first problem (German); an empty text means
// every option was applied. Fields written before the failing option stay changed in the scene.
std::string applyExportRequest(Scene& scene, const ExportRequest& request) {
    // The curve is chosen first, so any formula options are written after it.
    if (request.curve) {
        if (std::string problem = chooseNamedCurve(scene, *request.curve); !problem.empty())
            return problem;
    }
    setFormulas(scene, request);

    // P first: the other fields may use it, as they do in the window. Its own check still sees
    // the P before.
    if (request.p) {
        if (!validNumberText(*request.p)) return badValue("--p", *request.p);
        scene.p = *request.p;
    }
    // FormulaVars.P is set even without --p, from the scene's P, so the number fields below that
    // may use P are read against it.
    FormulaVars.P = readNumberText(scene.p);
    // Each entry pairs an option, a reference to its value in request and a pointer to the Scene
    // member it fills, so the five number fields share one check.
    const struct {
        const char* option;
        const std::optional<std::string>& value;
        std::string Scene::*field;
    } fields[] = {{"--from", request.from, &Scene::from},
                  {"--to", request.to, &Scene::to},
                  {"--centre-x", request.centreX, &Scene::centreX},
                  {"--centre-y", request.centreY, &Scene::centreY},
                  {"--radius", request.radius, &Scene::radius}};
    for (const auto& entry : fields) {
        if (!entry.value) continue;
        const auto value = validNumberText(*entry.value);
        if (!value) return badValue(entry.option, *entry.value);
        // Only the radius must be above zero; --from, --to and the centre may be zero or negative.
        // The text itself is stored, not the number read from it.
        if (entry.field == &Scene::radius && *value <= 0)
            return fillIn(
                translate("Orbilux", "--radius: der Radius muss größer als 0 sein, nicht „%1“"),
                {*entry.value});
        scene.*entry.field = *entry.value;
    }
    // Unlike the fields above, zoom is stored as the number, and it must be above zero.
    if (request.zoom) {
        const auto zoom = validNumberText(*request.zoom);
        if (!zoom || *zoom <= 0)
            return fillIn(
                translate("Orbilux", "--zoom: erwartet einen Faktor größer als 0, nicht „%1“"),
                {*request.zoom});
        scene.zoom = *zoom;
    }
    // These flags are copied on every call, as false when not named; the on/off options below
    // change the scene only when they are given.
    scene.view.presentation = request.presentation;
    scene.view.antialias = request.antialias;
    if (request.grid) scene.grid = *request.grid;
    if (request.fineGrid) scene.fineGrid = *request.fineGrid;
    if (request.animate) scene.animation = *request.animate;
    setPlane(scene, request);
    // Its message, or an empty text, is the whole result.
    return setTeachingViews(scene, request);
}
