#pragma once

#include "modules/characters/character_locomotion.h"

namespace Tessera::Characters {

/// Multiplying by this flattens a vector onto the ground.
inline constexpr Vector3 HORIZONTAL_PLANE{1, 0, 1};

/// Where the pointer meets the level plane through `origin`, seen by the camera with that ray. Nothing when it misses.
std::optional<Vector3> PointOnLevelOf(Vector3 origin, const Ray& ray);

/// One way of steering a character. This base has what they share: facing, speed, dashes, root movement and sliding.
/// A system is stepped only while its character has a controller.
class ILocomotionSystem {
public:
    using Mover = CharacterLocomotion::LOCOMOTION_SYSTEM;
    using TargetRotation = Characters::TargetRotation;

    /// The facing rule in force.
    struct DirectionData {
        CharacterLocomotion::FACE_DIRECTION direction;
        const TargetPosition& target;
    };

    static constexpr std::string_view AXIS_MOUSE_X = "Mouse X", AXIS_MOUSE_Y = "Mouse Y";
    /// How far ahead of its stop a character begins to turn the way it should end.
    static constexpr float SLOW_THRESHOLD = 1;
    static constexpr float STOP_THRESHOLD = 0.05f;
    static constexpr float SLIDING_SMOOTH = 0.35f;

    /// Where it faces, or would if it could turn at once.
    Vector3 aimDirection;
    /// Where it wants to go; `aimDirection` when that is nowhere.
    Vector3 movementDirection;
    /// How it turns on the spot, for the animator.
    float pivotSpeed = 0;
    bool isSliding = false, isDashing = false;

    explicit ILocomotionSystem(CharacterLocomotion& owner) : characterLocomotion(owner) {}
    virtual ~ILocomotionSystem() = default;

    /// Moves the body by a frame. Every system calls ours first, which runs down a dash and a root movement.
    virtual Mover Update();

    /// Keeps its speed for `duration`, then `drag` spends `impulse` as distance. Without drag it goes nowhere.
    void Dash(Vector3 direction, float impulse, float duration, float drag);
    /// The curves go from time 0 to 1, and give the distance covered so far in units of `impulse`.
    void RootMovement(float impulse, float duration, float gravityInfluence, const Curve& acForward,
                      const Curve& acSides, const Curve& acVertical);
    void StopRootMovement() { isRootMoving = false; }

    DirectionData GetFaceDirection() const;

protected:
    Transform& Body() const { return characterLocomotion.characterController->GetTransform(); }
    NavigationAgent& Agent() const;
    bool CanNavigate() const;
    Vector3 FallVelocity() const { return UP * characterLocomotion.verticalSpeed; }

    /// Slower when it has to turn first.
    float CalculateSpeed(Vector3 targetDirection) const;
    /// The rotation to take in this frame. Also refreshes `aimDirection` and `movementDirection`.
    Quaternion UpdateRotation(Vector3 direction);
    virtual void UpdateAnimationConstraints(Vector3& direction, Quaternion& rotation) const;
    virtual void UpdateSliding();

    /// For one frame.
    void MoveAt(Vector3 velocity) const;
    void Face(Quaternion rotation) const;
    /// Moves by the root movement, the dash or the slide, or else at `walkVelocity`. False when it may not turn.
    bool MoveFreely(Vector3 walkVelocity);
    /// A frame of walking in a straight line.
    void WalkToward(Vector3 point);

    /// Gives the body to the agent, and takes it back.
    void EngageAgent() const;
    void ReleaseAgent() const;
    /// Lets the agent go at the character's pace.
    void DriveAgent() const;
    void UpdateNavmeshAnimationConstraints() const;

    /// It owns this system.
    CharacterLocomotion& characterLocomotion;

private:
    std::optional<Vector3> DirectionToFace(Vector3 direction) const;
    void UpdateRootMovement(Vector3 verticalMovement);

    Vector3 slideDirection;
    float slidingValue = 0, slidingSpeed = 0;

    Vector3 dashVelocity;
    float dashStartTime = -100, dashDuration = 0, dashDrag = 10;

    bool isRootMoving = false;
    Curve rootMoveCurveForward, rootMoveCurveSides, rootMoveCurveVertical;
    /// How far it has come, in the character's space.
    Vector3 rootMoveDelta;
    float rootMoveStartTime = -100, rootMoveImpulse = 0, rootMoveGravity = 0, rootMoveDuration = 0;
};

}  // namespace Tessera::Characters
