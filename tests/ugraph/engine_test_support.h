#pragma once
// Every engine test starts from the start-up state of the interpreter and the engine.

#include <gtest/gtest.h>

#include <ostream>

#include "fktint/interpreter_state.h"
#include "ugraph/canvas.h"
#include "ugraph/curve_style.h"
#include "ugraph/engine_state.h"
#include "ugraph/viewport.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetInterpreterState();
        resetPlotEngineState();
    }
    void TearDown() override {
        resetInterpreterState();
        resetPlotEngineState();
    }
    // The picture the program starts with: the 784 x 682 drawing area at zoom 1, with the
    // legend places filled as creating the engine object fills them.
    static void useStartPicture() {
        setViewport(784, 682, 6, -6);
        fillLegendSlots();
    }
};

inline std::ostream& operator<<(std::ostream& out, PixelPoint p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ')';
}
