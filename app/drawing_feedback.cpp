/*
 * Adds notes on how a scene will be drawn to the feedback already gathered: a radius not above
 * zero, a range that gives one point, a formula with no drawable value, and a curve sampled
 * coarser than the standard step. A field that already has a message is not checked again. New
 * messages are collected apart and appended. The whole list is then stably sorted by field, so
 * within a field the earlier messages stay first.
 */
#include "app/drawing_feedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/draw_scene.h"
#include "app/number_field.h"
#include "app/quiet_checking.h"
#include "app/sampling_budget.h"
#include "app/scene.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "ugraph/parameter_walk.h"

namespace {

bool hasMessage(const std::vector<FieldFeedback>& feedback, SceneField field) {
    return std::any_of(feedback.begin(), feedback.end(),
                       [field](const FieldFeedback& f) { return f.field == field; });
}

FieldFeedback fieldMessage(const Scene& scene, SceneField field, FeedbackLevel level,
                           const std::string& message) {
    FieldFeedback f;
    f.field = field;
    f.level = level;
    f.message = sceneFieldCaption(field, scene.polar) + ": " + message;
    // end covers the whole field text, counted in bytes of its UTF-8.
    f.end = sceneFieldText(scene, field).size();
    return f;
}

// Whether the formula (its variable written X) gives a value the curve draws (status 0 or 3) at
// any sample the renderers take; a value that is a substitute, limited or no value at all leaves
// a gap. The search ends at the first drawn sample, so a curve that exists costs one evaluation.
bool drawsAnywhere(const std::string& formula, double start, double end, double step) {
    ParameterWalk walk(start, end, step);
    // A walk the walker rejects counts as drawing, so no note is raised for it.
    if (!walk.valid()) return true;
    do {
        evaluate(formula, walk.value());
        // EvalStatus is the global status the evaluation just left behind.
        if (EvalStatus == StatusFine || EvalStatus == StatusStepValue) return true;
        walk.advance();
    } while (walk.more());
    return false;
}

// The count is floored before formatting; for example, a range 0 … 10 at step 0.02 gives 501.
std::string pointCount(double count) { return formatNumber(std::floor(count), 1, 0); }

}  // namespace

std::optional<double> radiusNotAboveZero(const Scene& scene) {
    const QuietChecking quiet;
    // P is set before the radius is read, so a radius written with P uses the scene's P.
    FormulaVars.P = readNumberText(scene.p);
    const std::optional<double> radius = validNumberText(scene.radius);
    // The optional holds the value even when it is 0, so a radius of 0 still tests as present. An
    // unreadable radius gives nothing.
    if (radius && *radius <= 0) return radius;
    return std::nullopt;
}

void addDrawingFeedback(const Scene& scene, std::vector<FieldFeedback>& feedback) {
    const auto says = [&](SceneField field) { return hasMessage(feedback, field); };
    std::vector<FieldFeedback> added;
    // A radius field that already carries a message gets no second one.
    if (!says(SceneField::Radius) && radiusNotAboveZero(scene))
        added.push_back(fieldMessage(
            scene, SceneField::Radius, FeedbackLevel::Rejected,
            fillIn(translate("Orbilux",
                             "„%1“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet"),
                   {wellFormedUtf8(scene.radius)})));

    const std::vector<SceneField> formulas =
        scene.polar ? std::vector{SceneField::XFormula}
                    : std::vector{SceneField::XFormula, SceneField::YFormula};
    if (!says(SceneField::From) && !says(SceneField::To)) {
        const double start = readNumberText(scene.from), end = readNumberText(scene.to);
        // A formula that says something itself is not looked at again: the curve is not
        // drawn as it is written anyway.
        const bool formulasRead = std::none_of(formulas.begin(), formulas.end(), says);
        // When either end reads as NaN, both comparisons fail and the isfinite check below fails
        // too, so no range note is added.
        if (start >= end) {
            added.push_back(fieldMessage(
                scene, SceneField::From, FeedbackLevel::Note,
                fillIn(start > end
                           ? translate("Orbilux",
                                       "„%1“ ist größer als bis, gezeichnet wird nur ein Punkt")
                           : translate("Orbilux",
                                       "„%1“ ist gleich bis, gezeichnet wird nur ein Punkt"),
                       {wellFormedUtf8(scene.from)})));
        } else if (formulasRead && std::isfinite(end - start)) {
            // The same step the drawing uses, so the search evaluates exactly the samples the
            // renderers take.
            const double step = curveStep(scene, start, end);
            const std::vector<std::string> inX = curveFormulasInX(scene);
            bool drawn = true;
            // inX and formulas run in parallel: one entry each in the polar form, two otherwise.
            for (std::size_t i = 0; i < formulas.size(); ++i) {
                if (drawsAnywhere(inX[i], start, end, step)) continue;
                drawn = false;
                added.push_back(fieldMessage(
                    scene, formulas[i], FeedbackLevel::Note,
                    fillIn(translate("Orbilux",
                                     "ergibt für kein %1 zwischen von und bis einen gültigen "
                                     "Wert, die Kurve bleibt leer"),
                           {scene.polar ? "W" : "K"})));
            }
            // Said only of a curve that is drawn at all, and of what makes it coarse: a range
            // too wide for the budget even with formulas that cost nothing, or the formulas.
            if (drawn && step > StandardStep) {
                // A work of zero gives the step the range alone needs. If even that exceeds
                // StandardStep, the range is blamed; otherwise the formulas are.
                const bool rangeTooWide = samplingStep(start, end, 0) > StandardStep;
                const std::string samples = pointCount((end - start) / step + 1);
                added.push_back(
                    rangeTooWide
                        ? fieldMessage(scene, SceneField::From, FeedbackLevel::Note,
                                       fillIn(translate("Orbilux",
                                                        "der Bereich bis „%1“ ist zu weit für "
                                                        "ein flüssiges Bild, die Kurve wird aus "
                                                        "nur %2 Punkten gezeichnet"),
                                              {wellFormedUtf8(scene.to), samples}))
                        : fieldMessage(
                              scene, SceneField::XFormula, FeedbackLevel::Note,
                              fillIn(translate("Orbilux",
                                               "zu aufwendig für ein flüssiges Bild, die Kurve "
                                               "wird aus nur %1 statt %2 Punkten gezeichnet"),
                                     {samples, pointCount((end - start) / StandardStep + 1)})));
            }
        }
    }
    // The added notes go after the existing ones, so the stable sort below keeps them behind a
    // field's earlier messages.
    for (FieldFeedback& f : added) feedback.push_back(std::move(f));
    std::stable_sort(
        feedback.begin(), feedback.end(),
        [](const FieldFeedback& a, const FieldFeedback& b) { return a.field < b.field; });
}
