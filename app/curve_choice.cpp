#include "app/curve_choice.h"

void chooseCurve(Scene& scene, const CurveFormulas& curve) {
    scene.polar = curve.polar;
    scene.xFormula = curve.xFormula;
    scene.yFormula = curve.polar ? std::string() : curve.yFormula;
    const std::string loaded = curve.polar ? curve.xFormula : curve.xFormula + curve.yFormula;
    // A plain search for the letter: the P of PI or EXP counts as well, so such a curve
    // animates P although it does not depend on it.
    scene.animation = loaded.find('P') != std::string::npos ? AnimateParameter : AnimateRadius;
}

bool showsCurve(const Scene& scene, const CurveFormulas& curve) {
    // What chooseCurve writes; the polar form reads no Y field, whatever it holds.
    return scene.polar == curve.polar && scene.xFormula == curve.xFormula &&
           (scene.polar || scene.yFormula == curve.yFormula);
}

std::string libraryCurveShown(const Scene& scene) {
    return libraryCurveWith({scene.polar, scene.xFormula, scene.polar ? "" : scene.yFormula});
}
