/*
 * Builds new lists of own curves from old ones: each function works on a copy and returns the
 * changed list, so the caller's list stays as it was. Only withImportedCurves checks names itself.
 */
#include "app/own_curve_edits.h"

#include <algorithm>
#include <utility>

OwnCurve ownCurveOfScene(const Scene& scene, std::string name) {
    // A polar scene's Y formula is dropped, so a polar OwnCurve from here always has an empty
    // yFormula.
    return {std::move(name), scene.polar, scene.xFormula,
            scene.polar ? std::string() : scene.yFormula};
}

std::vector<OwnCurve> withOwnCurve(std::vector<OwnCurve> curves, OwnCurve curve) {
    curves.push_back(std::move(curve));
    return curves;
}

std::vector<OwnCurve> withoutOwnCurve(const std::vector<OwnCurve>& curves, std::string_view name) {
    std::vector<OwnCurve> others;
    for (const OwnCurve& curve : curves)
        if (curve.name != name) others.push_back(curve);
    return others;
}

std::vector<OwnCurve> withOwnCurveRenamed(std::vector<OwnCurve> curves, std::string_view name,
                                          const std::string& newName) {
    for (OwnCurve& curve : curves)
        if (curve.name == name) curve.name = newName;
    return curves;
}

std::vector<OwnCurve> withImportedCurves(std::vector<OwnCurve> curves,
                                         const std::vector<OwnCurve>& imported) {
    for (OwnCurve curve : imported) {
        // A curve equal in name, form and both formulas to one kept is skipped, including one
        // imported earlier in this loop.
        if (std::find(curves.begin(), curves.end(), curve) != curves.end()) continue;
        const std::string base = curve.name;
        const auto taken = [&curves](const std::string& name) {
            return std::any_of(curves.begin(), curves.end(),
                               [&name](const OwnCurve& other) { return other.name == name; });
        };
        // Numbers count from 2 on the imported name: with "Herz" and "Herz (2)" taken, an imported
        // "Herz" becomes "Herz (3)".
        for (int number = 2; taken(curve.name); ++number)
            curve.name = base + " (" + std::to_string(number) + ")";
        // A name as long as a name may be has no room for a number: that curve stays out.
        if (!curveNameFault(curve.name, curves).empty()) continue;
        curves.push_back(std::move(curve));
    }
    return curves;
}
