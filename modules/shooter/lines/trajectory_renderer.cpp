/*
 * Works out the points of a shot's path, straight or curved, and gives them to a line at setup and
 * again at each frame step. Setup stores a copy of the settings and draws at once. Each update
 * reads the shooter's charge first, because the launch speed of a curve depends on it. The path
 * functions are static and keep no state, so a path can also be computed without a line.
 */
#include "modules/shooter/lines/trajectory_renderer.h"

#include "modules/shooter/character_shooter.h"

namespace Tessera::Shooter {
namespace {

/// Adds a point to the path, or the first obstacle on the way there.
void Extend(TrajectoryRenderer::TrajectoryResult& path, Vector3 from, Vector3 to, LayerMask layers) {
    path.hit = Physics::Linecast(from, to, {layers, TriggerRule::Ignore});
    path.points.push_back(path.hit ? path.hit->point : to);
}

}  // namespace

void TrajectoryRenderer::Trajectory::Describe(Fields& fields) {
    ShootingBase::Describe(fields);
    fields("mode", mode);
    fields("offset", offset);
    fields("minVelocity", minVelocity);
    fields("maxVelocity", maxVelocity);
    fields("resolution", resolution);
    fields("maxDistance", maxDistance);
    fields("layerMask", layerMask);
}

Ref<TrajectoryRenderer> TrajectoryRenderer::Create(const Trajectory& trajectory, Transform& parent) {
    const auto line = SceneObject::Create("ArcLineRenderer", parent.Owner())->AddComponent<TrajectoryRenderer>();
    line->SetupTrajectory(trajectory);
    return line;
}

void TrajectoryRenderer::SetupTrajectory(const Trajectory& newTrajectory) {
    trajectory = newTrajectory;
    SetupLineRenderer(trajectory, false);
    UpdateTrajectory();
}

void TrajectoryRenderer::UpdateTrajectory() {
    // Without a shooter the last charge stays in use, which is 0 at first.
    if (trajectory.shooter) charge = trajectory.shooter->GetCharge();
    if (lineRenderer) lineRenderer->positions = GetTrajectory(GetTransform(), trajectory, charge).points;
}

auto TrajectoryRenderer::GetTrajectory(const Transform& from, const Trajectory& trajectory, float charge)
    -> TrajectoryResult {
    return trajectory.mode == Mode::Straight ? CalculateStraightPositions(from, trajectory)
                                             : CalculateCurvePositions(from, trajectory, charge);
}

auto TrajectoryRenderer::CalculateStraightPositions(const Transform& from, const Trajectory& trajectory)
    -> TrajectoryResult {
    const Vector3 start = from.Position() + from.DirectionToWorld(trajectory.offset);
    TrajectoryResult path{.points = {start}};
    Extend(path, start, from.Position() + from.Forward() * trajectory.maxDistance, trajectory.layerMask);
    return path;
}

auto TrajectoryRenderer::CalculateCurvePositions(const Transform& from, const Trajectory& trajectory, float charge)
    -> TrajectoryResult {
    const Vector3 start = from.Position() + from.DirectionToWorld(trajectory.offset);
    const Vector3 velocity = from.Forward() * trajectory.SpeedAt(charge);
    // Each point costs a line cast, every frame, and a fine resolution over a long range would ask for millions.
    const int steps = std::min(TruncateToInt(DivideOr(trajectory.maxDistance, trajectory.resolution, 0)), MOST_POINTS);

    TrajectoryResult path;
    // The first cast runs from the object to `start`, so an obstacle between the two ends the path
    // at its first point.
    Vector3 previous = from.Position();
    float length = 0;
    // The length is checked before a point is added, so the last segment can reach past
    // `maxDistance`. The defaults allow 10 / 0.1 = 100 steps, but a level shot at speed 10 covers
    // at least about 1 unit in each, so the length ends the loop after roughly ten.
    for (int i = 0; i < steps && !path.hit && length <= trajectory.maxDistance; ++i) {
        const Vector3 point = CalculateCurvePoint(start, velocity, trajectory.resolution * float(i));
        Extend(path, previous, point, trajectory.layerMask);
        length += glm::distance(std::exchange(previous, point), point);
    }
    return path;
}

Vector3 TrajectoryRenderer::CalculateCurvePoint(Vector3 initPosition, Vector3 initVelocity, float t) {
    // At speed 10, after 0.2 seconds under a downward gravity of 10, the point is 2 forward and
    // 0.2 down.
    return initPosition + initVelocity * t + Physics::Gravity() * (t * t / 2);
}

}  // namespace Tessera::Shooter
