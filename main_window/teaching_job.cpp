// The teaching views' part of the drawing request.
#include "main_window/teaching_job.h"

#include <algorithm>

#include "main_window/number_field.h"
#include "main_window/tform1.h"
#include "ugraph/grid_image.h"
#include "ugraph/plot_job.h"

void TeachingJob::addUnderCurves() const {
    if (gridImage) addGridImageCommand(circle);
    if (pointPair) addPointPairCommand(PointPairLayer::Ray, point, circle);
}

void TeachingJob::addOverCurves() const {
    if (slowMotion) addTransitionCommand(transition);
    if (pointPair) addPointPairCommand(PointPairLayer::Marks, point, circle);
}

TeachingJob TForm1::teachingJob(const CurveCommandItems& items) const {
    TeachingJob job;
    job.gridImage = Views.gridImage;
    job.pointPair = Views.pointPair;
    job.slowMotion = Views.slowMotion;
    job.circle = {items.centreX, items.centreY, items.radius};
    if (Views.pointPair) {
        if (Views.freePoint) {
            job.point.kind = PointPairKind::Free;
            job.point.free = {Views.freeX, Views.freeY};
        } else {
            job.point.kind =
                PolarMode ? PointPairKind::OnPolarCurve : PointPairKind::OnParametricCurve;
            // Read only when needed: a field read evaluates a formula.
            job.point.parameter =
                std::clamp(readNumberText(Views.parameter), std::min(items.start, items.end),
                           std::max(items.start, items.end));
        }
    }
    job.transition = {PolarMode,   std::clamp(Views.transition, 0.0, 1.0),
                      items.start, items.end,
                      items.step,  job.circle};
    return job;
}
