// The teaching views' part of the drawing request.
#include "app/teaching_job.h"

#include <algorithm>

#include "app/number_field.h"
#include "app/scene.h"
#include "ugraph/grid_image.h"
#include "ugraph/plot_job.h"

// The grid image's command is added before the ray's command.
void TeachingJob::addUnderCurves() const {
    if (gridImage) addGridImageCommand(circle);
    if (pointPair) addPointPairCommand(PointPairLayer::Ray, point, circle);
}

// The tangents are added only when both the pair and the angles are on.
void TeachingJob::addOverCurves() const {
    if (slowMotion) addTransitionCommand(transition);
    if (pointPair && angles) addTangentCommand(point, circle);
    if (pointPair) addPointPairCommand(PointPairLayer::Marks, point, circle);
}

TeachingJob teachingJob(const Scene& scene, const CurveCommandItems& items) {
    const TeachingViews& views = scene.views;
    TeachingJob job;
    job.gridImage = views.gridImage;
    job.pointPair = views.pointPair;
    job.angles = views.angles;
    job.slowMotion = views.slowMotion;
    job.circle = {items.centreX, items.centreY, items.radius};
    if (views.pointPair) {
        if (views.freePoint) {
            job.point.kind = PointPairKind::Free;
            job.point.free = {views.freeX, views.freeY};
        } else {
            job.point.kind =
                scene.polar ? PointPairKind::OnPolarCurve : PointPairKind::OnParametricCurve;
            // Read only when needed: a field read evaluates a formula.
            job.point.parameter =
                std::clamp(readNumberText(views.parameter), std::min(items.start, items.end),
                           std::max(items.start, items.end));
        }
    }
    // The transition fraction is clamped to 0 … 1 even when the slow motion is off.
    job.transition = {scene.polar,   std::clamp(views.transition, 0.0, 1.0),
                      items.start, items.end,
                      items.step,  job.circle};
    return job;
}
