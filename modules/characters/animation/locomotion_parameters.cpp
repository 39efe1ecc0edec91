/*
 * Turns the character's speeds, flags and ground normal into animator parameters, each smoothed by
 * a value of its own. Dash and Land push two of those values up directly, and the following calls
 * of Write bring them back to their targets. Each call advances the smoothing by one frame's time.
 */
#include "modules/characters/animation/locomotion_parameters.h"

#include "platform/scene/game_time.h"

namespace Tessera::Characters {
namespace {

constexpr int MOVE_FORWARD = ParameterId("MoveForward"), MOVE_SIDES = ParameterId("MoveSides");
constexpr int MOVEMENT = ParameterId("Movement"), TURN_SPEED = ParameterId("TurnSpeed");
constexpr int VERTICAL_SPEED = ParameterId("VerticalSpeed"), LAND_FORCE = ParameterId("LandForce");
constexpr int IS_GROUNDED = ParameterId("IsGrounded"), IS_SLIDING = ParameterId("IsSliding");
constexpr int IS_DASHING = ParameterId("IsDashing");
constexpr int NORMAL_X = ParameterId("NormalX"), NORMAL_Y = ParameterId("NormalY"), NORMAL_Z = ParameterId("NormalZ");

// Smoothing times, in seconds.
constexpr float SNAPPY = 0.05f, QUICK = 0.1f, EASY = 0.2f, LINGERING = 2;

}  // namespace

float LocomotionParameters::AnimFloat::Get(float target, float smooth) {
    // The first target is taken as it is, so nothing swings up from 0 on the first frame.
    if (!setup) Set(target);
    value = SmoothDamp(value, target, velocity, smooth, Time::Delta());
    // Cuts off the long tail of the smoothing, so that 0.009 becomes exactly 0. The velocity is
    // kept.
    if (std::abs(value) < FLOAT_ERROR_MARGIN) value = 0;
    return value;
}

void LocomotionParameters::Write(Animator& animator, const Character& character, float modelYaw) {
    const Character::State& state = character.GetCharacterState();
    const bool moves = character.IsEnabled() && glm::length(state.forwardSpeed) >= FLOAT_ERROR_MARGIN;
    // Takes the model's own turn out again. With the model at a yaw of 90, a speed of (0, 0, 4)
    // becomes (-4, 0, 0), which at a run speed of 4 sends MoveSides toward -1 and MoveForward
    // toward 0.
    const Vector3 velocity = moves ? AngleAxis(-modelYaw, UP) * state.forwardSpeed : Vector3();
    const Vector3 pace = velocity * DivideOr(1, character.characterLocomotion.runSpeed, 0);

    animator.SetFloat(MOVE_FORWARD, moveForward.Get(pace.z, QUICK));
    animator.SetFloat(MOVE_SIDES, moveSides.Get(pace.x, EASY));
    animator.SetFloat(MOVEMENT, movement.Get(glm::length(pace), QUICK));
    animator.SetFloat(TURN_SPEED, turnSpeed.Get(state.pivotSpeed, QUICK));
    animator.SetFloat(VERTICAL_SPEED, verticalSpeed.Get(state.verticalSpeed, EASY));
    animator.SetFloat(IS_GROUNDED, isGrounded.Get(state.isGrounded, QUICK));
    animator.SetFloat(IS_SLIDING, isSliding.Get(state.isSliding, QUICK));
    animator.SetFloat(IS_DASHING, isDashing.Get(state.isDashing, SNAPPY));
    // The target is always 0, as only Land raises it: a landing at -5 starts it at 0.5.
    animator.SetFloat(LAND_FORCE, landForce.Get(0, LINGERING));

    const Vector3 normal = character.IsGrounded() ? character.GetTransform().DirectionToLocal(state.normal) : UP;
    animator.SetFloat(NORMAL_X, normalX.Get(normal.x, NORMAL_SMOOTH));
    animator.SetFloat(NORMAL_Y, normalY.Get(normal.y, NORMAL_SMOOTH));
    animator.SetFloat(NORMAL_Z, normalZ.Get(normal.z, NORMAL_SMOOTH));
}

}  // namespace Tessera::Characters
