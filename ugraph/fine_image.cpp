#include "ugraph/fine_image.h"

#include <algorithm>
#include <cstdlib>

#include "fktint/interpreter_state.h"
#include "ugraph/parameter_walk.h"
#include "ugraph/viewport.h"

namespace {

// One point of the image with what decides how it is drawn.
struct FineSample {
    double t = 0;        // K, or the place along a chord (0 to 1)
    WorldPoint curve;    // the curve's point
    double px = 0, py = 0;  // the image point in pixels, not rounded
    unsigned char status = StatusFine;
    bool drawable = false;  // finite, status 0 or 1, and not M itself
};

class FineImageTracer {
public:
    FineImageTracer(Canvas& canvas, const InversionCircle& circle, WorldPoint centreImage,
                    const CurveSampler& curveAt)
        : canvas_(canvas), circle_(circle), centreImage_(centreImage), curveAt_(curveAt) {}

    FineSample sampleAt(double t) {
        const WorldPoint curve = curveAt_(t);
        return imageOf(t, curve, EvalStatus);
    }

    // Puts the pen at the first point of the pass.
    void start(const FineSample& first) {
        startCurve(canvas_, first.px, first.py);
        penDrawable_ = first.drawable;
    }

    // Everything after a up to and including b.
    void segment(const FineSample& a, const FineSample& b, int depth) {
        if (wantsFiner(a, b)) {
            const double middle = a.t + (b.t - a.t) / 2;
            if (depth < FineImageDepth && spent_ < FineImageBudget && middle != a.t &&
                middle != b.t) {
                ++spent_;
                const FineSample m = sampleAt(middle);
                segment(a, m, depth + 1);
                segment(m, b, depth + 1);
                return;
            }
            if (spent_ < FineImageBudget) {
                chord(a, b);
                return;
            }
        }
        emit(b, false);
    }

    void emit(const FineSample& b, bool lift) {
        EvalStatus = b.status;
        const bool isolated = b.drawable && !penDrawable_;
        if ((lift || isolated) && isFiniteValue(b.px) && isFiniteValue(b.py)) {
            canvas_.moveTo(roundToInt(b.px), roundToInt(b.py));
        } else {
            plotCurvePoint(canvas_, b.px, b.py);
        }
        penDrawable_ = b.drawable;
    }

    int spent() const { return spent_; }

private:
    // The status is the curve's; the inversion sets 1 for M itself.
    FineSample imageOf(double t, WorldPoint curve, unsigned char status) {
        EvalStatus = status;
        FineSample s;
        s.t = t;
        s.curve = curve;
        const bool atCentre = curve.x == circle_.centreX && curve.y == circle_.centreY;
        const WorldPoint image = invertAtCircle(curve.x, curve.y, circle_, centreImage_);
        s.px = toPixelXReal(image.x);
        s.py = toPixelYReal(image.y);
        s.status = EvalStatus;
        s.drawable = !atCentre && s.status <= StatusSyntaxError && isFiniteValue(s.px) &&
                     isFiniteValue(s.py);
        return s;
    }

    // Two drawn neighbours more than two pixels apart, as drawn (rounded), on a segment whose
    // box meets the picture.
    static bool wantsFiner(const FineSample& a, const FineSample& b) {
        if (!a.drawable || !b.drawable) return false;
        const long long dx = static_cast<long long>(roundToInt(a.px)) - roundToInt(b.px);
        const long long dy = static_cast<long long>(roundToInt(a.py)) - roundToInt(b.py);
        // Rounded pixels reach the ends of int: the square is taken only where it is small.
        if (std::llabs(dx) <= 2 && std::llabs(dy) <= 2 && dx * dx + dy * dy <= 4) return false;
        return std::max(a.px, b.px) >= 0 && std::min(a.px, b.px) <= Viewport.pixelWidth &&
               std::max(a.py, b.py) >= 0 && std::min(a.py, b.py) <= Viewport.pixelHeight;
    }

    // The image of the straight chord from a's curve point to b's, then b.
    void chord(const FineSample& a, const FineSample& b) {
        FineSample from = a, to = b;
        from.t = 0;
        to.t = 1;
        chordSegment(from, to, 0, a.curve, b.curve);
    }

    void chordSegment(const FineSample& a, const FineSample& b, int depth, WorldPoint start,
                      WorldPoint end) {
        if (wantsFiner(a, b)) {
            const double middle = a.t + (b.t - a.t) / 2;
            if (depth < FineChordDepth && middle != a.t && middle != b.t) {
                const WorldPoint p{start.x + middle * (end.x - start.x),
                                   start.y + middle * (end.y - start.y)};
                const FineSample m = imageOf(middle, p, b.status);
                chordSegment(a, m, depth + 1, start, end);
                chordSegment(m, b, depth + 1, start, end);
                return;
            }
            // Even the chord's halves stay apart: it runs through M, the image to infinity.
            emit(b, true);
            return;
        }
        emit(b, false);
    }

    Canvas& canvas_;
    const InversionCircle& circle_;
    WorldPoint centreImage_;
    const CurveSampler& curveAt_;
    bool penDrawable_ = false;
    int spent_ = 0;
};

}  // namespace

int fineImagePass(Canvas& canvas, const CurveContext& context, const InversionCircle& circle,
                  WorldPoint centreImage, bool skipLeadingRejected, const CurveSampler& curveAt) {
    ParameterWalk walk(context.start, context.end, context.step);
    if (!walk.valid()) return 0;
    FineImageTracer tracer(canvas, circle, centreImage, curveAt);
    if (skipLeadingRejected) {
        walk.stepBack();
        do {
            walk.advance();
            curveAt(walk.value());
        } while (pointRejected() && walk.more());
    }
    FineSample previous = tracer.sampleAt(walk.value());
    tracer.start(previous);
    tracer.emit(previous, false);
    walk.advance();
    while (walk.more()) {
        const FineSample next = tracer.sampleAt(walk.value());
        tracer.segment(previous, next, 0);
        previous = next;
        walk.advance();
    }
    return tracer.spent();
}
