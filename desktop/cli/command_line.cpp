#include "desktop/cli/command_line.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <map>

#include "fktint/interpreter_state.h"
#include "desktop/window/formula_feedback.h"
#include "desktop/export/animation_export.h"
#include "app/animation_mode_names.h"
#include "desktop/window/curve_name_search.h"
#include "desktop/files/language.h"
#include "desktop/window/number_field.h"
#include "desktop/files/scene_file.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"
#include "ugraph/grid_switches.h"
#include "ugraph/tf_graph.h"

namespace {

// Large enough for a poster, small enough that the picture fits comfortably in memory.
constexpr int MaxPictureSide = 8192;

using Setter = std::function<QString(ExportRequest&, const QString&)>;

Setter text(std::optional<QString> ExportRequest::*field) {
    return [field](ExportRequest& request, const QString& value) {
        request.*field = value;
        return QString();
    };
}

Setter switchValue(std::optional<bool> ExportRequest::*field) {
    return [field](ExportRequest& request, const QString& value) {
        if (value != QStringLiteral("on") && value != QStringLiteral("off"))
            return QCoreApplication::translate("Orbilux", "erwartet on oder off, nicht „%1“")
                .arg(value);
        request.*field = value == QStringLiteral("on");
        return QString();
    };
}

QString setSize(ExportRequest& request, const QString& value) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})[xX](\\d{1,6})$"));
    const auto match = pattern.match(value);
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide)
        return QCoreApplication::translate(
                   "Orbilux", "erwartet BREITExHÖHE mit 1 bis %1 Pixeln je Seite, nicht „%2“")
            .arg(MaxPictureSide)
            .arg(value);
    request.size = QSize(width, height);
    return QString();
}

QString setFile(ExportRequest& request, const QString& value) {
    static const QStringList endings{QStringLiteral(".png"), QStringLiteral(".svg"),
                                     QStringLiteral(".pdf"), QStringLiteral(".gif")};
    for (const QString& ending : endings) {
        if (!value.endsWith(ending, Qt::CaseInsensitive)) continue;
        request.file = value;
        return QString();
    }
    return QCoreApplication::translate(
               "Orbilux", "die Datei muss auf .png, .svg, .pdf oder .gif enden, nicht „%1“")
        .arg(value);
}

// The value as a number field reads it, or nothing when the field would have to count it as 0
// because it is no valid formula.
std::optional<double> fieldValue(const QString& value) {
    const double number = readNumberText(value.toStdString());
    if (EvalStatus != StatusFine) return std::nullopt;
    return number;
}

QString setScale(ExportRequest& request, const QString& value) {
    const auto unit = fieldValue(value);
    if (!unit || !unitCmIsValid(*unit))
        return QCoreApplication::translate(
                   "Orbilux", "erwartet die Länge einer Einheit in cm, von %1 bis %2, nicht „%3“")
            .arg(QString::fromStdString(formatNumber(SmallestUnitCm, 1, 1)),
                 QString::fromStdString(formatNumber(LargestUnitCm, 1, 1)), value);
    request.scaleCm = *unit;
    return QString();
}

QString setSceneFile(ExportRequest& request, const QString& value) {
    if (!value.endsWith(QStringLiteral(".orbilux"), Qt::CaseInsensitive))
        return QStringLiteral("die Szene muss auf .orbilux enden, nicht „%1“").arg(value);
    request.saveScene = value;
    return QString();
}

// "--free-point X Y" takes the two arguments that follow (joined by a line break here), or
// "--free-point=X Y" one with both values.
QString setFreePoint(ExportRequest& request, const QString& value) {
    const QStringList values = value.contains(QLatin1Char('\n'))
                                   ? value.split(QLatin1Char('\n'))
                                   : value.simplified().split(QLatin1Char(' '));
    if (values.size() != 2)
        return QCoreApplication::translate("Orbilux", "erwartet zwei Werte X Y, nicht „%1“")
            .arg(value);
    request.freePoint = values;
    return QString();
}

QString setPaper(ExportRequest& request, const QString& value) {
    if (value != QStringLiteral("a4") && value != QStringLiteral("a4-landscape"))
        return QCoreApplication::translate("Orbilux", "erwartet a4 oder a4-landscape, nicht „%1“")
            .arg(value);
    request.landscape = value == QStringLiteral("a4-landscape");
    return QString();
}

QString setAnimation(ExportRequest& request, const QString& value) {
    request.animate = animationChoiceNamed(value.toStdString());
    if (!request.animate)
        return QCoreApplication::translate("Orbilux", "erwartet %1, nicht „%2“")
            .arg(QString::fromStdString(animationModeNameList()), value);
    return QString();
}

// A whole number from `lowest` to `highest`, written in digits.
Setter wholeNumber(std::optional<int> ExportRequest::*field, int lowest, int highest) {
    return [=](ExportRequest& request, const QString& value) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (!ok || number < lowest || number > highest)
            return QCoreApplication::translate("Orbilux",
                                               "erwartet eine ganze Zahl von %1 bis %2, nicht „%3“")
                .arg(lowest)
                .arg(highest)
                .arg(value);
        request.*field = number;
        return QString();
    };
}

const std::map<QString, Setter>& options() {
    static const std::map<QString, Setter> table{
        {QStringLiteral("--export"), setFile},
        {QStringLiteral("--scene"), text(&ExportRequest::scene)},
        {QStringLiteral("--save-scene"), setSceneFile},
        {QStringLiteral("--curve"), text(&ExportRequest::curve)},
        {QStringLiteral("--x-formula"), text(&ExportRequest::xFormula)},
        {QStringLiteral("--y-formula"), text(&ExportRequest::yFormula)},
        {QStringLiteral("--polar-formula"), text(&ExportRequest::polarFormula)},
        {QStringLiteral("--p"), text(&ExportRequest::p)},
        {QStringLiteral("--from"), text(&ExportRequest::from)},
        {QStringLiteral("--to"), text(&ExportRequest::to)},
        {QStringLiteral("--centre-x"), text(&ExportRequest::centreX)},
        {QStringLiteral("--centre-y"), text(&ExportRequest::centreY)},
        {QStringLiteral("--radius"), text(&ExportRequest::radius)},
        {QStringLiteral("--zoom"), text(&ExportRequest::zoom)},
        {QStringLiteral("--size"), setSize},
        {QStringLiteral("--grid"), switchValue(&ExportRequest::grid)},
        {QStringLiteral("--fine-grid"), switchValue(&ExportRequest::fineGrid)},
        {QStringLiteral("--point"), text(&ExportRequest::point)},
        {QStringLiteral("--free-point"), setFreePoint},
        {QStringLiteral("--inverted-grid"), switchValue(&ExportRequest::invertedGrid)},
        {QStringLiteral("--morph"), text(&ExportRequest::morph)},
        {QStringLiteral("--scale-cm"), setScale},
        {QStringLiteral("--paper"), setPaper},
        {QStringLiteral("--animate"), setAnimation},
        {QStringLiteral("--frames"), wholeNumber(&ExportRequest::frames, 1, MaxAnimationFrames)},
        {QStringLiteral("--delay"),
         wholeNumber(&ExportRequest::delayMs, SmallestFrameDelayMs, LargestFrameDelayMs)},
    };
    return table;
}

// Which options go with which kind of file: an empty text when the combination is fine.
QString combinationProblem(const ExportRequest& request) {
    if (request.file.isEmpty() && request.saveScene.isEmpty())
        return QCoreApplication::translate(
            "Orbilux",
            "--export DATEI fehlt (die Optionen gelten nur für den Export oder --save-scene)");
    if (request.polarFormula && (request.xFormula || request.yFormula))
        return QCoreApplication::translate(
            "Orbilux",
            "--polar-formula lässt sich nicht mit --x-formula oder --y-formula verbinden");
    const bool pdf = request.isPdf();
    if (!pdf && (request.scaleCm || request.landscape || request.blackAndWhite))
        return QCoreApplication::translate(
            "Orbilux", "--scale-cm, --paper und --bw gelten nur für eine PDF-Datei");
    const bool gif = request.file.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
    const bool series = request.file.contains(QLatin1Char('%'));
    if (!request.animate) {
        if (request.frames || request.delayMs)
            return QCoreApplication::translate("Orbilux",
                                               "--frames und --delay gelten nur mit --animate");
        if (gif || series)
            return QCoreApplication::translate(
                       "Orbilux", "„%1“ ist eine Animation: --animate MODUS und --frames N fehlen")
                .arg(request.file);
        return QString();
    }
    if (const QString problem = animationFileProblem(request.file); !problem.isEmpty())
        return QStringLiteral("--export: ") + problem;
    if (!request.frames)
        return QCoreApplication::translate("Orbilux", "--animate braucht --frames N");
    if (request.delayMs && !gif)
        return QCoreApplication::translate("Orbilux", "--delay gilt nur für eine GIF-Datei");
    return QString();
}

QStringList curveNames(const TForm1& form) {
    QStringList names;
    for (int row = 0; row < form.Listbox1->count(); ++row) {
        const QListWidgetItem* item = form.Listbox1->item(row);
        if (item->flags() & Qt::ItemIsEnabled) names << item->text();
    }
    return names;
}

// The teaching views' options, after every field: K may use P, and the drawing reads the range.
QString applyTeachingOptions(TForm1& form, const ExportRequest& request) {
    const auto bad = [](const char* option, const QString& value) {
        return QCoreApplication::translate("Orbilux", "%1: „%2“ ist kein gültiger Wert")
            .arg(QLatin1String(option), value);
    };
    TeachingViews views = form.Views;
    if (request.point && request.freePoint)
        return QCoreApplication::translate("Orbilux",
                                           "--point lässt sich nicht mit --free-point verbinden");
    if (request.point) {
        if (!fieldValue(*request.point)) return bad("--point", *request.point);
        views.pointPair = true;
        views.freePoint = false;
        views.parameter = request.point->toStdString();
    }
    if (request.freePoint) {
        const auto x = fieldValue(request.freePoint->at(0));
        const auto y = fieldValue(request.freePoint->at(1));
        if (!x) return bad("--free-point", request.freePoint->at(0));
        if (!y) return bad("--free-point", request.freePoint->at(1));
        views.pointPair = true;
        views.freePoint = true;
        views.freeX = *x;
        views.freeY = *y;
    }
    if (request.invertedGrid) views.gridImage = *request.invertedGrid;
    if (request.morph) {
        const auto s = fieldValue(*request.morph);
        if (!s || !(*s >= 0 && *s <= 1))
            return QCoreApplication::translate(
                       "Orbilux", "--morph: erwartet einen Wert von 0 bis 1, nicht „%1“")
                .arg(*request.morph);
        views.slowMotion = true;
        views.transition = *s;
    }
    if (!(views == form.Views)) form.setTeachingViews(views);
    return QString();
}

// Switches that take no value: naming one turns it on.
const std::map<QString, bool ExportRequest::*>& flags() {
    static const std::map<QString, bool ExportRequest::*> table{
        {QStringLiteral("--presentation"), &ExportRequest::presentation},
        {QStringLiteral("--antialias"), &ExportRequest::antialias},
        {QStringLiteral("--bw"), &ExportRequest::blackAndWhite},
    };
    return table;
}

}  // namespace

bool ExportRequest::isPdf() const {
    return file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

PrintSettings ExportRequest::printSettings() const {
    PrintSettings settings;
    settings.unitCm = scaleCm.value_or(settings.unitCm);
    settings.landscape = landscape.value_or(false);
    settings.blackAndWhite = blackAndWhite;
    return settings;
}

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

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            parsed.help = true;
            continue;
        }
        if (argument == QStringLiteral("--version")) {
            parsed.version = true;
            continue;
        }
        if (argument == QStringLiteral("--list-curves")) {
            parsed.listCurves = true;
            continue;
        }
        if (const auto flag = flags().find(argument); flag != flags().end()) {
            parsed.request.*(flag->second) = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const auto option = options().find(name);
        if (!argument.startsWith(QStringLiteral("--")) || option == options().end()) {
            parsed.error =
                QCoreApplication::translate("Orbilux", "unbekannte Option „%1“").arg(argument);
            return parsed;
        }
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (name == QStringLiteral("--free-point") && i + 2 < arguments.size()) {
            value = arguments[i + 1] + QLatin1Char('\n') + arguments[i + 2];
            i += 2;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parsed.error =
                QCoreApplication::translate("Orbilux", "%1 braucht einen Wert").arg(name);
            return parsed;
        }
        if (const QString problem = option->second(parsed.request, value); !problem.isEmpty()) {
            parsed.error = QStringLiteral("%1: %2").arg(name, problem);
            return parsed;
        }
    }
    if (parsed.help || parsed.version || parsed.listCurves) return parsed;
    parsed.error = combinationProblem(parsed.request);
    return parsed;
}

QString applyExportRequest(TForm1& form, const ExportRequest& request) {
    if (request.scene) {
        const SceneRead read = readSceneFile(*request.scene);
        if (!read.error.isEmpty()) return QStringLiteral("--scene: %1").arg(read.error);
        applyScene(form, read.scene);
        form.showTeachingViews();
    }
    if (request.curve) {
        const QStringList names = curveNames(form);
        const QString name = findCurveName(names, *request.curve);
        if (name.isEmpty() || !form.selectCurveByName(name))
            return QCoreApplication::translate("Orbilux",
                                               "--curve: keine Kurve „%1“ in der Kurvenbibliothek; "
                                               "ähnliche Namen: %2")
                .arg(*request.curve,
                     nearestCurveNames(names, *request.curve).join(QStringLiteral(", ")));
    }

    if (request.polarFormula) {
        form.RadioButton2->setChecked(true);
        form.G3C();
        form.Edit1->setText(request.polarFormula->toUpper());
    } else if (request.xFormula || request.yFormula) {
        if (form.PolarMode) {
            form.RadioButton1->setChecked(true);
            form.G3C();
        }
        if (request.xFormula) form.Edit1->setText(request.xFormula->toUpper());
        if (request.yFormula) form.Edit2->setText(request.yFormula->toUpper());
    }

    // P first: the other fields may use it, as they do in the window.
    if (request.p) {
        const auto p = fieldValue(*request.p);
        if (!p)
            return QCoreApplication::translate("Orbilux", "--p: „%1“ ist kein gültiger Wert")
                .arg(*request.p);
        form.EditP->setText(*request.p);
    }
    FormulaVars.P = readNumberField(*form.EditP);
    const struct {
        const char* option;
        const std::optional<QString>& value;
        QLineEdit* field;
    } fields[] = {{"--from", request.from, form.EditA},
                  {"--to", request.to, form.EditE},
                  {"--centre-x", request.centreX, form.E24},
                  {"--centre-y", request.centreY, form.E23},
                  {"--radius", request.radius, form.E22}};
    for (const auto& entry : fields) {
        if (!entry.value) continue;
        const auto value = fieldValue(*entry.value);
        if (!value)
            return QCoreApplication::translate("Orbilux", "%1: „%2“ ist kein gültiger Wert")
                .arg(QLatin1String(entry.option), *entry.value);
        if (entry.field == form.E22 && *value <= 0)
            return QCoreApplication::translate(
                       "Orbilux", "--radius: der Radius muss größer als 0 sein, nicht „%1“")
                .arg(*entry.value);
        entry.field->setText(*entry.value);
    }
    if (request.zoom) {
        const auto zoom = fieldValue(*request.zoom);
        if (!zoom || *zoom <= 0)
            return QCoreApplication::translate(
                       "Orbilux", "--zoom: erwartet einen Faktor größer als 0, nicht „%1“")
                .arg(*request.zoom);
        form.ZoomFactor = *zoom;
    }
    form.View.presentation = request.presentation;
    form.View.antialias = request.antialias;
    if (request.grid) GridOn = *request.grid;
    if (request.fineGrid) MillimetreGridOn = *request.fineGrid;
    if (request.animate) form.ComboBox1->setCurrentIndex(*request.animate);
    return applyTeachingOptions(form, request);
}

namespace {

// Writes the file the request names; false when it could not be written (nothing is left).
bool writeExport(TForm1& form, const ExportRequest& request, QTextStream& err) {
    const QSize size = request.size;
    if (request.isPdf()) {
        PrintedPage page;
        if (!writePdf(form, request.file, size, request.printSettings(), &page)) return false;
        if (page.clipped)
            err << "orbilux: "
                << QCoreApplication::translate(
                       "Orbilux",
                       "Hinweis: bei %1 cm je Einheit ist das Bild größer als die "
                       "Seite; die Seite zeigt seine Mitte")
                       .arg(QString::fromStdString(formatNumber(request.printSettings().unitCm, 1, 3)))
                << "\n";
        return true;
    }
    if (request.animate) {
        // The frames are the paint box's pictures: the box gets the export's size.
        form.paintbox1->resize(size);
        AnimationFile animation{request.file, *request.frames, request.delayMs.value_or(20)};
        return exportAnimation(form, animation) == ExportOutcome::Written;
    }
    return form.savePicture(request.file, size.width(), size.height());
}

}  // namespace

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.help && parsed.error.isEmpty()) {
        out << commandLineHelp();
        out.flush();
        return 0;
    }
    if (parsed.version && parsed.error.isEmpty()) {
        out << "orbilux " << programVersion() << "\n";
        out.flush();
        return 0;
    }
    const auto fail = [&err](const QString& message) {
        err << "orbilux: " << message << "\n"
            << QCoreApplication::translate("Orbilux", "Hilfe: orbilux --help") << "\n";
        err.flush();
        return 2;
    };
    if (!parsed.error.isEmpty()) return fail(parsed.error);

    TForm1 form;
    TFGraph graph;
    form.useGraph(&graph);
    if (parsed.listCurves) {
        out.setEncoding(QStringConverter::Utf8);
        for (const QString& name : curveNames(form)) out << name << "\n";
        out.flush();
        return 0;
    }
    if (const QString problem = applyExportRequest(form, parsed.request); !problem.isEmpty())
        return fail(problem);
    for (const FieldFeedback& feedback : formFeedback(form))
        err << "orbilux: " << feedback.message << "\n";
    err.flush();
    const ExportRequest& request = parsed.request;
    if (!request.saveScene.isEmpty()) {
        if (const QString fault = writeSceneFile(request.saveScene, gatherScene(form));
            !fault.isEmpty()) {
            err << "orbilux: " << fault << "\n";
            err.flush();
            return 1;
        }
    }
    if (!request.file.isEmpty() && !writeExport(form, request, err)) {
        err << "orbilux: "
            << QCoreApplication::translate("Orbilux", "„%1“ konnte nicht geschrieben werden")
                   .arg(request.file)
            << "\n";
        err.flush();
        return 1;
    }
    err.flush();
    return 0;
}

QString programVersion() { return QStringLiteral(ORBILUX_VERSION); }
