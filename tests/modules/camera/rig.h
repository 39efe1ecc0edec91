#pragma once

#include "modules/camera/camera_controller.h"
#include "tests/core/logic.h"

namespace Testing {

using namespace Tessera::Cameras;

/// A motor that is named and has the id `name`. `type` is the end of its type's class, and `settings` are that type's
/// fields, each followed by a comma.
inline std::string Motor(std::string_view name, std::string_view type, std::string_view settings = {}, Vector3 at = {},
                         float yaw = 0) {
    return fmt::format(
        R"({{"name": "{0}", "$id": "{0}", "position": [{1}, {2}, {3}], "rotation": [0, {4}, 0], "components": [
        {{"$type": "CameraMotor", "cameraMotorType": {{{5} "$type": "CameraMotorType{6}"}}}}]}})",
        name, at.x, at.y, at.z, yaw, settings, type);
}

/// A player who is only a place, named "Player".
inline std::string PlayerAt(Vector3 at, Vector3 rotation = {}) {
    return fmt::format(R"({{"name": "Player", "position": [{}, {}, {}], "rotation": [{}, {}, {}],
                            "components": [{{"$type": "HookPlayer"}}, {{"$type": "SphereCollider", "radius": 1.5}}]}})",
                       at.x, at.y, at.z, rotation.x, rotation.y, rotation.z);
}

/// A world whose camera has had one frame on the motor "A" among `objects`, which is made the main one.
struct Rig : World {
    explicit Rig(std::string_view objects)
        : World({.shipped = {"Characters", "Tessera"}}),
          controller(*Add(Joined(R"({"name": "Camera", "components": [{"$type": "Camera"}, {"$type": "HookCamera"},
                                     {"$type": "CameraController", "currentCameraMotor": "@A"}]})",
                                 objects))
                          ->GetComponent<CameraController>()),
          view(controller.GetTransform()) {
        Step();
        *CameraMotor::MAIN_MOTOR = controller.currentCameraMotor;
    }

    void ChangeTo(std::string_view motor, float seconds = 0) {
        controller.ChangeCameraMotor(Get<CameraMotor>(motor), seconds);
    }

    CameraController& controller;
    Transform& view;
};

}  // namespace Testing
