// Program start: the application, the main window, the plot engine object, the event loop.
// With options of its own (orbilux --export ...) the program draws without a screen instead;
// with a scene file as its argument the window shows that scene.
#include <QApplication>
#include <QTextStream>

#include "desktop/cli/command_line.h"
#include "desktop/cli/private_runtime_folder.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_document.h"
#include "desktop/files/language.h"
#include "desktop/files/settings.h"
#include "desktop/window/tform1.h"
#include "ugraph/tf_graph.h"

int main(int argc, char** argv) {
    const bool commandLine = wantsCommandLine(argc, argv);
    // Exporting needs no display; the offscreen platform draws the same picture anywhere.
    if (commandLine) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window, too, starts without Qt's warning where the session has no runtime folder.
    const PrivateRuntimeFolder runtimeFolder;
    QApplication application(argc, argv);
    nameApplication();
    carryOverOldSettings();
    const LanguageOption language = takeLanguageOption(application.arguments().mid(1));
    useLanguage(language.language.value_or(savedLanguage()));
    if (commandLine) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (!language.error.isEmpty()) {
            err << "orbilux: " << language.error << "\n";
            return 2;
        }
        return runCommandLine(language.rest, out, err);
    }
    TForm1 Form1;
    TFGraph FGraph;
    Form1.useGraph(&FGraph);
    Form1.restoreViewSettings();
    Form1.show();
    // After showing, so that a message about an unreadable file stands over the window.
    Form1.OwnCurves->load();
    // `orbilux SCENE.orbilux`: the scene instead of the start values.
    if (!language.rest.isEmpty()) Form1.Document->loadFile(language.rest.first());
    return application.exec();
}
