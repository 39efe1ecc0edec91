#pragma once

#include "modules/characters/locomotion/locomotion_system.h"

// The systems that are steered from frame to frame, as by a stick.
namespace Tessera::Characters {

/// Walks along a direction, at a speed that grows with its length up to 1.
class LocomotionSystemDirectional final : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    void SetDirection(Vector3 direction) { desiredDirection = direction; }
    Mover Update() override;

private:
    Vector3 desiredDirection;
};

/// Walks along a direction, and turns by an input of its own.
class LocomotionSystemTank final : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    /// `turn` goes from -1, left, to 1, right.
    void SetDirection(Vector3 direction, float turn) {
        desiredDirection = direction;
        rotationY = turn;
    }
    Mover Update() override;

private:
    Vector3 desiredDirection;
    float rotationY = 0;
};

/// Turns on the spot toward a direction.
class LocomotionSystemRotation final : public ILocomotionSystem {
public:
    static constexpr float ERROR_MARGIN = 0.1f;

    using ILocomotionSystem::ILocomotionSystem;

    void SetDirection(Vector3 direction) { desiredDirection = direction; }
    Mover Update() override;

private:
    float PivotSpeed() const;

    Vector3 desiredDirection;
};

}  // namespace Tessera::Characters
