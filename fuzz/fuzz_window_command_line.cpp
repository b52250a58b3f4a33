// Random command lines through the option parser and into a scene, random curve names through
// the forgiving name search, random file names through the animation's naming; nothing is
// written. Input: the arguments separated by newlines, in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/animation_file.h"
#include "app/command_options.h"
#include "app/curve_library.h"
#include "app/curve_name_search.h"
#include "app/scene.h"
#include "fktint/interpreter_state.h"
#include "ugraph/engine_state.h"

namespace {

std::vector<std::string> names;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    names = libraryCurveNames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // the name search compares with 203 names: keep runs short
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\n', start);
        arguments.emplace_back(input.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    Scene scene;
    if (parsed.error.empty()) applyExportRequest(scene, parsed.request);
    for (const std::string& argument : arguments) {
        findCurveName(names, argument);
        nearestCurveNames(names, argument.substr(0, 64));
        if (animationFileProblem(argument).empty() && isPngSeriesName(argument))
            pngSeriesFrameName(argument, 10000);
    }
    resetInterpreterState();
    resetPlotEngineState();
    return 0;
}
