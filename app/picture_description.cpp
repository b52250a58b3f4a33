/*
 * Builds the screen-reader text of a scene from its fields, read as numbers, and from its
 * switches. describePicture writes the curve, P and circle sentences, then adds shownViews'
 * sentences and, while the point pair is on, the readouts. Each added part begins with its own
 * space, so the parts join without other separators.
 */
#include "app/picture_description.h"

#include <vector>

#include "app/number_field.h"
#include "app/quiet_checking.h"
#include "app/scene.h"
#include "app/teaching_job.h"
#include "app/texts.h"
#include "fktint/cp1252.h"
#include "ugraph/point_pair.h"
#include "ugraph/tangent_angles.h"

namespace {

// Two decimals, trailing zeros removed, no padding: 2.5 reads "2.5", with the run's separator.
std::string number(double value) { return formatNumber(value, 0, 2); }

// The readout as the picture writes it, with a prime where the picture's code page needs the
// acute accent to stand in for one.
std::string readoutText(const std::string& bytes) {
    std::string text = utf8FromCp1252(bytes);
    const std::string acute = "\xC2\xB4";
    const std::string prime = "\xE2\x80\xB2";
    // The search resumes after the inserted prime, which is longer than the accent, so none of its
    // bytes is searched again.
    for (std::size_t at = text.find(acute); at != std::string::npos;
         at = text.find(acute, at + prime.size()))
        text.replace(at, acute.size(), prime);
    return text;
}

// The plane's picture by its menu name.
std::string pictureName(const PlaneView& plane) {
    switch (plane.picture) {
        case PlanePicture::Checkerboard:
            return translate("Orbilux", "Schachbrett");
        case PlanePicture::PolarGrid:
            return translate("Orbilux", "Polarraster");
        case PlanePicture::File:
            return translate("Orbilux", "Bild aus Datei");
        case PlanePicture::None:
            break;
    }
    return {};
}

// What the picture shows beyond the start picture, each in a sentence of its own: the part of
// the plane in sight, the grids, the plane, and the views that are drawn over the whole plane.
std::string shownViews(const Scene& scene) {
    std::string text;
    const auto add = [&](const std::string& sentence) { text += ' ' + sentence; };
    const ViewSettings& view = scene.view;
    // The part in sight is reported only when zoomed or moved. Its x range is the centre ± 6 ×
    // zoom, so zoom 2 about centre x 1 reads from -11 to 13.
    if (scene.zoom != 1 || view.centreX != 0 || view.centreY != 0) {
        add(fillIn(translate("Orbilux", "Ausschnitt: x von %1 bis %2, Mitte (%3|%4)."),
                   {number(view.centreX - 6 * scene.zoom), number(view.centreX + 6 * scene.zoom),
                    number(view.centreX), number(view.centreY)}));
    }
    if (!scene.grid) add(translate("Orbilux", "Ohne Gitternetz."));
    if (scene.plane.picture != PlanePicture::None) {
        // With plane.image set, the sentence names the plane's image and marks it as inverted.
        add(fillIn(scene.plane.image ? translate("Orbilux", "Bild der Ebene: %1, invertiert.")
                                     : translate("Orbilux", "Ebene: %1."),
                   {pictureName(scene.plane)}));
    }
    std::vector<std::string> names;
    if (scene.fineGrid) names.push_back(translate("Orbilux", "Millimeternetz"));
    if (scene.views.gridImage) names.push_back(translate("Orbilux", "Gitterbild"));
    if (scene.views.slowMotion) {
        names.push_back(translate("Orbilux", "Zeitlupe") + " (" +
                        fillIn(translate("Orbilux", "Übergang s = %1"),
                               {number(scene.views.transition)}) +
                        ")");
    }
    if (scene.fineImage) names.push_back(translate("Orbilux", "Feine Bildkurve"));
    // The extra views join into one comma-separated sentence, which is left out when none is on.
    if (!names.empty()) {
        std::string list = names.front();
        for (std::size_t i = 1; i < names.size(); ++i) list += ", " + names[i];
        add(fillIn(translate("Orbilux", "Außerdem gezeigt: %1."), {list}));
    }
    return text;
}

}  // namespace

std::string describePicture(const Scene& scene) {
    // Held to the end of the function, so every field read and readout below happens under it.
    const QuietChecking quiet;
    // The value the P sentence reports, and what FormulaVars.P holds while the other fields are
    // read.
    FormulaVars.P = readNumberText(scene.p);
    CurveCommandItems items{};
    items.start = readNumberText(scene.from);
    items.end = readNumberText(scene.to);
    items.centreX = readNumberText(scene.centreX);
    items.centreY = readNumberText(scene.centreY);
    const double radius = readNumberText(scene.radius);
    // An unreadable radius reads as 0, so it too falls back to 1.
    items.radius = radius > 0 ? radius : 1.0;  // as drawn

    std::string text =
        scene.polar
            ? fillIn(translate("Orbilux", "Kurve in Polarkoordinaten: r = %1, W von %2 bis %3."),
                     {scene.xFormula, number(items.start), number(items.end)})
            : fillIn(translate("Orbilux",
                               "Kurve in Parameterform: X = %1, Y = %2, K von %3 bis %4."),
                     {scene.xFormula, scene.yFormula, number(items.start), number(items.end)});
    text += ' ' + fillIn(translate("Orbilux", "Parameter P = %1."), {number(FormulaVars.P)});
    text += ' ' + fillIn(translate("Orbilux", "Inversionskreis: M = (%1|%2), r = %3."),
                         {number(items.centreX), number(items.centreY), number(items.radius)});
    text += shownViews(scene);
    if (scene.views.pointPair) {
        // The readout uses a teaching job built from the same items the sentences above report.
        const TeachingJob job = teachingJob(scene, items);
        const std::string readout =
            readoutText(pointPairReadout(job.point, locatePointA(job.point), job.circle));
        text += ' ' + fillIn(translate("Orbilux", "Punktepaar: %1"), {readout});
        // The angle readout appears only inside the point-pair branch, so angles on with the point
        // pair off add nothing.
        if (scene.views.angles) {
            const TangentReading tangents = readTangents(job.point, job.circle);
            text += ' ' + readoutText(tangentReadout(job.point, tangents));
        }
    }
    return text;
}
