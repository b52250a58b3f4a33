// The page's way into the core: one PageSession, its calls bound for JavaScript (embind).
// The page calls these and copies the picture's pixels out of the module's memory.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/animation_control.h"
#include "app/value_table.h"

#include "web/browser_text_painter.h"
#include "web/page_session.h"

namespace {

// A function-local static, made on the first call and kept for the module's life; the session
// holds a pointer to it.
BrowserTextPainter& textPainter() {
    static BrowserTextPainter painter;
    return painter;
}

// Null until page() first runs; any binding that goes through page() can be the one that creates
// it.
std::unique_ptr<PageSession> session;

// Decoded RGBA pixels, held between planePictureBuffer and loadPlanePicture or
// restorePlanePicture; both of those free the memory afterwards.
std::vector<std::uint8_t>& pictureBuffer() {
    static std::vector<std::uint8_t> buffer;
    return buffer;
}

// A picture file's encoded bytes, held between planePictureFileBuffer and loadPlanePicture.
std::string& pictureFile() {
    static std::string bytes;
    return bytes;
}

PageSession& page() {
    // Made lazily with the shared text painter; the constructor already draws the first picture.
    if (!session) session = std::make_unique<PageSession>(&textPainter());
    return *session;
}

}  // namespace

// Each binding is a captureless lambda turned into a plain function pointer by unary plus, the
// form emscripten::function takes.
EMSCRIPTEN_BINDINGS(orbilux_page) {
    using emscripten::function;
    // Only forces the session into existence.
    function("start", +[] { page(); });
    // The address of the session's pixels as an integer the page can use as an offset into the
    // module's heap.
    function("pixels", +[] { return reinterpret_cast<std::uintptr_t>(page().pixels()); });
    function("width", +[] { return page().width(); });
    function("height", +[] { return page().height(); });
    // The session ignores non-positive sizes and otherwise builds a new canvas.
    function("setSize", +[](int w, int h) { page().setSize(w, h); });
    function("draw", +[] { page().draw(); });
    function("textBoxes", +[] { return page().textBoxes(); });
    // Returns the text as the session keeps it, for the page to show back in the field.
    function("setField", +[](std::string name, std::string text) { return page().setField(name, text); });
    function("setPolar", +[](bool polar) { page().setPolar(polar); });
    function("setAnimationChoice", +[](int choice) { page().setAnimationChoice(choice); });
    function("pointerDown", +[](int x, int y) { page().pointerDown(x, y); });
    function("pointerMove", +[](int x, int y) { page().pointerMove(x, y); });
    function("pointerUp", +[] { page().pointerUp(); });
    // Whether a drag starting at this pixel would take hold of the centre or of point A.
    function("grips", +[](int x, int y) { return page().grips(x, y); });
    function("wheel", +[](int notches, int x, int y, double milliseconds) {
        page().wheel(notches, x, y, milliseconds);
    });
    function("pinch", +[](double ratio, int x, int y) { page().pinch(ratio, x, y); });
    function("zoomIn", +[] { page().zoomIn(); });
    function("zoomOut", +[] { page().zoomOut(); });
    function("zoomReset", +[] { page().zoomReset(); });
    // True when the key had an action in the picture.
    function("key", +[](std::string key, bool shift) { return page().key(key, shift); });
    function("toggleAnimation", +[] { page().toggleAnimation(); });
    function("animating", +[] { return page().animating(); });
    function("tick", +[] { page().tick(); });
    function("setGrid", +[](bool on) { page().setGrid(on); });
    function("setFineGrid", +[](bool on) { page().setFineGrid(on); });
    function("setPresentation", +[](bool on) { page().setPresentation(on); });
    function("setSmooth", +[](bool on) { page().setSmooth(on); });
    function("setView", +[](std::string name, bool on) { page().setView(name, on); });
    function("setPointStep", +[](int step) { page().setPointStep(step); });
    function("setTransitionStep", +[](int step) { page().setTransitionStep(step); });
    function("setFineImage", +[](bool on) { page().setFineImage(on); });
    function("setPlanePicture", +[](std::string name) { page().setPlanePicture(name); });
    function("setPlaneImage", +[](bool on) { page().setPlaneImage(on); });
    // File sizes come in as doubles; PageSession turns negative, NaN or huge ones into one
    // over-large size.
    function("planePictureFileProblem", +[](double bytes) {
        return PageSession::planePictureFileProblem(bytes);
    });
    function("sceneFileProblem", +[](double bytes) { return PageSession::sceneFileProblem(bytes); });
    function("ownCurvesFileProblem", +[](double bytes) {
        return PageSession::ownCurvesFileProblem(bytes);
    });
    function("planePictureSizeProblem", +[](int width, int height) {
        return PageSession::planePictureSizeProblem(width, height);
    });
    // A picture file's bytes and its decoded pixels: the page copies each in one go
    // (HEAPU8.set) into a buffer of the module's memory, whose place these give, then hands
    // them over; a photo's tens of megabytes are never copied byte by byte.
    function("planePictureFileBuffer", +[](int bytes) {
        std::string& file = pictureFile();
        // A negative size gives 0. The string is zero-filled to that size and its data address
        // returned. A later call replaces the earlier buffer, and with it the address.
        file.assign(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
        return reinterpret_cast<std::uintptr_t>(file.data());
    });
    function("planePictureBuffer", +[](int bytes) {
        // The same for the decoded pixels: zero-filled, negative sizes taken as 0, address
        // returned.
        pictureBuffer().assign(static_cast<std::size_t>(std::max(bytes, 0)), 0);
        return reinterpret_cast<std::uintptr_t>(pictureBuffer().data());
    });
    function("loadPlanePicture", +[](int width, int height) {
        // The file's bytes move into a shared string that the picture keeps as its encoded form.
        std::string message = page().loadPlanePicture(
            width, height, pictureBuffer(),
            std::make_shared<const std::string>(std::move(pictureFile())));
        // Swapping with empty containers frees the buffers' memory, which clear() would keep,
        // whatever the session answered.
        std::vector<std::uint8_t>().swap(pictureBuffer());
        std::string().swap(pictureFile());
        return message;
    });
    // The bytes of a scene's picture still to be decoded, as a view the page copies at once.
    function("pendingPlanePicture", +[] {
        const std::string& bytes = page().pendingPlanePicture();
        // The view points into the pending scene's string, or into an empty one when nothing is
        // pending, and lasts only while that scene waits.
        return emscripten::val(emscripten::typed_memory_view(
            bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    });
    function("restorePlanePicture", +[](int width, int height) {
        // Only pixels are handed over here: the encoded bytes came with the scene file.
        std::string message = page().restorePlanePicture(width, height, pictureBuffer());
        std::vector<std::uint8_t>().swap(pictureBuffer());
        return message;
    });
    function("unreadablePicture", +[](std::string name) { return PageSession::unreadablePicture(name); });
    function("pictureNotLoaded", +[](std::string name) { return PageSession::pictureNotLoaded(name); });
    function("placePlanePicture", +[](std::string text) { return page().placePlanePicture(text); });
    // Returns the table's revision; a new number means the rows have to be fetched again.
    function("followValueTable", +[](int steps) { return page().followValueTable(steps); });
    function("readTableSteps", +[](std::string typed) { return PageSession::readTableSteps(typed); });
    function("valueTableRows", +[](int first, int count) { return page().valueTableRows(first, count); });
    function("valueTableText", +[] { return page().valueTableText(); });
    // The CSV's bytes as they are: a string would come to the page through the browser's UTF-8
    // decoder, which drops the byte order mark spreadsheets need. The view is copied by the page
    // before the module runs again.
    function("valueTableCsv", +[] {
        // Static, so that the bytes outlive the call that returns a view of them; the next call
        // overwrites them.
        static std::string bytes;
        bytes = page().valueTableCsv();
        return emscripten::val(emscripten::typed_memory_view(
            bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    });
    function("defaultTableSteps", +[] { return DefaultTableSteps; });
    function("undo", +[] { page().undo(); });
    function("redo", +[] { page().redo(); });
    function("setLanguage", +[](std::string code) { page().setLanguage(code); });
    function("text", +[](std::string context, std::string german) {
        return PageSession::text(context, german);
    });
    function("functionReference", +[](std::string search) {
        return PageSession::functionReference(search);
    });
    function("setListSearch", +[](std::string search) { page().setListSearch(search); });
    function("curveList", +[] { return page().curveList(); });
    function("chooseEntry", +[](int index) { return page().chooseEntry(index); });
    function("listKey", +[](bool inList, std::string key) { return page().listKey(inList, key); });
    function("enterList", +[] { page().enterList(); });
    function("sceneJson", +[] { return page().sceneJson(); });
    function("openScene", +[](std::string bytes) { return page().openScene(bytes); });
    function("ownCurvesJson", +[] { return page().ownCurvesJson(); });
    function("loadOwnCurves", +[](std::string bytes) { return page().loadOwnCurves(bytes); });
    function("importOwnCurves", +[](std::string bytes) { return page().importOwnCurves(bytes); });
    function("suggestedOwnCurveName", +[] { return page().suggestedOwnCurveName(); });
    function("saveOwnCurve", +[](std::string name) { return page().saveOwnCurve(name); });
    function("state", +[] { return page().state(); });
    // What the feedback line showed before: "" with hadLine false when there was no line.
    function("feedbackAtOnce", +[](bool hadLine, std::string before) {
        // With hadLine false the text in before is ignored, so "" then means no line at all rather
        // than an empty one.
        return page().feedbackAtOnce(hadLine ? std::optional<std::string>(before) : std::nullopt);
    });
    // Gives the page the core's animation tick length in milliseconds.
    function("tickMilliseconds", +[] { return AnimationTickMilliseconds; });
}
