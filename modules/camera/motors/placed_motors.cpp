/*
 * Moves the motors' own objects to follow what their references name. Each `UpdateMotor` resolves
 * its references first and writes the pose only when it has what it needs, and the getters in the
 * header then read that pose back.
 */
#include "modules/camera/motors/placed_motors.h"

namespace Tessera::Cameras {

void CameraMotorTypeFixed::Describe(Fields& fields) {
    ICameraMotorType::Describe(fields);
    fields("lookAt", lookAt);
}

void CameraMotorTypeFollow::UpdateMotor() {
    const Ref<Transform> followed = anchor->GetTransform(Owner());
    if (!followed) return;
    Transform& pose = GetTransform();
    pose.SetPosition(followed->Position() + anchorOffset);
    // Adds the turn from the present forward axis to the wanted one on top of the present
    // rotation. The position is set before this, so a direction measured from the owner starts at
    // the new place.
    pose.SetRotation(FromToRotation(pose.Forward(), lookAt->GetDirection(Owner())) * pose.Rotation());
}

void CameraMotorTypeFollow::Describe(Fields& fields) {
    ICameraMotorType::Describe(fields);
    fields("anchor", anchor);
    fields("anchorOffset", anchorOffset);
    fields("lookAt", lookAt);
}

void CameraMotorTypeTarget::UpdateMotor() {
    const Ref<Transform> shoulder = anchor->GetTransform(Owner());
    const std::optional<Vector3> aim = target->FindPosition(Owner());
    if (!shoulder || !aim) return;

    const Vector3 from = shoulder->Position() + shoulder->DirectionToWorld(anchorOffset);
    Transform& pose = GetTransform();
    pose.SetPosition(from);
    // With the target right at the anchor, it stays turned as it was and still stands back.
    pose.LookAt(*aim);
    // The aim was taken from the shoulder point, and stepping back does not change it. By default
    // the camera ends 3 behind that point and 0.5 to its right.
    pose.SetPosition(from - pose.Forward() * anchorDistance + pose.Right() * horizontalOffset);
}

void CameraMotorTypeTarget::Describe(Fields& fields) {
    ICameraMotorType::Describe(fields);
    fields("anchorDistance", anchorDistance);
    fields("horizontalOffset", horizontalOffset);
    fields("anchor", anchor);
    fields("anchorOffset", anchorOffset);
    fields("target", target);
}

}  // namespace Tessera::Cameras
