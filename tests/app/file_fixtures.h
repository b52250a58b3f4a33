#pragma once
// What the tests of scene and own-curve files share: the files written by earlier builds
// (tests/app/data/) and a scene that uses every setting with values a file must keep exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "app/scene.h"

// The bytes of a file in tests/app/data/.
inline std::string fixture(const std::string& name) {
    std::ifstream file(std::string(ORBILUX_SOURCE_DIR) + "/tests/app/data/" + name,
                       std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every field, switch and view away from the start, with texts a file must escape and numbers
// that need all their digits.
inline Scene unusualScene() {
    Scene scene;
    scene.polar = true;
    scene.xFormula = "\xc3\x84\xc3\x96\xe2\x82\xac\xc2\xb7(" + std::string(32762, 'K');
    scene.yFormula =
        "\xe2\x80\x9e"
        "Anf\xc3\xbchrung\xe2\x80\x9c \\ \"quote\" / \xf0\x9f\x98\x80";
    scene.p = "2,5";
    scene.from = "-2*PI";
    scene.to = "";
    scene.centreX = "1,23456";
    scene.centreY = "-0,5";
    scene.radius = "SQRT(2)";
    scene.animation = AnimateCentreY;
    scene.increment = -0.37;
    scene.zoom = std::pow(1.1, -7);
    scene.view.centreX = 1.0 / 3;
    scene.view.centreY = -2.5e-7;
    scene.grid = false;
    scene.fineGrid = true;
    scene.views.pointPair = true;
    scene.views.freePoint = true;
    scene.views.parameter = "PI/3";
    scene.views.freeX = -1.25;
    scene.views.freeY = 1e-7;
    scene.views.gridImage = true;
    scene.views.slowMotion = true;
    scene.views.transition = 0.3;
    return scene;
}
