// Reading the command line's options into an ExportRequest, and which go together.
#include "app/command_options.h"

#include <functional>
#include <map>

#include "app/animation_file.h"
#include "app/animation_mode_names.h"
#include "app/number_field.h"
#include "app/print_scale.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "app/value_table.h"

namespace {

// Large enough for a poster, small enough that the picture fits comfortably in memory.
constexpr int MaxPictureSide = 8192;

// Reads the value into the request; the problem with it (German), empty when it is fine.
using Setter = std::function<std::string(ExportRequest&, const std::string&)>;

// Stores the text without a check; the number texts and the curve name are checked when they are
// applied to a scene (applyExportRequest).
Setter text(std::optional<std::string> ExportRequest::*field) {
    return [field](ExportRequest& request, const std::string& value) {
        request.*field = value;
        return std::string();
    };
}

// Takes only the lower-case words "on" and "off"; "ON" or "yes" is refused.
Setter switchValue(std::optional<bool> ExportRequest::*field) {
    return [field](ExportRequest& request, const std::string& value) {
        if (value != "on" && value != "off")
            return fillIn(translate("Orbilux", "erwartet on oder off, nicht „%1“"), {value});
        request.*field = value == "on";
        return std::string();
    };
}

// Splits at the first x or X. Each side must be one to six plain digits before wholeNumberIn
// checks it against 1 and MaxPictureSide, so "800x600" passes and "800x", "x600", "+800x600" and
// "800x600x2" fail.
std::string setSize(ExportRequest& request, const std::string& value) {
    const std::size_t x = value.find_first_of("xX");
    const auto side = [](std::string_view digits) -> std::optional<int> {
        // Up to six digits, no sign: "0100x50" is read as 100 by 50.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return wholeNumberIn(digits, 1, MaxPictureSide);
    };
    const std::optional<int> width =
        x == std::string::npos ? std::nullopt : side(std::string_view(value).substr(0, x));
    const std::optional<int> height =
        x == std::string::npos ? std::nullopt : side(std::string_view(value).substr(x + 1));
    if (!width || !height)
        return fillIn(
            translate("Orbilux", "erwartet BREITExHÖHE mit 1 bis %1 Pixeln je Seite, nicht „%2“"),
            {std::to_string(MaxPictureSide), value});
    // Both sides are written only after both have passed.
    request.width = *width;
    request.height = *height;
    return {};
}

std::string setFile(ExportRequest& request, const std::string& value) {
    // The ending is matched without regard to case and the name is stored as typed. Which options
    // may go with the file is decided later, by combinationProblem.
    for (const char* ending : {".png", ".svg", ".pdf", ".gif"}) {
        if (!endsWithIgnoringCase(value, ending)) continue;
        request.file = value;
        return {};
    }
    return fillIn(
        translate("Orbilux", "die Datei muss auf .png, .svg, .pdf oder .gif enden, nicht „%1“"),
        {value});
}

// The range check belongs to unitCmIsValid, and the message quotes the bounds SmallestUnitCm and
// LargestUnitCm.
std::string setScale(ExportRequest& request, const std::string& value) {
    const auto unit = validNumberText(value);
    if (!unit || !unitCmIsValid(*unit))
        return fillIn(
            translate("Orbilux",
                      "erwartet die Länge einer Einheit in cm, von %1 bis %2, nicht „%3“"),
            {formatNumber(SmallestUnitCm, 1, 1), formatNumber(LargestUnitCm, 1, 1), value});
    request.scaleCm = *unit;
    return {};
}

std::string setSceneFile(ExportRequest& request, const std::string& value) {
    if (!endsWithIgnoringCase(value, ".orbilux"))
        return fillIn(translate("Orbilux", "die Szene muss auf .orbilux enden, nicht „%1“"),
                      {value});
    // A scene to save counts as an output on its own, so no --export is needed with it.
    request.saveScene = value;
    return {};
}

// "--free-point X Y" takes the two arguments that follow (joined by a line break here), or
// "--free-point=X Y" one with both values.
std::string setFreePoint(ExportRequest& request, const std::string& value) {
    std::vector<std::string_view> values;
    // A line break means parseCommandLine joined two arguments: the text before it and the text
    // after it are the two values, and a second line break gives a wrong count. Without a line
    // break the value is split by words(), so "--free-point=1 2" also gives two values.
    if (const std::size_t lineBreak = value.find('\n'); lineBreak != std::string::npos) {
        values = {std::string_view(value).substr(0, lineBreak),
                  std::string_view(value).substr(lineBreak + 1)};
        if (values[1].find('\n') != std::string_view::npos) values.clear();
    } else {
        values = words(value);
    }
    if (values.size() != 2)
        return fillIn(translate("Orbilux", "erwartet zwei Werte X Y, nicht „%1“"), {value});
    // The two texts are kept unchecked here; applyExportRequest reads them as numbers.
    request.freePoint = {std::string(values[0]), std::string(values[1])};
    return {};
}

std::string setTable(ExportRequest& request, const std::string& value) {
    if (!endsWithIgnoringCase(value, ".csv"))
        return fillIn(translate("Orbilux", "die Tabelle muss auf .csv enden, nicht „%1“"), {value});
    // Like --save-scene, a table counts as an output on its own, and --steps is accepted only with
    // it.
    request.table = value;
    return {};
}

// Takes exactly "a4" or "a4-landscape"; the request keeps only whether it is landscape.
std::string setPaper(ExportRequest& request, const std::string& value) {
    if (value != "a4" && value != "a4-landscape")
        return fillIn(translate("Orbilux", "erwartet a4 oder a4-landscape, nicht „%1“"), {value});
    request.landscape = value == "a4-landscape";
    return {};
}

std::string setAnimation(ExportRequest& request, const std::string& value) {
    // The lookup's result is written even when the name is unknown, which leaves animate empty
    // before the problem is returned.
    request.animate = animationChoiceNamed(value);
    if (!request.animate)
        return fillIn(translate("Orbilux", "erwartet %1, nicht „%2“"),
                      {animationModeNameList(), value});
    return {};
}

// The bounds are captured by value. Unlike setSize, this setter trims the value first, so " 12 "
// is read as 12.
Setter wholeNumber(std::optional<int> ExportRequest::*field, int lowest, int highest) {
    return [=](ExportRequest& request, const std::string& value) {
        const std::optional<int> number = wholeNumberIn(trimmed(value), lowest, highest);
        if (!number)
            return fillIn(
                translate("Orbilux", "erwartet eine ganze Zahl von %1 bis %2, nicht „%3“"),
                {std::to_string(lowest), std::to_string(highest), value});
        request.*field = *number;
        return std::string();
    };
}

// Maps each option name to its setter; names are looked up exactly, so an option must be written
// in full. The table is built once, on first use.
const std::map<std::string, Setter, std::less<>>& options() {
    static const std::map<std::string, Setter, std::less<>> table{
        {"--export", setFile},
        {"--scene", text(&ExportRequest::scene)},
        {"--save-scene", setSceneFile},
        {"--curve", text(&ExportRequest::curve)},
        {"--x-formula", text(&ExportRequest::xFormula)},
        {"--y-formula", text(&ExportRequest::yFormula)},
        {"--polar-formula", text(&ExportRequest::polarFormula)},
        {"--p", text(&ExportRequest::p)},
        {"--from", text(&ExportRequest::from)},
        {"--to", text(&ExportRequest::to)},
        {"--centre-x", text(&ExportRequest::centreX)},
        {"--centre-y", text(&ExportRequest::centreY)},
        {"--radius", text(&ExportRequest::radius)},
        {"--zoom", text(&ExportRequest::zoom)},
        {"--size", setSize},
        {"--grid", switchValue(&ExportRequest::grid)},
        {"--fine-grid", switchValue(&ExportRequest::fineGrid)},
        {"--point", text(&ExportRequest::point)},
        {"--free-point", setFreePoint},
        {"--inverted-grid", switchValue(&ExportRequest::invertedGrid)},
        {"--morph", text(&ExportRequest::morph)},
        {"--angles", switchValue(&ExportRequest::angles)},
        {"--table", setTable},
        {"--steps", wholeNumber(&ExportRequest::steps, SmallestTableSteps, LargestTableSteps)},
        {"--plane", text(&ExportRequest::plane)},
        {"--plane-image", switchValue(&ExportRequest::planeImage)},
        {"--fine-image", switchValue(&ExportRequest::fineImage)},
        {"--scale-cm", setScale},
        {"--paper", setPaper},
        {"--animate", setAnimation},
        {"--frames", wholeNumber(&ExportRequest::frames, 1, MaxAnimationFrames)},
        {"--delay",
         wholeNumber(&ExportRequest::delayMs, SmallestFrameDelayMs, LargestFrameDelayMs)},
    };
    return table;
}

// Switches that take no value: naming one turns it on.
const std::map<std::string, bool ExportRequest::*, std::less<>>& flags() {
    // Looked up exactly, so "--bw=on" is not a flag; its name "--bw" is not among the options
    // either, and it is reported as unknown.
    static const std::map<std::string, bool ExportRequest::*, std::less<>> table{
        {"--presentation", &ExportRequest::presentation},
        {"--antialias", &ExportRequest::antialias},
        {"--bw", &ExportRequest::blackAndWhite},
    };
    return table;
}

// Which options go with which kind of file: an empty text when the combination is fine.
std::string combinationProblem(const ExportRequest& request) {
    // The checks run in this order and only the first failing one is reported; with no output
    // named, that is the only message.
    if (request.file.empty() && request.saveScene.empty() && request.table.empty())
        return translate("Orbilux",
                         "--export DATEI fehlt (die Optionen gelten nur für den Export, "
                         "--save-scene oder --table)");
    if (request.steps && request.table.empty())
        return translate("Orbilux", "--steps gilt nur mit --table");
    if (request.polarFormula && (request.xFormula || request.yFormula))
        return translate(
            "Orbilux",
            "--polar-formula lässt sich nicht mit --x-formula oder --y-formula verbinden");
    // isPdf reads only file, so a PDF-only option given with --save-scene or --table alone is
    // refused too.
    if (!request.isPdf() && (request.scaleCm || request.landscape || request.blackAndWhite))
        return translate("Orbilux", "--scale-cm, --paper und --bw gelten nur für eine PDF-Datei");
    const bool gif = endsWithIgnoringCase(request.file, ".gif");
    // Any '%' marks a series here; whether the series name is proper is checked by
    // animationFileProblem, which is reached only with --animate.
    const bool series = request.file.find('%') != std::string::npos;
    // Without --animate, a .gif name or a name with '%' is refused, and so are --frames and
    // --delay on their own.
    if (!request.animate) {
        if (request.frames || request.delayMs)
            return translate("Orbilux", "--frames und --delay gelten nur mit --animate");
        if (gif || series)
            return fillIn(
                translate("Orbilux",
                          "„%1“ ist eine Animation: --animate MODUS und --frames N fehlen"),
                {request.file});
        return {};
    }
    // With --animate the file must be a .gif or a PNG series. An empty file name, as with
    // --animate and only --save-scene, fails here too.
    if (const std::string problem = animationFileProblem(request.file); !problem.empty())
        return "--export: " + problem;
    if (!request.frames) return translate("Orbilux", "--animate braucht --frames N");
    // A PNG series takes --frames but not --delay.
    if (request.delayMs && !gif) return translate("Orbilux", "--delay gilt nur für eine GIF-Datei");
    return {};
}

}  // namespace

// Matched without regard to case, so "plot.PDF" counts as a PDF.
bool ExportRequest::isPdf() const { return endsWithIgnoringCase(file, ".pdf"); }

// Reads the arguments left to right. --help, --version and --list-curves only set their marks, and
// parsing goes on; a flag turns its bool on. An option takes its value after '=' or from the next
// argument, and --free-point takes the next two. The first unknown option, missing value or
// refused value stops the loop, sets parsed.error and leaves the rest unread.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            continue;
        }
        if (argument == "--version") {
            parsed.version = true;
            continue;
        }
        if (argument == "--list-curves") {
            parsed.listCurves = true;
            continue;
        }
        if (const auto flag = flags().find(argument); flag != flags().end()) {
            // A flag named twice stays true, and a flag cannot be turned off once named.
            parsed.request.*(flag->second) = true;
            continue;
        }
        // Split at the first '=', so "--x-formula=X=T" gives the name "--x-formula" and the value
        // "X=T".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto option = options().find(name);
        // Anything not in the table, such as a bare value or a one-dash name, is reported with the
        // whole argument as written.
        if (!argument.starts_with("--") || option == options().end()) {
            parsed.error = fillIn(translate("Orbilux", "unbekannte Option „%1“"), {argument});
            return parsed;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (name == "--free-point" && i + 2 < arguments.size()) {
            value = arguments[i + 1] + '\n' + arguments[i + 2];
            i += 2;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parsed.error = fillIn(translate("Orbilux", "%1 braucht einen Wert"), {name});
            return parsed;
        }
        // The setter's message is prefixed with the option's name, so the user sees which option
        // was refused.
        if (const std::string problem = option->second(parsed.request, value); !problem.empty()) {
            parsed.error = name + ": " + problem;
            return parsed;
        }
    }
    // Help, the version and the curve list skip the combination check, so "--help" alone is not
    // reported as missing --export.
    if (parsed.help || parsed.version || parsed.listCurves) return parsed;
    parsed.error = combinationProblem(parsed.request);
    return parsed;
}
