// Random field contents through the drawing request (with its formula feedback), the
// animation, the mouse handlers, the picture's keys and panning, and the library's search.
// Input: one byte of switches, then the nine field texts separated by newlines
// (X formula, Y formula, P, von, bis, centre x, centre y, radius, library search), in code
// page 1252; then, for the teaching views, a line whose first byte switches them and picks
// their animation, and the texts of K, of the free point's x and y and of s (read as a number
// field reads).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fktint/interpreter_state.h"
#include "app/animation_choice.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/window/increment_spin_edit.h"
#include "app/number_field.h"
#include "app/teaching_job.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "ugraph/engine_state.h"
#include "ugraph/grid_switches.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

#include "fuzz_window.h"

namespace {

TForm1* form = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TForm1& window = makeFuzzWindow(argc, argv);
    // A small drawing area keeps each run short; the mappings are the same at any size.
    window.paintbox1->resize(196, 170);
    form = &window;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    resetInterpreterState();
    resetPlotEngineState();
    const std::uint8_t switches = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    QLineEdit* const fields[] = {form->Edit1, form->Edit2, form->EditP,
                                 form->EditA, form->EditE, form->E24,
                                 form->E23,   form->E22,   form->LibrarySearch};
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    for (QLineEdit* field : fields) field->setText(fromCp1252(nextLine()));
    const std::string_view viewLine = nextLine();
    const std::uint8_t viewSwitches = viewLine.empty() ? 0 : std::uint8_t(viewLine[0]);
    TeachingViews views;
    views.pointPair = viewSwitches & 1;
    views.freePoint = viewSwitches & 2;
    views.gridImage = viewSwitches & 4;
    views.slowMotion = viewSwitches & 8;
    views.parameter = fromCp1252(nextLine()).toStdString();
    views.freeX = readNumberText(fromCp1252(nextLine()).toStdString());
    views.freeY = readNumberText(fromCp1252(nextLine()).toStdString());
    // Any number, also outside 0 to 1: the window's sliders cannot, a restored scene might.
    views.transition = readNumberText(fromCp1252(nextLine()).toStdString());
    form->Views = views;
    (switches & 1 ? form->RadioButton2 : form->RadioButton1)->setChecked(true);
    form->PolarMode = switches & 1;
    GridOn = switches & 2;
    MillimetreGridOn = switches & 4;
    form->ZoomFactor = 1;
    for (int clicks = (switches >> 3) & 3; clicks > 0; --clicks) form->S3Click();
    form->ComboBox1->setCurrentIndex(viewSwitches & 16 ? AnimatePoint + ((viewSwitches >> 5) & 1)
                                                       : (switches >> 5) & 3);
    form->Rx12->setValue(switches & 0x80 ? -0.5 : 0.37);

    form->PB5P();
    form->Timer1Timer();
    // A press on the centre as the fields now hold it, a drag step, the release.
    form->PB5D(98, 85);
    form->PB5M(120, 60);
    form->PB5U();
    // The same on A, where the last drawing put it, and a second tick.
    const Scene scene = gatherScene(*form);
    CurveCommandItems range{};
    range.start = readNumberText(scene.from);
    range.end = readNumberText(scene.to);
    const LocatedPoint a = locatePointA(teachingJob(scene, range).point);
    // A far-off A maps to the ends of int; a real pointer stays within reach of the widget.
    const auto reachable = [](int pixel) { return std::clamp(pixel, -100000, 100000); };
    const int ax = reachable(toPixelX(a.at.x)), ay = reachable(toPixelY(a.at.y));
    form->PB5D(ax, ay);
    form->PB5M(ax + 17, ay - 9);
    form->PB5U();
    form->Timer1Timer();
    // The view's own ways: a key on the picture, a pan, a wheel notch about a point.
    form->pictureKey(switches & 0x40 ? Qt::Key_Left : Qt::Key_Down, Qt::ShiftModifier);
    form->panBy(static_cast<int>(switches) - 128, 7);
    form->zoomAt(switches & 0x10 ? 1 : -1, QPoint(switches % 196, 33), 0);
    form->View = ViewSettings{};
    form->ZoomFactor = 1;
    return 0;
}
