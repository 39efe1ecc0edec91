#pragma once

#include <memory>
#include <optional>

#include "core/targets/target_place.h"
#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/object/enum_names.h"
#include "platform/physics/character_controller.h"

namespace Platform {
class NavigationAgent;
}

namespace Tessera::Characters {

class Character;
class ILocomotionSystem;

/// How a character should face when it arrives. By default, however it happens to.
struct TargetRotation {
    TargetRotation() = default;
    TargetRotation(bool hasRotation, Vector3 direction)
        : hasRotation(hasRotation), rotation(hasRotation ? LookRotation(direction) : Quaternion()) {}

    bool hasRotation = false;
    Quaternion rotation;
};

/// A character's movement: its settings, gravity and jumps, and the one locomotion system that steers it just now.
///
/// Each order switches to the system that carries it out. When that one is running already, it keeps its state.
class CharacterLocomotion {
public:
    enum class FACE_DIRECTION { MovementDirection, CameraDirection, Target, GroundPlaneCursor, GroundPlaneCursorDelta };
    enum class OVERRIDE_FACE_DIRECTION {
        None = -1,
        MovementDirection,
        CameraDirection,
        Target,
        GroundPlaneCursor,
        GroundPlaneCursorDelta
    };
    enum class ANIM_CONSTRAINT { NONE, KEEP_MOVEMENT, KEEP_POSITION };
    /// What moved the body in a frame.
    enum class LOCOMOTION_SYSTEM { CharacterController, NavigationMeshAgent };
    enum class STEP { Any, Left, Right };

    /// For this long after leaving the ground a jump is still granted, and coming down is no landing.
    static constexpr float JUMP_COYOTE_TIME = 0.3f;
    /// How hard it is pressed onto the ground, which is what keeps it there on the way downhill.
    static constexpr float MAX_GROUND_VSPEED = -9.8f;
    /// For this long after leaving the ground it still looks grounded.
    static constexpr float GROUND_TIME_OFFSET = 0.1f;
    /// Of the navigation agent.
    static constexpr float ACCELERATION = 25;

    /// Whether input may drive it.
    bool isControllable = true;
    /// Something holds it, such as a change of weapon or a fall.
    bool isBusy = false;
    float runSpeed = 4;
    /// In degrees a second.
    float angularSpeed = 540;
    float gravity = -9.81f, maxFallSpeed = -100;
    bool canRun = true, canJump = true;
    /// The vertical speed that a jump gives.
    float jumpForce = 6;
    /// How many jumps it can make before it has to touch the ground.
    int jumpTimes = 1;
    float timeBetweenJumps = 0.5f;
    /// On the bodies it walks into. At 0 it takes no notice of contacts at all, so it never slides either.
    float pushForce = 1;
    Vector3 terrainNormal = UP;
    float verticalSpeed = 0;

    /// Takes the place of `faceDirection` for a while, as when aiming.
    OVERRIDE_FACE_DIRECTION overrideFaceDirection = OVERRIDE_FACE_DIRECTION::None;
    TargetPosition overrideFaceDirectionTarget;
    FACE_DIRECTION faceDirection = FACE_DIRECTION::MovementDirection;
    TargetPosition faceDirectionTarget;

    bool canUseNavigationMesh = false;
    bool useGravity = true;

    Ref<Character> character;
    ANIM_CONSTRAINT animatorConstraint = ANIM_CONSTRAINT::NONE;
    Ref<CharacterController> characterController;
    Ref<NavigationAgent> navmeshAgent;

    void Setup(Character& owner);
    /// Once a frame: moves the body, and writes the character's state.
    void Update();

    /// The top speed while it cannot run.
    float WalkSpeed() const { return runSpeed / 2; }
    Vector3 GetAimDirection() const;
    Vector3 GetMovementDirection() const;
    bool IsDashing() const;

    /// Gives the number of jumps since it left the ground, this one included; or -1 when it may not jump.
    int Jump(float force);
    int Jump() { return Jump(jumpForce); }
    void Dash(Vector3 direction, float impulse, float duration, float drag);
    void RootMovement(float impulse, float duration, float gravityInfluence, const Curve& acForward,
                      const Curve& acSides, const Curve& acVertical);

    void Teleport(Vector3 position);
    /// It also walks off the way it then faces, until it is told otherwise.
    void Teleport(Vector3 position, Quaternion rotation);

    void SetDirectionalDirection(Vector3 direction);
    void SetTankDirection(Vector3 direction, float rotationY);
    /// Turns on the spot.
    void SetRotation(Vector3 direction);
    /// `callback` runs on arrival. A later order drops it.
    void SetTarget(Vector3 position, TargetRotation rotation = {}, float stopThreshold = 0, Listener<> callback = {});
    /// To where the ray hits, if it does.
    void SetTarget(const Ray& ray, LayerMask layerMask, TargetRotation rotation = {}, float stopThreshold = 0,
                   Listener<> callback = {});
    void Stop(TargetRotation rotation = {}, Listener<> callback = {});
    /// Sets off when the target is beyond `maxRadius`, and stops within `minRadius`.
    void FollowTarget(Ref<Transform> target, float minRadius, float maxRadius);

    /// The number of the walk to a target that is under way, or 0. Each walk has its own, so that whoever waits for one
    /// can tell when a later order has replaced it.
    int CurrentWalk() const;
    /// Ends a walk to a target here and now. It does not call back: the walk has not arrived.
    void AbandonWalk();
    /// Lets it start afresh, as if it had just been standing on level ground.
    void ForgetFall();

    /// Taking control away also stops it.
    void SetIsControllable(bool controllable);
    /// Takes control away for an action that waits (`holder` is its id), and answers what that action is to give back
    /// at its end: what it found, or, when it takes over from another that still holds control, what that one found.
    bool HoldControl(int holder);
    /// Gives back what the hold found, unless another action has taken control over from `holder` since.
    void ReleaseControl(int holder);
    void SetAnimatorConstraint(ANIM_CONSTRAINT constraint) { animatorConstraint = constraint; }
    void ChangeHeight(float height);
    void UseGravity(bool use) { useGravity = use; }
    void SetVerticalSpeed(float speed) { verticalSpeed = speed; }

    void Describe(Fields& fields);

private:
    friend class LocomotionSystemTarget;

    template <class System>
    System& ChangeLocomotionSystem();
    ILocomotionSystem& SystemForBurst();
    void GenerateNavmeshAgent();
    bool TouchesGround() const;
    void UpdateVerticalSpeed(bool isGrounded);
    void UpdateCharacterState();

    float lastGroundTime = 0, lastJumpTime = 0;
    int jumpChain = 0;
    int walksStarted = 0;
    struct ControlHold {
        int holder = 0;
        bool wasControllable = true;
    } controlHold;
    LOCOMOTION_SYSTEM currentLocomotionType = LOCOMOTION_SYSTEM::CharacterController;
    /// Shared, because a step calls out to code that may switch systems.
    std::shared_ptr<ILocomotionSystem> currentLocomotionSystem;
};

}  // namespace Tessera::Characters

template <>
inline constexpr int Platform::SMALLEST_ENUM_VALUE<Tessera::Characters::CharacterLocomotion::OVERRIDE_FACE_DIRECTION> =
    -1;
