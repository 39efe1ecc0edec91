#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/variable_property.h"
#include "modules/camera/camera_controller.h"

// Actions on the camera of the camera hook. Without one they do nothing.
namespace Tessera::Cameras {

/// An action that needs the hooked camera's controller.
class ControllerAction : public InstantAction {
protected:
    virtual void Apply(CameraController& controller, Ref<SceneObject> invoker) = 0;

private:
    void Perform(Ref<SceneObject> invoker) final;
};

/// Hands the camera to another motor.
class ActionCameraChange : public ControllerAction {
public:
    /// The main motor, in place of `cameraMotor`.
    bool mainCameraMotor = false;
    Ref<CameraMotor> cameraMotor;
    float transitionTime = 0;

    void Describe(Fields& fields) override;
    void Apply(CameraController& controller, Ref<SceneObject>) override;
};

/// Hands the camera to the motor of the object in a variable.
class ActionCameraChangeVariable : public ControllerAction {
public:
    VariableProperty variable;
    float transitionTime = 0;

    void Describe(Fields& fields) override;
    void Apply(CameraController& controller, Ref<SceneObject> invoker) override;
};

/// Changes which layers the camera shows.
class ActionCameraCullingMask : public InstantAction {
public:
    LayerMask cullingMask = ALL_LAYERS;

    void Describe(Fields& fields) override { fields("cullingMask", cullingMask); }
    void Perform(Ref<SceneObject>) override;
};

/// Changes how long the camera takes to catch up with its motor.
class ActionCameraDamping : public ControllerAction {
public:
    float dampingTranslation = CameraController::CameraSmoothTime::DEFAULT_DURATION;
    float dampingRotation = CameraController::CameraSmoothTime::DEFAULT_DURATION;

    void Describe(Fields& fields) override;
    void Apply(CameraController& controller, Ref<SceneObject>) override;
};

/// The settings of a shake; see `CameraShake`.
class ShakeAction : public ControllerAction {
public:
    float roughness, magnitude;
    bool shakePosition = true, shakeRotation = true;
    /// Whether it is felt only within `radius` of `origin`.
    bool setOrigin = false;
    TargetSceneObject origin{TargetSceneObject::Target::Camera};
    float radius = 10;

    void Describe(Fields& fields) override;

protected:
    ShakeAction(float roughness, float magnitude) : roughness(roughness), magnitude(magnitude) {}

    CameraShake MakeShake(float duration, Ref<SceneObject> invoker) const;
};

/// Gives the camera a jolt that fades.
class ActionCameraShakeBurst : public ShakeAction {
public:
    float duration = 1;

    ActionCameraShakeBurst() : ShakeAction(10, 0.5f) {}

    void Describe(Fields& fields) override;
    void Apply(CameraController& controller, Ref<SceneObject> invoker) override;
};

/// Starts the one shake that goes on and on, or fades it out.
class ActionCameraShakeSustain : public ShakeAction {
public:
    enum class Type { StartShake, StopShake };

    Type type = Type::StartShake;
    float fadeTime = 3;

    ActionCameraShakeSustain() : ShakeAction(5, 0.2f) {}

    void Describe(Fields& fields) override;
    void Apply(CameraController& controller, Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Cameras
