// The drawing request: the fields become a plot job, the engine draws it off-screen, and the
// paint box shows the result in one step.
#include <QImage>

#include "desktop/window/paint_box.h"
#include "app/draw_scene.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "desktop/window/redraw_log.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "ugraph/viewport.h"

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
    QImage bitmap = whiteBitmap(width, height);
    {
        QPainterCanvas canvas(bitmap, smoothLines(View));
        PaintBox5Paintx(canvas, width, height);
    }
    paintbox1->present(std::move(bitmap));
    Document->settle();
    showTeachingViews();
    showFormulaFeedback();
}

void TForm1::PaintBox5Paintx(Canvas& canvas, int width, int height) {
    drawScene(gatherScene(*this), canvas, width, height, graph_);
}

QImage TForm1::picture() const { return paintbox1->picture(); }

QImage TForm1::renderPicture(int width, int height) {
    QImage bitmap = whiteBitmap(width, height);
    // The mouse and the animation map through the picture on the screen: keep its mapping.
    const ScopedViewport screenMapping;
    {
        QPainterCanvas canvas(bitmap, smoothLines(View));
        PaintBox5Paintx(canvas, width, height);
    }
    return bitmap;
}
