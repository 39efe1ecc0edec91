/*
 * Copies an action's settings onto the motor type it finds, at once or, for the adventure offsets,
 * over several frames. `InstantExecute` looks the motor up and hands it to the action's
 * `Configure`. Turning the view goes another way: it adds to the rotation of a steered motor and
 * leaves the settings as they are.
 */
#include "modules/camera/motor_actions.h"

#include "core/actions/countdown.h"

namespace Tessera::Cameras {

bool ActionAdventureCamera::InstantExecute(Ref<SceneObject> target, ActionSpan actions, int index) {
    // The switches are set here in either case. False leaves the offsets to `Execute`.
    MotorAction::InstantExecute(target, actions, index);
    return !changeTargetOffset && !changePivotOffset;
}

// All three are written each time, so an action meant only to move an offset sets the switches
// too.
void ActionAdventureCamera::Configure(CameraMotorTypeAdventure& motor) const {
    motor.allowOrbitInput = allowOrbitInput;
    motor.allowZoom = allowZoom;
    motor.avoidWallClip = avoidWallClip;
}

Routine ActionAdventureCamera::Execute(Ref<SceneObject>, ActionSpan, int) {
    if (const Ref<CameraMotorTypeAdventure> motor = FindMotor()) {
        // The start is read once, so the blend runs between fixed ends. An offset that isn't to
        // change starts and ends at the same value, which is still written in every frame of the
        // glide.
        const Vector3 targetFrom = motor->targetOffset, targetTo = changeTargetOffset ? targetOffset : targetFrom;
        const Vector3 pivotFrom = motor->pivotOffset, pivotTo = changePivotOffset ? pivotOffset : pivotFrom;
        // The motor is tested again after each wait, as it can go away while the routine is
        // suspended.
        for (const auto glide = Countdown::InGameTime(duration); motor && !glide.IsOverdue();) {
            motor->targetOffset = Lerp(targetFrom, targetTo, glide.Fraction());
            motor->pivotOffset = Lerp(pivotFrom, pivotTo, glide.Fraction());
            co_yield NextFrame{};
        }
        // The loop stops once the time is up, so its last blend can fall short: with a duration of
        // 0.2, a last frame at 0.19 reaches only 0.95 of the way. This sets the exact ends.
        if (motor) {
            motor->targetOffset = targetTo;
            motor->pivotOffset = pivotTo;
        }
    }
    co_yield 0;
}

void ActionAdventureCamera::Describe(Fields& fields) {
    MotorAction::Describe(fields);
    fields("allowOrbitInput", allowOrbitInput);
    fields("allowZoom", allowZoom);
    fields("avoidWallClip", avoidWallClip);
    fields("changeTargetOffset", changeTargetOffset);
    fields("changePivotOffset", changePivotOffset);
    fields("duration", duration);
    fields("targetOffset", targetOffset);
    fields("pivotOffset", pivotOffset);
}

// These replace the motor's values together, so a setting left at its default overwrites what the
// motor had.
void ActionFPSCamera::Configure(CameraMotorTypeFirstPerson& motor) const {
    motor.positionOffset = positionOffset;
    motor.headbobPeriod = period;
    motor.headbobAmount = amount;
    motor.modelManipulator = modelManipulator;
}

void ActionFPSCamera::Describe(Fields& fields) {
    MotorAction::Describe(fields);
    fields("positionOffset", positionOffset);
    fields("period", period);
    fields("amount", amount);
    fields("modelManipulator", modelManipulator);
}

void ActionFixedCamera::Describe(Fields& fields) {
    MotorAction::Describe(fields);
    fields("lookAt", lookAt);
}

void ActionFollowCamera::Configure(CameraMotorTypeFollow& motor) const {
    motor.anchor = anchor;
    motor.lookAt = lookAt;
}

void ActionFollowCamera::Describe(Fields& fields) {
    MotorAction::Describe(fields);
    fields("anchor", anchor);
    fields("lookAt", lookAt);
}

void ActionRailwayCamera::Describe(Fields& fields) {
    MotorAction::Describe(fields);
    fields("target", target);
}

void ActionTargetCamera::Configure(CameraMotorTypeTarget& motor) const {
    motor.anchorDistance = anchorDistance;
    motor.horizontalOffset = horizontalOffset;
    motor.anchor = anchor;
    motor.target = target;
}

void ActionTargetCamera::Describe(Fields& fields) {
    MotorAction::Describe(fields);
    fields("anchorDistance", anchorDistance);
    fields("horizontalOffset", horizontalOffset);
    fields("anchor", anchor);
    fields("target", target);
}

void ActionCameraRotate::Perform(Ref<SceneObject> invoker) {
    const Ref<CameraMotor> motor = mainCamera ? *CameraMotor::MAIN_MOTOR : cameraMotor;
    // Unlike the exact match in `FindMotor`, this takes types derived from the steered one.
    const Ref<SteeredMotorType> steered = motor ? motor->cameraMotorType.As<SteeredMotorType>() : nullptr;
    if (!steered) return;
    // Reading the pitch in a statement of its own puts it before the yaw; as two arguments, their
    // order would be unspecified.
    const float vertical = pitch.GetValue(invoker);
    steered->AddRotation(yaw.GetValue(invoker), vertical);
}

void ActionCameraRotate::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("cameraMotor", cameraMotor);
    fields("pitch", pitch);
    fields("yaw", yaw);
}

}  // namespace Tessera::Cameras
