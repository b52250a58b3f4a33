/*
 * Decides whether the program runs as a command line and, if it does, runs it. The arguments are
 * parsed into a request, and help, version and the curve list are answered at once. Otherwise the
 * scene is built from the scene file and the options, its formula feedback is reported, and the
 * scene file, value table and picture are written in that order. A failing step writes a message
 * starting "orbilux: " to err and returns at once, so nothing after it is written; a bad option or
 * value returns 2 before any file is touched, a failed write returns 1.
 */
#include "desktop/cli/command_line.h"

#include <QTextStream>
#include <string>
#include <vector>

#include "app/command_options.h"
#include "app/curve_library.h"
#include "app/formula_feedback.h"
#include "app/number_field.h"
#include "app/scene.h"
#include "app/texts.h"
#include "app/value_table.h"
#include "desktop/files/plane_picture_file.h"
#include "desktop/export/animation_export.h"
#include "desktop/export/picture_export.h"
#include "desktop/export/print_page.h"
#include "desktop/files/file_bytes.h"
#include "desktop/files/language.h"
#include "desktop/files/scene_file.h"
#include "ugraph/tf_graph.h"

namespace {

// Turns the UTF-8 strings of the app layer into QString for the streams and Qt file calls.
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Without --scale-cm the picture fills the page.
PrintSettings printSettings(const ExportRequest& request) {
    // Landscape is off unless asked for; the last field is true exactly when no scale was given.
    return {request.scaleCm.value_or(1), request.landscape.value_or(false),
            request.blackAndWhite, !request.scaleCm};
}

// The scene the request describes: its scene file read first, then the other options put in.
// An error text when the file cannot be read or a value is bad.
QString requestedScene(const ExportRequest& request, Scene& scene) {
    // The order matters: the scene file gives the starting scene, the command-line options are
    // then applied to what it left, and the plane picture is read last.
    if (request.scene) {
        const SceneRead read = readSceneFile(text(*request.scene));
        if (!read.error.empty()) return QStringLiteral("--scene: %1").arg(text(read.error));
        scene = read.scene;
    }
    if (const QString problem = text(applyExportRequest(scene, request)); !problem.isEmpty())
        return problem;
    // A plane picture that cannot be read stops the run with the reader's problem text; one that
    // loads is put into scene.plane.
    if (const auto file = planeFileOf(request)) {
        const LoadedPicture picture = readPlanePicture(text(*file));
        if (!picture.source) return QStringLiteral("--plane: %1").arg(text(picture.problem));
        usePlanePicture(scene.plane, picture);
    }
    return {};
}

// Writes the file the request names; false when it could not be written (nothing is left).
bool writeExport(const Scene& scene, const TFGraph& graph, const ExportRequest& request,
                 QTextStream& err) {
    // A PDF is checked first, then an animation, then a single picture. For a PDF, a page that
    // clips the picture only adds a note on err and still counts as written.
    const QString file = text(request.file);
    const QSize size(request.width, request.height);
    if (request.isPdf()) {
        const PrintSettings settings = printSettings(request);
        PrintedPage page;
        if (!writePdf(scene, &graph, file, size, settings, &page)) return false;
        if (page.clipped)
            err << "orbilux: "
                << text(fillIn(translate("Orbilux",
                                         "Hinweis: bei %1 cm je Einheit ist das Bild größer als "
                                         "die Seite; die Seite zeigt seine Mitte"),
                               {formatNumber(settings.unitCm, 1, 3)}))
                << "\n";
        return true;
    }
    if (request.animate) {
        // No progress callback is passed, so the export cannot be cancelled and only Written
        // counts as success; the delay is 20 ms unless given.
        const AnimationFile animation{file, *request.frames, request.delayMs.value_or(20)};
        return exportAnimation(scene, &graph, size, animation) == ExportOutcome::Written;
    }
    return savePicture(scene, &graph, file, size.width(), size.height());
}

}  // namespace

// argv[0] is skipped. --lang is taken out first, so `orbilux --lang en` alone gives false and
// opens the window, while `orbilux --lang en --export a.png` gives true. A --lang error also gives
// true, and "-h" counts like any "--" option.
bool wantsCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // `--lang` alone opens the window in that language; a bad `--lang` is reported there.
    const LanguageOption language = takeLanguageOption(arguments);
    if (!language.error.isEmpty()) return true;
    for (const QString& argument : language.rest)
        if (argument.startsWith(QStringLiteral("--")) || argument == QStringLiteral("-h"))
            return true;
    return false;
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    std::vector<std::string> utf8Arguments;
    for (const QString& argument : arguments) utf8Arguments.push_back(argument.toStdString());
    const ParsedCommandLine parsed = parseCommandLine(utf8Arguments);
    // Help and version are honoured only when parsing found no error, so `--help --bogus` reports
    // the error and exits with 2.
    if (parsed.help && parsed.error.empty()) {
        out << text(commandLineHelp());
        out.flush();
        return 0;
    }
    if (parsed.version && parsed.error.empty()) {
        out << "orbilux " << text(programVersion()) << "\n";
        out.flush();
        return 0;
    }
    // Every parse or scene error ends with the pointer to --help and exit code 2.
    const auto fail = [&err](const QString& message) {
        err << "orbilux: " << message << "\n"
            << text(translate("Orbilux", "Hilfe: orbilux --help")) << "\n";
        err.flush();
        return 2;
    };
    if (!parsed.error.empty()) return fail(text(parsed.error));

    if (parsed.listCurves) {
        // The names are written as UTF-8, whatever encoding the stream had before.
        out.setEncoding(QStringConverter::Utf8);
        for (const std::string& name : libraryCurveNames()) out << text(name) << "\n";
        out.flush();
        return 0;
    }
    const ExportRequest& request = parsed.request;
    Scene scene;
    if (const QString problem = requestedScene(request, scene); !problem.isEmpty())
        return fail(problem);
    // Feedback is only reported; the run goes on and the files are still written.
    for (const FieldFeedback& feedback : sceneFeedback(scene))
        err << "orbilux: " << text(feedback.message) << "\n";
    err.flush();
    if (!request.saveScene.empty()) {
        if (const QString fault = writeSceneFile(text(request.saveScene), scene);
            !fault.isEmpty()) {
            err << "orbilux: " << fault << "\n";
            err.flush();
            return 1;
        }
    }
    if (!request.table.empty()) {
        // Without --steps the table uses DefaultTableSteps.
        const ValueTable table = valueTable(scene, request.steps.value_or(DefaultTableSteps));
        if (const QString fault = writeFileBytes(text(request.table), valueTableCsv(table));
            !fault.isEmpty()) {
            err << "orbilux: "
                << text(fillIn(translate("Orbilux", "„%1“ konnte nicht geschrieben werden"),
                               {request.table}))
                << ": " << fault << "\n";
            err.flush();
            return 1;
        }
    }
    const TFGraph graph;
    // An empty file name means no picture was asked for; the run then ends with 0 after the scene
    // file or table.
    if (!request.file.empty() && !writeExport(scene, graph, request, err)) {
        err << "orbilux: "
            << text(fillIn(translate("Orbilux", "„%1“ konnte nicht geschrieben werden"),
                           {request.file}))
            << "\n";
        err.flush();
        return 1;
    }
    err.flush();
    return 0;
}
