#pragma once

#include "modules/characters/locomotion/locomotion_system.h"

namespace Tessera::Characters {

/// Keeps up with something that moves. It sets off beyond the outer radius, and stops within the inner one.
class LocomotionSystemFollow final : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    /// Without a target it stands.
    void SetFollow(Ref<Transform> target, float innerRadius, float outerRadius);
    Mover Update() override;

private:
    void FollowByAgent();

    bool isFollowing = false, usingNavmesh = false;
    Ref<Transform> targetTransform;
    float minRadius = 0, maxRadius = 0;
};

}  // namespace Tessera::Characters
