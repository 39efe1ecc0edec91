#pragma once

#include "core/runtime/action.h"
#include "modules/camera/motors/adventure_motor.h"
#include "modules/camera/motors/dolly_motors.h"
#include "modules/camera/motors/first_person_motor.h"
#include "modules/camera/motors/placed_motors.h"

// Actions that change a motor's settings. They leave a motor of another type alone.
namespace Tessera::Cameras {

/// An action on a motor whose type is exactly `MotorType`.
template <class MotorType>
class MotorAction : public IAction {
public:
    /// The main motor, in place of `cameraMotor`.
    bool mainCameraMotor = false;
    Ref<CameraMotor> cameraMotor;

    void Describe(Fields& fields) override {
        fields("mainCameraMotor", mainCameraMotor);
        fields("cameraMotor", cameraMotor);
    }

    bool InstantExecute(Ref<SceneObject>, ActionSpan, int) override {
        if (const Ref<MotorType> motor = FindMotor()) Configure(*motor);
        return true;
    }

protected:
    virtual void Configure(MotorType& motor) const = 0;

    Ref<MotorType> FindMotor() const {
        const Ref<CameraMotor> motor = mainCameraMotor ? *CameraMotor::MAIN_MOTOR : cameraMotor;
        ICameraMotorType* type = motor ? motor->cameraMotorType.Get() : nullptr;
        return type && typeid(*type) == typeid(MotorType) ? static_cast<MotorType*>(type) : nullptr;
    }
};

/// Sets an adventure motor's switches. If it is to change an offset too, it holds its list while that glides.
class ActionAdventureCamera : public MotorAction<CameraMotorTypeAdventure> {
public:
    bool allowOrbitInput = true, allowZoom = true, avoidWallClip = true;
    bool changeTargetOffset = false, changePivotOffset = false;
    float duration = 0.2f;
    Vector3 targetOffset, pivotOffset;

    void Describe(Fields& fields) override;
    bool InstantExecute(Ref<SceneObject> target, ActionSpan actions, int index) override;
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;

private:
    void Configure(CameraMotorTypeAdventure& motor) const override;
};

/// Sets up a first-person motor.
class ActionFPSCamera : public MotorAction<CameraMotorTypeFirstPerson> {
public:
    using ModelManipulator = CameraMotorTypeFirstPerson::ModelManipulator;

    Vector3 positionOffset{0, 2, 0};
    /// Of the head's bobbing.
    float period = 0.5f;
    Vector3 amount{0.05f, 0.05f, 0.01f};
    ModelManipulator modelManipulator = ModelManipulator::StiffSpineAnimation;

    void Describe(Fields& fields) override;

private:
    void Configure(CameraMotorTypeFirstPerson& motor) const override;
};

/// Changes what a fixed motor looks at.
class ActionFixedCamera : public MotorAction<CameraMotorTypeFixed> {
public:
    SharedTarget<TargetDirection> lookAt{TargetDirection::Target::CurrentDirection};

    void Describe(Fields& fields) override;

private:
    void Configure(CameraMotorTypeFixed& motor) const override { motor.lookAt = lookAt; }
};

/// Changes what a follow motor follows and looks at.
class ActionFollowCamera : public MotorAction<CameraMotorTypeFollow> {
public:
    SharedTarget<TargetSceneObject> anchor{TargetSceneObject::Target::Invoker};
    SharedTarget<TargetDirection> lookAt{TargetDirection::Target::Player};

    void Describe(Fields& fields) override;

private:
    void Configure(CameraMotorTypeFollow& motor) const override;
};

/// Changes what a railway motor keeps pace with.
class ActionRailwayCamera : public MotorAction<CameraMotorTypeRailway> {
public:
    SharedTarget<TargetPosition> target{TargetPosition::Target::Invoker};

    void Describe(Fields& fields) override;

private:
    void Configure(CameraMotorTypeRailway& motor) const override { motor.target = target; }
};

/// Sets up a target motor.
class ActionTargetCamera : public MotorAction<CameraMotorTypeTarget> {
public:
    float anchorDistance = 3, horizontalOffset = 0.5f;
    SharedTarget<TargetSceneObject> anchor{TargetSceneObject::Target::Player};
    SharedTarget<TargetPosition> target{TargetPosition::Target::Invoker};

    void Describe(Fields& fields) override;

private:
    void Configure(CameraMotorTypeTarget& motor) const override;
};

/// Turns the view of an adventure or a first-person motor, as the player would.
class ActionCameraRotate : public InstantAction {
public:
    /// The main motor, in place of `cameraMotor`.
    bool mainCamera = true;
    Ref<CameraMotor> cameraMotor;
    NumberProperty pitch{10}, yaw{0};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Cameras
