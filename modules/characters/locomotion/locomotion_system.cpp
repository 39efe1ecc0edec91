/*
 * Supplies the building blocks from which the locomotion systems assemble a frame. The base Update
 * first expires root movements and slows dashes; then UpdateRotation picks a rotation from the
 * facing rule, the animator's constraint may overrule direction and rotation, and the body is
 * moved and turned. A body is driven either by its character controller or by the navigation
 * agent, and EngageAgent and ReleaseAgent switch between the two. UpdateRotation also leaves the
 * aim and movement directions behind for others to read.
 */
#include "modules/characters/locomotion/locomotion_system.h"

#include "core/services/hooks.h"
#include "modules/characters/character.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"

namespace Tessera::Characters {
namespace {

using enum CharacterLocomotion::FACE_DIRECTION;
using enum CharacterLocomotion::ANIM_CONSTRAINT;

/// The share of its speed that a character keeps while it faces the wrong way.
constexpr float SLOWEST_TURN = 0.5f;
/// Squared. Less than this is a hand trembling on the mouse.
constexpr float LEAST_CURSOR_MOTION = 0.05f;

// The main camera stands in both when there is no hook and when the hooked object has no camera.
Ref<Camera> ViewingCamera() {
    const Ref<HookCamera> hook = HookCamera::Instance();
    const Ref<Camera> hooked = hook ? hook->Get<Camera>() : nullptr;
    return hooked ? hooked : Camera::Main();
}

std::optional<Vector3> TowardCursor(Vector3 from) {
    const Ref<Camera> camera = ViewingCamera();
    const auto point = camera ? PointOnLevelOf(from, camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
    if (!point) return {};
    return (*point - from) * HORIZONTAL_PLANE;
}

std::optional<Vector3> AlongCursorMotion() {
    const Ref<Camera> camera = ViewingCamera();
    const Vector3 motion(Input::RawAxis(ILocomotionSystem::AXIS_MOUSE_X), 0,
                         Input::RawAxis(ILocomotionSystem::AXIS_MOUSE_Y));
    if (!camera || SquaredLength(motion) <= LEAST_CURSOR_MOTION) return {};
    return camera->GetTransform().DirectionToWorld(motion) * HORIZONTAL_PLANE;
}

}  // namespace

// Solves for the distance at which the ray reaches the height of `origin`. From 10 above, with a
// direction of -0.5 in y, that is -10 / -0.5 = 20. A level ray gets 0 and a plane behind the ray
// gives a negative distance, and both count as a miss.
std::optional<Vector3> PointOnLevelOf(Vector3 origin, const Ray& ray) {
    const float distance = DivideOr(origin.y - ray.origin.y, ray.direction.y, 0);
    if (distance <= 0 || !std::isfinite(distance)) return {};
    return ray.At(distance);
}

ILocomotionSystem::Mover ILocomotionSystem::Update() {
    if (Time::Now() >= rootMoveStartTime + rootMoveDuration) StopRootMovement();
    if (isDashing) {
        // Full speed lasts until `dashDuration` is over. After that a drag of 10 at 0.02 seconds a
        // frame divides the velocity by 1.2 each time, until it drops below the run speed and the
        // dash ends.
        if (Time::Now() >= dashStartTime + dashDuration) dashVelocity /= 1 + dashDrag * Time::Delta();
        // It never gets slower than a run speed of 0, and would hold the character in the air for good.
        isDashing = !IsZero(dashVelocity) && glm::length(dashVelocity) >= characterLocomotion.runSpeed;
    }
    return Mover::CharacterController;
}

// The starting speed is the impulse times the rate at which Update will make it decay. With a drag
// of 10 and frames of 0.02 seconds that rate is ln(1.2) / 0.02, about 9.1, so an impulse of 2
// starts at about 18.2.
void ILocomotionSystem::Dash(Vector3 direction, float impulse, float duration, float drag) {
    isDashing = true;
    dashStartTime = Time::Now();
    dashDuration = duration;
    dashDrag = std::max(drag, 0.0f);
    // As frames get shorter this tends to the drag itself, which is what a dash begun during a pause takes.
    const float decayRate = DivideOr(std::log1p(Time::Delta() * dashDrag), Time::Delta(), dashDrag);
    dashVelocity = Normalized(direction) * (impulse * decayRate);
}

void ILocomotionSystem::RootMovement(float impulse, float duration, float gravityInfluence, const Curve& acForward,
                                     const Curve& acSides, const Curve& acVertical) {
    isRootMoving = true;
    rootMoveImpulse = impulse;
    rootMoveStartTime = Time::Now();
    rootMoveDuration = duration;
    rootMoveGravity = gravityInfluence;
    rootMoveCurveForward = acForward;
    rootMoveCurveSides = acSides;
    rootMoveCurveVertical = acVertical;
    // Steps are differences from this value, so a leftover from an earlier movement would throw
    // the body back in the first frame.
    rootMoveDelta = {};
}

// The curves tell the total covered, so a step is the new total less the last one. With an impulse
// of 3, a forward curve that rises from 0.2 to 0.3 gives 0.9 - 0.6 = 0.3. The step is turned by
// the body's present rotation, so turning midway bends the course.
void ILocomotionSystem::UpdateRootMovement(Vector3 verticalMovement) {
    const float t = Progress(Time::Now() - rootMoveStartTime, rootMoveDuration);
    const Vector3 covered = rootMoveImpulse * Vector3(rootMoveCurveSides.Evaluate(t), rootMoveCurveVertical.Evaluate(t),
                                                      rootMoveCurveForward.Evaluate(t));
    const Vector3 fall = verticalMovement * (rootMoveGravity * Time::Delta());
    const Vector3 step = covered - std::exchange(rootMoveDelta, covered) + fall;
    characterLocomotion.characterController->Move(Body().DirectionToWorld(step));
}

ILocomotionSystem::DirectionData ILocomotionSystem::GetFaceDirection() const {
    const CharacterLocomotion& rules = characterLocomotion;
    if (rules.overrideFaceDirection == CharacterLocomotion::OVERRIDE_FACE_DIRECTION::None) {
        return {rules.faceDirection, rules.faceDirectionTarget};
    }
    // The cast needs both enums to give the same rule the same number. The target is returned by
    // reference and lives in `characterLocomotion`.
    return {CharacterLocomotion::FACE_DIRECTION(rules.overrideFaceDirection), rules.overrideFaceDirectionTarget};
}

float ILocomotionSystem::CalculateSpeed(Vector3 targetDirection) const {
    const float speed = characterLocomotion.canRun ? characterLocomotion.runSpeed : characterLocomotion.WalkSpeed();
    if (GetFaceDirection().direction != MovementDirection || IsZero(targetDirection)) return speed;
    const float turn = Angle(Body().Rotation(), LookRotation(targetDirection));
    // A turn of 45 degrees leaves 0.75 of the speed, and from 90 degrees on it stays at half.
    return speed * Clamp(1 - turn / 180, SLOWEST_TURN, 1);
}

/// Nothing when the facing rule has no wish just now.
std::optional<Vector3> ILocomotionSystem::DirectionToFace(Vector3 direction) const {
    const DirectionData rule = GetFaceDirection();
    switch (rule.direction) {
        case MovementDirection: return IsZero(direction) ? std::nullopt : std::optional(direction);
        case CameraDirection: {
            const Ref<SceneObject> camera = HookCamera::HookedObject();
            return camera ? std::optional(camera->GetTransform().Forward()) : std::nullopt;
        }
        // The difference in height is kept, since the aim may tilt even though the body does not.
        case Target: return rule.target.GetPosition(Body().Owner()) - Body().Position();
        case GroundPlaneCursor: return TowardCursor(Body().Position());
        case GroundPlaneCursorDelta: return AlongCursorMotion();
    }
    return {};
}

// Only computes the rotation; the caller applies it with Face. Both directions are set before the
// early return, so they are fresh even when the rule has no wish.
Quaternion ILocomotionSystem::UpdateRotation(Vector3 direction) {
    const Quaternion current = Body().Rotation();
    aimDirection = current * FORWARD;
    movementDirection = IsZero(direction) ? aimDirection : Normalized(direction);

    const std::optional<Vector3> wish = DirectionToFace(direction);
    if (!wish) return current;

    // The aim may point up or down at a target; the body only turns.
    const auto rule = GetFaceDirection().direction;
    const bool aimsFreely = rule == CameraDirection || rule == Target;
    const Quaternion goal = LookRotation(aimsFreely ? *wish * HORIZONTAL_PLANE : *wish);
    aimDirection = aimsFreely ? *wish : goal * FORWARD;
    // At 360 degrees a second and a frame of 0.02 seconds, the body turns 7.2 degrees at most.
    return RotateTowards(current, goal, characterLocomotion.angularSpeed * Time::Delta());
}

// KEEP_MOVEMENT replaces a missing direction by straight ahead, so the character walks on without
// input. KEEP_POSITION drops both the walk and the turn, but callers add the fall afterwards, so
// it can still drop.
void ILocomotionSystem::UpdateAnimationConstraints(Vector3& direction, Quaternion& rotation) const {
    if (characterLocomotion.animatorConstraint == KEEP_MOVEMENT && IsZero(direction)) direction = Body().Forward();
    if (characterLocomotion.animatorConstraint == KEEP_POSITION) {
        direction = {};
        rotation = Body().Rotation();
    }
}

void ILocomotionSystem::UpdateSliding() {
    const Vector3 normal = characterLocomotion.terrainNormal;
    const bool isTooSteep = characterLocomotion.character->IsGrounded() &&
                            Angle(UP, normal) > characterLocomotion.characterController->slopeLimit;
    // The yes or no is smoothed as 1 or 0 and has to cross 0.5, so a short bump in the ground
    // neither starts nor ends a slide.
    slidingValue = SmoothDamp(slidingValue, isTooSteep, slidingSpeed, SLIDING_SMOOTH, Time::Delta());
    isSliding = slidingValue > 0.5f;
    // Reflecting straight down off the slope points downhill. On a slope of 60 degrees it gives
    // about 0.87 outward and 0.5 down, times the run speed.
    slideDirection = isSliding ? glm::reflect(-UP, normal) * characterLocomotion.runSpeed : Vector3();
}

// These two leave a character alone that has nowhere to go. One that rides on a vehicle would otherwise be pushed out
// of its hull, and creep round by rounding errors.

void ILocomotionSystem::MoveAt(Vector3 velocity) const {
    CharacterController& controller = *characterLocomotion.characterController;
    if (!IsZero(velocity) || !IsZero(controller.Velocity())) controller.Move(velocity * Time::Delta());
}

void ILocomotionSystem::Face(Quaternion rotation) const {
    if (rotation != Body().Rotation()) Body().SetRotation(rotation);
}

// Root movement goes before a dash, and a dash before a slide. Sliding is updated first in any
// case, so its smoothing goes on during the others. A dash leaves out the fall velocity and so
// keeps its height.
bool ILocomotionSystem::MoveFreely(Vector3 walkVelocity) {
    UpdateSliding();
    if (isRootMoving) {
        UpdateRootMovement(FallVelocity());
        return true;
    }
    MoveAt(isDashing ? dashVelocity : (isSliding ? slideDirection : walkVelocity) + FallVelocity());
    return !isDashing;
}

void ILocomotionSystem::WalkToward(Vector3 point) {
    ReleaseAgent();
    const Vector3 way = (point - Body().Position()) * HORIZONTAL_PLANE;
    Vector3 direction = Normalized(way);
    // Never past the point, or a fast character would shuttle across it for ever.
    const float speed = std::min(CalculateSpeed(direction), DivideOr(glm::length(way), Time::Delta(), INFINITE));
    Quaternion rotation = UpdateRotation(direction);
    // At the point itself the speed is already 0, so the forward direction that KEEP_MOVEMENT puts
    // in carries the body nowhere.
    UpdateAnimationConstraints(direction, rotation);
    MoveAt(direction * HORIZONTAL_PLANE * speed + FallVelocity());
    Face(rotation);
}

// Needs an agent to exist, so ask CanNavigate first.
NavigationAgent& ILocomotionSystem::Agent() const { return *characterLocomotion.navmeshAgent; }

bool ILocomotionSystem::CanNavigate() const {
    return characterLocomotion.canUseNavigationMesh && characterLocomotion.navmeshAgent;
}

void ILocomotionSystem::EngageAgent() const {
    Agent().SetEnabled(true);
    Agent().updatePosition = Agent().updateUpAxis = true;
}

// May be called every frame, and for characters that have no agent.
void ILocomotionSystem::ReleaseAgent() const {
    if (!characterLocomotion.navmeshAgent) return;
    Agent().updatePosition = Agent().updateUpAxis = false;
    Agent().SetEnabled(false);
}

void ILocomotionSystem::DriveAgent() const {
    NavigationAgent& agent = Agent();
    // Asking for the way it already faces involves no turn, so the agent gets the full speed.
    agent.speed = CalculateSpeed(Body().Forward());
    agent.angularSpeed = characterLocomotion.angularSpeed;
    agent.isStopped = false;
    agent.updateRotation = true;
}

// Belongs after DriveAgent, which clears `isStopped` and would undo KEEP_POSITION.
void ILocomotionSystem::UpdateNavmeshAnimationConstraints() const {
    NavigationAgent& agent = Agent();
    if (characterLocomotion.animatorConstraint == KEEP_MOVEMENT && IsZero(agent.Velocity())) {
        agent.Move(Body().Forward() * (agent.speed * Time::Delta()));
    }
    if (characterLocomotion.animatorConstraint == KEEP_POSITION) agent.isStopped = true;
}

}  // namespace Tessera::Characters
