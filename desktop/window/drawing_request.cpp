// The drawing request: the window's scene is drawn off-screen (app/draw_scene.h), and the paint
// box shows the result in one step.
#include <QAction>
#include <QImage>
#include <QToolButton>
#include <tuple>

#include "app/draw_scene.h"
#include "app/picture_description.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "desktop/export/picture_export.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/redraw_log.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "desktop/window/value_table_pane.h"
#include "ugraph/grid_switches.h"

namespace {

QImage whiteBitmap(int width, int height) {
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

}  // namespace

void TForm1::PB5P() {
    const RedrawLog timing;
    const int width = paintbox1->width();
    const int height = paintbox1->height();
    // An empty area has no mapping; nothing is drawn and the last mapping stays.
    if (width <= 0 || height <= 0) return;
    // Read once: the picture, its description and the list's highlight speak of the same scene.
    const Scene scene = gatherScene(*this);
    QImage bitmap = whiteBitmap(width, height);
    {
        QPainterCanvas canvas(bitmap, smoothLines(View));
        PaintBox5Paintx(canvas, scene, width, height);
    }
    paintbox1->present(std::move(bitmap));
    // What was drawn, in words; Qt tells a listening screen reader when it changes.
    if (const QString description = QString::fromStdString(describePicture(scene));
        paintbox1->accessibleDescription() != description)
        paintbox1->setAccessibleDescription(description);
    // The grid switches show the grids just drawn, however they were switched (a button, the
    // menu, an undo step, an opened scene).
    for (auto [button, entry, on] : {std::tuple{S1, ActionFineGrid, MillimetreGridOn},
                                     std::tuple{S2, ActionGrid, GridOn}}) {
        button->setChecked(on);
        entry->setChecked(on);
    }
    Document->settle();
    showTeachingViews();
    showPlaneMenu();
    showFormulaFeedback();
    highlightShownCurve(scene);
    if (TablePane != nullptr && TablePane->isVisible()) TablePane->showScene(scene);
}

void TForm1::PaintBox5Paintx(Canvas& canvas, const Scene& scene, int width, int height) {
    drawScene(scene, canvas, width, height, graph_);
}

QImage TForm1::picture() const { return paintbox1->picture(); }

QImage TForm1::renderPicture(int width, int height) {
    return ::renderPicture(gatherScene(*this), graph_, width, height);
}
