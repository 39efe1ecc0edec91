/*
 * Creates a trail on a scene object of its own, sets up its line and start time, then recolours it
 * each frame until its time is up. A trail along a trajectory is first set up as a plain two-point
 * one, after which its points are replaced.
 */
#include "modules/shooter/lines/shooting_trail_renderer.h"

#include "platform/scene/game_time.h"

namespace Tessera::Shooter {

void ShootingTrailRenderer::ShootingTrail::Describe(Fields& fields) {
    ShootingBase::Describe(fields);
    fields("useShootingTrail", useShootingTrail);
    fields("duration", duration);
}

Ref<ShootingTrailRenderer> ShootingTrailRenderer::Create(const ShootingTrail& data) {
    const auto trail = SceneObject::Create("ShootingTrailRenderer")->AddComponent<ShootingTrailRenderer>();
    trail->SetupShootingTrail(data);
    return trail;
}

Ref<ShootingTrailRenderer> ShootingTrailRenderer::Create(const ShootingTrail& data,
                                                         const TrajectoryRenderer::TrajectoryResult& trajectory) {
    const Ref<ShootingTrailRenderer> trail = Create(data);
    trail->lineRenderer->positions = trajectory.points;
    // Only two points make a straight line whose start can slide toward its end. A longer path
    // keeps its points and just fades.
    trail->retract = trajectory.points.size() == 2;
    if (trail->retract) {
        trail->positionA = trajectory.points.front();
        trail->positionB = trajectory.points.back();
    }
    return trail;
}

void ShootingTrailRenderer::SetupShootingTrail(const ShootingTrail& data) {
    SetupLineRenderer(data, true);
    positionA = data.position1;
    positionB = data.position2;
    lineRenderer->positions = {positionA, positionB};
    // Must follow the line's setup, which decides between the given material and the default one.
    startAlpha = lineRenderer->material->color.a;
    startTime = Time::Now();
    // Ends 20 units apart with a `duration` of 0.05 give a trail of one second.
    totalDuration = glm::distance(positionA, positionB) * data.duration;
    Fade();
}

void ShootingTrailRenderer::Fade() {
    if (!lineRenderer) return;
    const float progress = Progress(Time::Now() - startTime, totalDuration);
    // Opacity falls evenly: from 0.5 at the start, it is 0.25 at half time.
    lineRenderer->OwnMaterial().color = lineRenderer->endColor.WithAlpha(Lerp(startAlpha, 0.0f, progress));
    if (retract) lineRenderer->positions.front() = Lerp(positionA, positionB, progress);
    // This removes the whole object, so the component should not sit on one that has to outlive
    // the trail.
    if (progress >= 1) Destroy(Owner());
}

}  // namespace Tessera::Shooter
