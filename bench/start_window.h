#pragma once
// The window as the program starts it, for the benchmarks that drive it: the interpreter and the
// engine at their start values, the 784×682 drawing area shown (on Qt's offscreen platform, which
// the benchmarks' main chooses) with its engine object. Benchmarks that need more start from it.

#include <QApplication>

#include "fktint/interpreter_state.h"
#include "desktop/window/tform1.h"
#include "ugraph/engine_state.h"
#include "ugraph/tf_graph.h"

struct StartWindow {
    StartWindow() {
        resetInterpreterState();
        resetPlotEngineState();
        form.useGraph(&graph);
        form.show();
        QApplication::processEvents();
    }
    TFGraph graph;  // before the form: the form draws with it until the form is gone
    TForm1 form;
};
