/*
 * Hands the registry the camera's controller and motor, then the motor types, then the actions.
 * Nothing here finds types by itself, so a new motor type or action has to be added to one of
 * these lists by hand.
 */
#include "modules/camera/register_camera_types.h"

#include "modules/camera/camera_actions.h"
#include "modules/camera/motor_actions.h"
#include "platform/object/registry.h"

namespace Tessera::Cameras {

void RegisterCameraTypes(Registry& registry) {
    registry.Add<CameraController, CameraMotor>();
    registry.Add<CameraMotorTypeAdventure, CameraMotorTypeFirstPerson, CameraMotorTypeFixed, CameraMotorTypeFollow>();
    registry.Add<CameraMotorTypeTarget, CameraMotorTypeTween, CameraMotorTypeRailway>();

    registry.Add<ActionCameraChange, ActionCameraChangeVariable, ActionCameraCullingMask, ActionCameraDamping>();
    registry.Add<ActionCameraRotate, ActionCameraShakeBurst, ActionCameraShakeSustain>();
    registry.Add<ActionAdventureCamera, ActionFPSCamera, ActionFixedCamera, ActionFollowCamera>();
    registry.Add<ActionRailwayCamera, ActionTargetCamera>();
}

}  // namespace Tessera::Cameras
