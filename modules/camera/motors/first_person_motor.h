#pragma once

#include "modules/camera/motors/steered_motor.h"

namespace Tessera::Cameras {

/// Looks out of the player's head. The view holds still while the player is not controllable, and without a player it
/// stays at the motor.
class CameraMotorTypeFirstPerson : public SteeredMotorType {
public:
    /// What keeps the player's own model out of the view.
    enum class ModelManipulator { None, Hide3DModel, StiffSpineAnimation };
    using RotateInput = MouseInput;

    static constexpr std::string_view NAME = "First Person Camera";

    /// Along the player's axes.
    Vector3 positionOffset{0, 2, 0};
    RotateInput rotateInput = RotateInput::MouseMove;
    /// A smoothing time.
    float smoothRotation = 0.1f;
    /// The head bobs from half the player's running speed up. A period of 0 keeps it still.
    float headbobPeriod = 0.25f;
    Vector3 headbobAmount{0.1f, 0.05f, 0.01f};
    ModelManipulator modelManipulator = ModelManipulator::Hide3DModel;

    CameraMotorTypeFirstPerson() : SteeredMotorType(2) {}

    /// The player, if there is one.
    static Ref<Transform> GetTarget();

    void EnableMotor() override;
    void DisableMotor() override;
    Vector3 GetPosition(const CameraController& camera, bool withoutSmoothing) override;
    /// This is also what reads the input and moves the view on, so ask once a frame.
    Vector3 GetDirection(const CameraController& camera, bool withoutSmoothing) override;
    void Describe(Fields& fields) override;

private:
    Vector3 Headbob() const;

    /// The yaw and the pitch. Here a positive pitch looks up.
    float rotationX = 0, rotationY = 0;
    float rotationXVelocity = 0, rotationYVelocity = 0;
    /// What `EnableMotor` did to the model. `modelManipulator` may have changed by the time that is undone.
    ModelManipulator manipulated = ModelManipulator::None;
};

}  // namespace Tessera::Cameras
