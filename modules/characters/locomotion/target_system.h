#pragma once

#include "modules/characters/locomotion/locomotion_system.h"

namespace Tessera::Characters {

/// How far from the navigation mesh a destination may lie and still be moved onto it.
inline constexpr float SNAP_DISTANCE = 1;

/// Walks to a point: along a path when there is one, or else in a straight line.
class LocomotionSystemTarget final : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    void SetTarget(Vector3 position, TargetRotation rotation, float threshold, Listener<> callback);
    void SetTarget(const Ray& ray, LayerMask layerMask, TargetRotation rotation, float threshold, Listener<> callback);
    void Stop(TargetRotation rotation, Listener<> callback);
    /// Ends the walk where it is, and calls back.
    void FinishMovement();
    /// Ends the walk where it is, and drops the callback.
    void Abandon();
    /// 0 when it is not walking.
    int CurrentWalk() const { return move ? walk : 0; }

    Mover Update() override;

private:
    bool TakePath();
    void Idle();
    void WalkStraight();
    void WalkPath();
    void Moving();
    void Slowing(float distance);
    void Stopping();
    bool EndsTurned() const;

    bool move = false, usingNavmesh = false;
    Vector3 targetPosition;
    TargetRotation targetRotation;
    float stopThreshold = STOP_THRESHOLD;
    Listener<> onFinishCallback;
    int walk = 0;
};

}  // namespace Tessera::Characters
