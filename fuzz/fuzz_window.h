#pragma once
// The window the window fuzz targets drive: Qt on its offscreen platform and one main window
// with its engine object, made once in LLVMFuzzerInitialize and kept for the whole run.

#include <QApplication>

#include "desktop/window/tform1.h"
#include "ugraph/tf_graph.h"

// Fontconfig keeps what it looks up for a new character in caches the leak checker cannot see
// into; those allocations are the font library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

inline TForm1& makeFuzzWindow(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    static TFGraph graph;
    static TForm1 window;
    window.useGraph(&graph);
    return window;
}
