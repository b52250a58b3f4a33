#include "app/picture_description.h"

#include "app/number_field.h"
#include "app/quiet_checking.h"
#include "app/scene.h"
#include "app/teaching_job.h"
#include "app/texts.h"
#include "fktint/cp1252.h"
#include "ugraph/point_pair.h"
#include "ugraph/tangent_angles.h"

namespace {

std::string number(double value) { return formatNumber(value, 0, 2); }

// The readout as the picture writes it, with a prime where the picture's code page needs the
// acute accent to stand in for one.
std::string readoutText(const std::string& bytes) {
    std::string text = utf8FromCp1252(bytes);
    const std::string acute = "\xC2\xB4";
    const std::string prime = "\xE2\x80\xB2";
    for (std::size_t at = text.find(acute); at != std::string::npos;
         at = text.find(acute, at + prime.size()))
        text.replace(at, acute.size(), prime);
    return text;
}

}  // namespace

std::string describePicture(const Scene& scene) {
    const QuietChecking quiet;
    FormulaVars.P = readNumberText(scene.p);
    CurveCommandItems items{};
    items.start = readNumberText(scene.from);
    items.end = readNumberText(scene.to);
    items.centreX = readNumberText(scene.centreX);
    items.centreY = readNumberText(scene.centreY);
    const double radius = readNumberText(scene.radius);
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
    if (scene.views.pointPair) {
        const TeachingJob job = teachingJob(scene, items);
        const std::string readout =
            readoutText(pointPairReadout(job.point, locatePointA(job.point), job.circle));
        text += ' ' + fillIn(translate("Orbilux", "Punktepaar: %1"), {readout});
        if (scene.views.angles) {
            const TangentReading tangents = readTangents(job.point, job.circle);
            text += ' ' + readoutText(tangentReadout(job.point, tangents));
        }
    }
    return text;
}
