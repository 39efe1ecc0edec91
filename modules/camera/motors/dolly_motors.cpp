/*
 * Moves a separate head object, made when first needed, between the motor's position and an end
 * point. The types differ in where the fraction comes from: one eases it over the time since it
 * became current, the other projects a target onto a track.
 */
#include "modules/camera/motors/dolly_motors.h"

#include "platform/scene/game_time.h"

namespace Tessera::Cameras {

SceneObject& DollyMotorType::Head() {
    if (!cameraHead) cameraHead = SceneObject::Create("Motor Head", Owner());
    return *cameraHead;
}

void DollyMotorType::MoveHead(float fraction) {
    // Unclamped, so an easing that goes beyond 1 carries the head past the end point.
    Head().GetTransform().SetPosition(LerpUnclamped(MotorPosition(), cameraEndPoint, fraction));
}

void DollyMotorType::Describe(Fields& fields) {
    ICameraMotorType::Describe(fields);
    fields("cameraEndPoint", cameraEndPoint);
    fields("lookAt", lookAt);
}

void CameraMotorTypeTween::EnableMotor() {
    beginTime = Time::Now();
    // Puts the head at its start at once, so that the place left by an earlier run isn't read
    // before the next update.
    UpdateMotor();
}

void CameraMotorTypeTween::UpdateMotor() {
    MoveHead(Easing::GetEase(easing, 0, 1, Progress(Time::Now() - beginTime, duration)));
}

void CameraMotorTypeTween::Describe(Fields& fields) {
    DollyMotorType::Describe(fields);
    fields("duration", duration);
    fields("easing", easing);
}

void CameraMotorTypeRailway::UpdateMotor() {
    const std::optional<Vector3> position = target->FindPosition(Owner());
    if (!position) return;
    const Vector3 start = targetPoints.at(0), track = targetPoints.at(1) - start;
    // For a track from (0, 0, 0) to (10, 0, 0) and a target at (4, 3, 0), this is 40 / 100 = 0.4,
    // as sideways distance doesn't count. A target beyond either end holds the head there, and a
    // track of no length gives 0.
    MoveHead(Clamp01(DivideOr(glm::dot(*position - start, track), SquaredLength(track), 0)));
}

void CameraMotorTypeRailway::Describe(Fields& fields) {
    DollyMotorType::Describe(fields);
    fields("targetPoints", targetPoints);
    fields("target", target);
}

void CameraMotorTypeRailway::AfterReading() const {
    // `UpdateMotor` reads both points by index and relies on this.
    if (targetPoints.size() != 2) throw ContentError("a railway's targetPoints are exactly two points");
}

}  // namespace Tessera::Cameras
