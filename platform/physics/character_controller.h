#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// An upright capsule that walks: it moves only when told to, slides along what it meets, and climbs steps and gentle
/// slopes. To everything else it is a collider. See `ControllerListener` for its notices.
class CharacterController : public CapsuleShapedCollider {
public:
    /// The steepest ground it walks up, in degrees. It can still stand on steeper.
    float slopeLimit = 45;
    /// The highest step it climbs.
    float stepOffset = 0.3f;
    /// The gap it keeps to everything, the ground included.
    float skinWidth = 0.08f;

    /// Moves the object as far as it can. There is no gravity but what `motion` holds. Colliders on and below the
    /// object are not in its way. Does nothing while it is switched off.
    void Move(Vector3 motion);

    /// Whether the last move ended on something.
    bool IsGrounded() const { return grounded; }
    /// How far the last move really went, for each second of its frame.
    Vector3 Velocity() const { return velocity; }

    /// While this is off, bodies and other characters pass through it. Casts and volumes still find it.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool detect) { Change(detectCollisions, detect); }

    void Describe(Fields& fields) override;
    void Enabled() override;

private:
    Quaternion ShapeRotation() const override { return {}; }
    bool Blocks() const override { return detectCollisions && Collider::Blocks(); }

    bool detectCollisions = true, grounded = false;
    Vector3 velocity;
};

}  // namespace Platform
