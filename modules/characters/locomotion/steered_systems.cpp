/*
 * Turns a stored direction into one frame of walking or turning through the character controller.
 * Every Update runs the base step and releases the navigation agent before it moves the body. The
 * direction stays in force until it is set again.
 */
#include "modules/characters/locomotion/steered_systems.h"

#include "platform/scene/game_time.h"

namespace Tessera::Characters {

ILocomotionSystem::Mover LocomotionSystemDirectional::Update() {
    if (!characterLocomotion.characterController->IsEnabled()) return Mover::CharacterController;
    ILocomotionSystem::Update();
    ReleaseAgent();

    Vector3 direction = desiredDirection;
    const float speed = CalculateSpeed(direction);
    Quaternion rotation = UpdateRotation(direction);
    UpdateAnimationConstraints(direction, rotation);
    // Clamping lets a half-pushed stick walk at half speed, while a diagonal of length 1.4 gets no
    // more than full speed.
    if (MoveFreely(ClampLength(direction * HORIZONTAL_PLANE, 1) * speed)) Face(rotation);
    return Mover::CharacterController;
}

ILocomotionSystem::Mover LocomotionSystemTank::Update() {
    ILocomotionSystem::Update();
    ReleaseAgent();

    // A dash asks which way the character is going.
    movementDirection = IsZero(desiredDirection) ? Body().Forward() : Normalized(desiredDirection);
    // Degrees for this frame: a turn of 0.5 at 360 degrees a second over 0.02 seconds gives 3.6.
    pivotSpeed = rotationY * characterLocomotion.angularSpeed * Time::Delta();
    if (MoveFreely(desiredDirection * CalculateSpeed(desiredDirection))) {
        Face(Body().Rotation() * AngleAxis(pivotSpeed, UP));
    }
    return Mover::CharacterController;
}

ILocomotionSystem::Mover LocomotionSystemRotation::Update() {
    ILocomotionSystem::Update();
    ReleaseAgent();

    pivotSpeed = PivotSpeed();
    Face(UpdateRotation(desiredDirection));
    MoveAt(FallVelocity());
    return Mover::CharacterController;
}

float LocomotionSystemRotation::PivotSpeed() const {
    const float ahead = glm::dot(Body().Forward(), desiredDirection);
    const float aside = glm::dot(Body().Right(), desiredDirection);
    if (std::abs(ahead) < ERROR_MARGIN) return 0;
    if (ahead > 0) return aside;
    // Facing away gives a full turn to the nearer side; straight behind counts as 1.
    return aside < 0 ? -1 : 1;
}

}  // namespace Tessera::Characters
