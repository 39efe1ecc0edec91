#include "platform/navigation/navigation_agent.h"

#include "platform/base/engine_local.h"
#include "platform/navigation/internal/navigation_world.h"
#include "platform/object/methods.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

using Navigation::NavigationWorld;

/// Nearer than this to where it should stop, an agent has arrived.
constexpr float ARRIVED = 1e-3f;
/// A path that starts farther off than this was made for somewhere else.
constexpr float SAME_START = 0.25f;

EngineLocal<std::vector<Ref<NavigationAgent>>> agents;

}  // namespace

std::optional<Vector3> NavigationAgent::FootingNear(Vector3 point) const {
    // The mesh keeps about one radius from a wall, and an agent may be put down right against that.
    const float sideways = std::max(4 * radius, 1.0f);
    return NavigationWorld::Current().Mesh().Nearest(point, {sideways, std::max(height, 1.0f), sideways});
}

/// Follows its object and the mesh, if either has changed. False when it has no footing.
bool NavigationAgent::CatchUp() {
    if (!IsActiveAndEnabled()) return false;
    const int meshVersion = NavigationWorld::Current().MeshVersion();
    const Vector3 position = GetTransform().Position();
    const bool moved = !seenPosition || !Approximately(*seenPosition, position);
    if (moved || meshVersion != seenMesh) {
        seenPosition = position;
        seenMesh = meshVersion;
        feet = FootingNear(moved || !feet ? position - UP * baseOffset : *feet);
        Replan();
    }
    return feet.has_value();
}

void NavigationAgent::ForgetPath() {
    path = {};
    nextCorner = 0;
    pathPending = false;
}

void NavigationAgent::Replan() {
    const bool underWay = HasPath() || pathPending;
    if (!underWay) return;
    ForgetPath();
    pathPending = feet.has_value();
}

bool NavigationAgent::SetDestination(Vector3 point) {
    if (!IsFinite(point) || !CatchUp()) return false;
    destination = point;
    return pathPending = true;
}

bool NavigationAgent::SetPath(NavigationPath newPath) {
    if (newPath.corners.empty() || !SetDestination(newPath.corners.back().position)) return false;
    if (IsOnOffMeshLink() || glm::distance(newPath.corners.front().position, *feet) > SAME_START) return true;
    path = std::move(newPath);
    nextCorner = 1;
    pathPending = false;
    return true;
}

bool NavigationAgent::Warp(Vector3 point) {
    const std::optional<Vector3> footing = IsActiveAndEnabled() ? FootingNear(point) : std::nullopt;
    if (!footing) return false;
    ForgetPath();
    feet = footing;
    pace = 0;
    velocity = {};
    MoveObject();
    return true;
}

void NavigationAgent::Move(Vector3 offset) {
    if (!IsFinite(offset) || !CatchUp() || IsOnOffMeshLink()) return;
    feet = NavigationWorld::Current().Mesh().Slide(*feet, *feet + offset);
    pathPending |= HasPath();
    if (updatePosition) MoveObject();
}

Vector3 NavigationAgent::PathEnd() const {
    return path.corners.empty() ? GetTransform().Position() : path.corners.back().position;
}

float NavigationAgent::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = nextCorner; i < path.corners.size(); ++i) {
        distance += glm::distance(i == nextCorner ? *feet : path.corners[i - 1].position, path.corners[i].position);
    }
    return distance;
}

Vector3 NavigationAgent::DesiredVelocity() const {
    return HasPath() && !isStopped ? Normalized(path.corners[nextCorner].position - *feet) * speed : Vector3();
}

void NavigationAgent::StepAll() {
    if (!agents.IfMade()) return;
    // A step calls no game code, so the list holds still.
    for (const Ref<NavigationAgent> agent : *agents) agent->Step(Time::Delta());
}

void NavigationAgent::Step(float seconds) {
    // An idle agent does not even look at the mesh, which spares a scene that needs none from baking one.
    if (!(HasPath() || pathPending) || !CatchUp()) {
        pace = 0;
        velocity = {};
        return;
    }
    // No path starts in mid-air, so a new one waits for the end of a link.
    if (pathPending && !IsOnOffMeshLink()) {
        path = Navigation::CalculatePath(*feet, destination);
        nextCorner = 1;
        pathPending = false;
    }
    if (seconds == 0) return;

    const float toGo = std::max(0.0f, RemainingDistance() - std::max(0.0f, stoppingDistance));
    const float effort = std::max(0.0f, acceleration);
    const float wantedPace = isStopped ? 0 : std::max(0.0f, speed);
    pace = std::min(MoveTowards(pace, wantedPace, effort * seconds), std::sqrt(2 * effort * toGo));

    const Vector3 before = *feet;
    Advance(std::min(pace * seconds, toGo));
    velocity = (*feet - before) / seconds;
    if (!IsOnOffMeshLink() && RemainingDistance() <= stoppingDistance + ARRIVED) nextCorner = path.corners.size();

    if (updatePosition) MoveObject();
    if (updateRotation) TurnObject(seconds);
}

void NavigationAgent::Advance(float distance) {
    if (distance == 0) return;
    for (; HasPath(); ++nextCorner) {
        const Vector3 corner = path.corners[nextCorner].position;
        const float leg = glm::distance(*feet, corner);
        feet = MoveTowards(*feet, corner, distance);
        if (leg > distance) break;
        distance -= leg;
    }
    // A leg is straight, and the ground under it is not.
    if (HasPath() && !IsOnOffMeshLink()) feet->y = FootingNear(*feet).value_or(*feet).y;
}

void NavigationAgent::MoveObject() {
    GetTransform().SetPosition(*feet + UP * baseOffset);
    seenPosition = GetTransform().Position();
}

void NavigationAgent::TurnObject(float seconds) {
    Transform& transform = GetTransform();
    const Vector3 up = updateUpAxis ? UP : transform.Up();
    const Vector3 heading = ProjectOnPlane(velocity, up);
    if (IsZero(heading)) return;
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading, up), angularSpeed * seconds));
}

void NavigationAgent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("height", height);
    fields("baseOffset", baseOffset);
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance);
    fields("updatePosition", updatePosition);
    fields("updateRotation", updateRotation);
    fields("updateUpAxis", updateUpAxis);
}

void NavigationAgent::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetDestination", &NavigationAgent::SetDestination);
}

void NavigationAgent::Enabled() { agents->push_back(this); }

void NavigationAgent::Disabled() {
    std::erase(*agents, Ref(this));
    ForgetPath();
    feet = seenPosition = std::nullopt;
    pace = 0;
    velocity = {};
}

}  // namespace Platform
