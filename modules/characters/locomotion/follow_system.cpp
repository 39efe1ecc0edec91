/*
 * Follows a moving transform, by the navigation agent or in a straight line, with two radii
 * deciding when to walk. SetFollow picks the means once, and Update keeps to it until the next
 * SetFollow. Each Update first settles whether to walk, then hands the frame to the agent or to
 * the controller.
 */
#include "modules/characters/locomotion/follow_system.h"

#include "modules/characters/locomotion/target_system.h"
#include "platform/navigation/navigation_agent.h"

namespace Tessera::Characters {

void LocomotionSystemFollow::SetFollow(Ref<Transform> target, float innerRadius, float outerRadius) {
    usingNavmesh = CanNavigate();
    targetTransform = target;
    minRadius = innerRadius;
    maxRadius = outerRadius;
    isFollowing = false;
}

ILocomotionSystem::Mover LocomotionSystemFollow::Update() {
    ILocomotionSystem::Update();
    // With radii 2 and 4, a standing character waits until the distance passes 4, then walks until
    // it is 2 or less. In between it keeps doing what it did, which prevents stuttering at a
    // single limit.
    const float nearEnough = isFollowing ? minRadius : maxRadius;
    isFollowing = targetTransform && glm::distance(Body().Position(), targetTransform->Position()) > nearEnough;

    if (usingNavmesh) {
        FollowByAgent();
        return Mover::NavigationMeshAgent;
    }
    isFollowing ? WalkToward(targetTransform->Position()) : MoveAt(FallVelocity());
    return Mover::CharacterController;
}

void LocomotionSystemFollow::FollowByAgent() {
    EngageAgent();
    // Stopped by default; DriveAgent lifts this again when there is someone to follow.
    Agent().isStopped = true;
    if (!isFollowing) return;

    if (const auto destination = Navigation::SamplePosition(targetTransform->Position(), SNAP_DISTANCE)) {
        Agent().SetDestination(*destination);
    }
    DriveAgent();
    UpdateNavmeshAnimationConstraints();
}

}  // namespace Tessera::Characters
