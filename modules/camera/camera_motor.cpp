/*
 * Ties a motor's type to the motor when that is created, so that the type can later take its
 * position from the motor's object, and records the motor if it is the main one.
 */
#include "modules/camera/camera_motor.h"

#include "platform/render/camera.h"

namespace Tessera::Cameras {

void ICameraMotorType::Initialize(CameraMotor& owner) { cameraMotor = owner; }

Vector3 ICameraMotorType::MotorPosition() const {
    // Until `Initialize` has run there is no motor to ask, so the type's own object stands in.
    return (cameraMotor ? cameraMotor->GetTransform() : GetTransform()).Position();
}

void ICameraMotorType::Describe(Fields& fields) {
    fields("setCameraProperties", setCameraProperties);
    fields("projection", projection);
    fields("cameraSize", cameraSize);
    fields("fieldOfView", fieldOfView);
}

void CameraMotor::Created() {
    if (isMainCameraMotor) *MAIN_MOTOR = this;
    if (cameraMotorType) cameraMotorType->Initialize(*this);
    // A camera here only served to frame the shot.
    if (const Ref<Camera> preview = GetComponent<Camera>()) preview->SetEnabled(false);
}

void CameraMotor::Describe(Fields& fields) {
    fields("isMainCameraMotor", isMainCameraMotor);
    fields("cameraMotorType", cameraMotorType);
}

}  // namespace Tessera::Cameras
