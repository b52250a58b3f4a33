// Random use of the browser page's session: every field the page lets a user type into, then a
// run of actions (pointer, wheel, pinch, keys, switches, teaching views and sliders, animation
// ticks, undo and redo, the curve list and its keys, scene and own-curve files, the fine image
// curve, the plane with a picture made of the scene text's bytes and its place, the table of
// values).
// Input: one line each for the fields x, y, p, from, to, cx, cy, r, k, delta, the list's search
// and a scene file's text (UTF-8, "\n" inside it written as "\v"); every byte after that is one
// action, up to MaxActions (each redraws: a long input would time out without finding more).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "fktint/interpreter_state.h"
#include "ugraph/engine_state.h"
#include "web/page_session.h"
#include "web/text_painter.h"

namespace {

// Texts as boxes of a fixed size: the session's rules do not depend on the font.
class BoxTexts final : public TextPainter {
public:
    int advance(const CanvasFont&, int pixelSize, std::string_view text) override {
        return static_cast<int>(text.size()) * (pixelSize / 2 + 1);
    }
    int lineHeight(const CanvasFont&, int pixelSize) override { return pixelSize + 3; }
    const TextBitmap& render(const CanvasFont& font, int pixelSize,
                             std::string_view text) override {
        bitmap_.width = advance(font, pixelSize, text);
        bitmap_.height = lineHeight(font, pixelSize);
        bitmap_.rgba.assign(static_cast<std::size_t>(bitmap_.width) * bitmap_.height * 4, 200);
        return bitmap_;
    }

private:
    TextBitmap bitmap_;
};

// The whole-plane views: `which` picks the action, `byte` its value; the scene file's text
// serves as a picture's bytes, as its place and as a typed N.
void planeOrTable(PageSession& page, int which, std::uint8_t byte, const std::string& text) {
    static const char* const Pictures[] = {"none", "checkerboard", "polar", "file", "Schachbrett"};
    switch (which % 8) {
        case 0: page.draw(); break;
        case 1: page.setFineImage(byte & 64); break;
        case 2: page.setPlanePicture(Pictures[byte % std::size(Pictures)]); break;
        case 3: page.setPlaneImage(byte & 64); break;
        case 4: page.placePlanePicture(text); break;
        case 5: {
            const int width = byte % 8;
            const int height = width == 0 ? 0 : static_cast<int>(text.size() / 4) / width;
            const std::span pixels(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            page.loadPlanePicture(width, height, pixels, std::make_shared<const std::string>(text));
            // A scene whose picture waits is restored from the same bytes.
            page.restorePlanePicture(width, height, pixels);
            break;
        }
        case 6:
            page.followValueTable(byte * 4 - 100);
            page.valueTableRows(byte - 50, byte);
            break;
        case 7:
            PageSession::readTableSteps(text);
            page.valueTableText();
            page.valueTableCsv();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetInterpreterState();
    resetPlotEngineState();
    static BoxTexts texts;
    PageSession page(&texts);
    // A small picture keeps each run short; the rules are the same at any size.
    page.setSize(196, 170);

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string line(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    for (const char* field : {"x", "y", "p", "from", "to", "cx", "cy", "r", "k", "delta"}) {
        page.setField(field, nextLine());
    }
    page.setListSearch(nextLine());
    std::string sceneText = nextLine();
    for (char& c : sceneText) {
        if (c == '\v') c = '\n';
    }
    page.draw();

    static const char* const Keys[] = {" ", "+", "-", "0", "ArrowLeft", "ArrowRight", "ArrowUp",
                                       "ArrowDown", "PageDown", "PageUp", "Home", "End", "Enter",
                                       "Tab", "x"};
    static const char* const Views[] = {"pointPair", "freePoint", "gridImage", "slowMotion", "angles"};
    constexpr std::size_t MaxActions = 96;
    for (std::size_t i = 0; i < std::min(rest.size(), MaxActions); ++i) {
        const auto byte = static_cast<std::uint8_t>(rest[i]);
        const int x = (byte * 7) % 230 - 17, y = (byte * 13) % 200 - 15;
        const std::string key = Keys[byte % std::size(Keys)];
        switch (byte % 24) {
            case 0: page.pointerDown(x, y); break;
            case 1: page.pointerMove(x, y); break;
            case 2: page.pointerUp(); break;
            // A notch a tenth of a second after the action before: close ones are one burst.
            case 3: page.wheel(byte % 2 ? 1 : -1, x, y, 100.0 * static_cast<double>(i)); break;
            case 4: page.pinch(0.5 + byte / 128.0, x, y); break;
            case 5: page.key(key, byte & 32); break;
            case 6: page.toggleAnimation(); break;
            case 7: page.tick(); break;
            case 8: page.setView(Views[byte / 24 % std::size(Views)], byte & 64); break;
            case 9: page.setPointStep(byte * 5 - 300); break;
            case 10: page.setTransitionStep(byte * 3 - 100); break;
            case 11: page.undo(); break;
            case 12: page.redo(); break;
            case 13: page.setPolar(byte & 32); break;
            case 14: page.setAnimationChoice(byte / 24 % 6 - 1); break;
            case 15: page.chooseEntry(byte * 3 - 40); break;
            case 16: page.listKey(byte & 32, key); break;
            case 17: page.zoomIn(); page.zoomOut(); page.zoomReset(); break;
            case 18: page.setGrid(byte & 32); page.setFineGrid(byte & 64); break;
            case 19: page.setPresentation(byte & 32); page.setSmooth(byte & 64); break;
            case 20: page.openScene(sceneText); break;
            case 21: page.importOwnCurves(sceneText); page.saveOwnCurve(sceneText); break;
            case 22: page.setLanguage(byte & 32 ? "en" : "de"); break;
            case 23: planeOrTable(page, byte / 24, byte, sceneText); break;
        }
    }
    // What the page reads back after every action must still be there.
    page.state();
    page.curveList();
    page.sceneJson();
    return 0;
}
