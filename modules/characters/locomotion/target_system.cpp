#include "modules/characters/locomotion/target_system.h"

#include "modules/characters/character.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/physics/physics.h"

namespace Tessera::Characters {

void LocomotionSystemTarget::SetTarget(Vector3 position, TargetRotation rotation, float threshold,
                                       Listener<> callback) {
    move = true;
    walk = ++characterLocomotion.walksStarted;
    stopThreshold = std::max(STOP_THRESHOLD, threshold);
    onFinishCallback = std::move(callback);
    targetRotation = rotation;
    targetPosition = CanNavigate() ? Navigation::SamplePosition(position, SNAP_DISTANCE).value_or(position) : position;
    // A fallen character looks for its path once it is up again.
    usingNavmesh = CanNavigate() && (characterLocomotion.character->IsRagdoll() || TakePath());
}

void LocomotionSystemTarget::SetTarget(const Ray& ray, LayerMask layerMask, TargetRotation rotation, float threshold,
                                       Listener<> callback) {
    if (const auto hit = Physics::Raycast(ray, INFINITE, {layerMask, TriggerRule::Ignore})) {
        SetTarget(hit->point, rotation, threshold, std::move(callback));
    }
}

void LocomotionSystemTarget::Stop(TargetRotation rotation, Listener<> callback) {
    SetTarget(characterLocomotion.character->GetTransform().Position(), rotation, 0, std::move(callback));
}

bool LocomotionSystemTarget::TakePath() {
    NavigationPath path = Navigation::CalculatePath(Body().Position(), targetPosition);
    if (!path.IsFound()) return false;
    EngageAgent();
    Agent().isStopped = false;
    return Agent().SetPath(std::move(path));
}

ILocomotionSystem::Mover LocomotionSystemTarget::Update() {
    ILocomotionSystem::Update();
    // A fall switches the agent off, and it loses its path.
    if (move && usingNavmesh && !Agent().IsEnabled()) usingNavmesh = TakePath();

    if (move && usingNavmesh) {
        WalkPath();
        return Mover::NavigationMeshAgent;
    }
    move ? WalkStraight() : Idle();
    return Mover::CharacterController;
}

void LocomotionSystemTarget::Idle() {
    ReleaseAgent();
    MoveAt(FallVelocity());
    Face(UpdateRotation(Body().Forward()));
}

void LocomotionSystemTarget::WalkStraight() {
    WalkToward(targetPosition);
    const float distance = glm::length((targetPosition - Body().Position()) * HORIZONTAL_PLANE);
    if (distance <= stopThreshold) {
        Stopping();
    } else if (distance <= stopThreshold + SLOW_THRESHOLD) {
        Slowing(distance);
    }
}

void LocomotionSystemTarget::WalkPath() {
    if (Agent().IsPathPending()) return;
    if (!Agent().HasPath()) return Stopping();

    DriveAgent();
    // A path that falls short of the target is walked to its very end.
    const bool isComplete = Agent().GetPathStatus() == PathStatus::Complete;
    const float remaining = isComplete ? Agent().RemainingDistance() : INFINITE;
    if (remaining <= stopThreshold) {
        Stopping();
    } else if (remaining <= stopThreshold + SLOW_THRESHOLD) {
        Slowing(remaining);
    } else {
        Moving();
    }
    UpdateNavmeshAnimationConstraints();
}

void LocomotionSystemTarget::Moving() {
    // Level, or it would lean back on the way uphill.
    Face(UpdateRotation(Agent().DesiredVelocity() * HORIZONTAL_PLANE));
}

void LocomotionSystemTarget::Slowing(float distance) {
    const Quaternion byRule = UpdateRotation(Body().Forward());
    const Quaternion goal = EndsTurned() ? targetRotation.rotation : byRule;
    Face(Lerp(Body().Rotation(), goal, 1 - distance / (stopThreshold + SLOW_THRESHOLD)));
}

void LocomotionSystemTarget::Stopping() {
    if (usingNavmesh) {
        Agent().isStopped = true;
        // It still brakes for the rest of this frame, and must not turn the body away from how it should end.
        Agent().updateRotation = false;
    }
    if (EndsTurned()) Face(targetRotation.rotation);
    FinishMovement();
}

void LocomotionSystemTarget::FinishMovement() {
    // Done with this walk first, so that the callback can start the next.
    move = false;
    std::exchange(onFinishCallback, {})();
}

void LocomotionSystemTarget::Abandon() {
    move = false;
    onFinishCallback = {};
}

bool LocomotionSystemTarget::EndsTurned() const {
    return targetRotation.hasRotation &&
           characterLocomotion.faceDirection == CharacterLocomotion::FACE_DIRECTION::MovementDirection;
}

}  // namespace Tessera::Characters
