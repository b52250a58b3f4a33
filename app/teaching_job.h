#pragma once
// What the teaching views add to the plot job: the commands under the curves (the image of the
// grid, the ray of the point pair) and over them (the transition curve, the point pair's marks
// and readout). A view that is off adds nothing, so the job of the start picture is unchanged.

#include "ugraph/curve_points.h"
#include "ugraph/plot_job.h"
#include "ugraph/point_pair.h"
#include "ugraph/tangent_angles.h"
#include "ugraph/transition_curve.h"

struct Scene;

struct TeachingJob {
    bool gridImage = false;
    bool pointPair = false;
    bool angles = false;  // only with the point pair
    bool slowMotion = false;
    InversionCircle circle;
    PointPairRequest point;
    TransitionItems transition;

    void addUnderCurves() const;
    void addOverCurves() const;
};

// What the scene's views add for the curve's items; reads the field of K only when A lies on
// the curve, since a field read evaluates a formula.
TeachingJob teachingJob(const Scene& scene, const CurveCommandItems& items);
