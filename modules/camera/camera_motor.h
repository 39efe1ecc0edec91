#pragma once

#include "core/tessera.h"
#include "platform/base/engine_local.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

// Plural, so as not to hide the platform's class `Camera` from the rest of Tessera.
namespace Tessera::Cameras {

class CameraController;
class CameraMotor;

/// How a motor works out where the camera should be. It does so in every frame, current or not, so that it is already
/// in place when the camera comes to it.
class ICameraMotorType : public Component {
public:
    enum class Projection { Orthographic, Perspective };

    static constexpr std::string_view NAME = "ICameraMotor";

    /// Whether the three below are applied to the camera.
    bool setCameraProperties = false;
    Projection projection = Projection::Perspective;
    /// Half the height of an orthographic view.
    float cameraSize = 5;
    float fieldOfView = 60;

    void Initialize(CameraMotor& owner);

    /// It has become the current motor, or has ceased to be.
    virtual void EnableMotor() {}
    virtual void DisableMotor() {}
    virtual void UpdateMotor() {}

    /// `withoutSmoothing` asks for the settled view. A zero direction leaves the camera looking where it does.
    virtual Vector3 GetPosition(const CameraController& /*camera*/, bool /*withoutSmoothing*/) {
        return MotorPosition();
    }
    virtual Vector3 GetDirection(const CameraController& /*camera*/, bool /*withoutSmoothing*/) {
        return GetTransform().Forward();
    }

    /// Whether the controller is to smooth what it is given.
    virtual bool UseSmoothPosition() const { return true; }
    virtual bool UseSmoothRotation() const { return true; }

    void Describe(Fields& fields) override;
    void FrameStep() override { UpdateMotor(); }

protected:
    /// That of the motor's object, which is usually ours too.
    Vector3 MotorPosition() const;

private:
    Ref<CameraMotor> cameraMotor;
};

/// A place in the level that the camera can be handed to. Without a type it leaves the camera alone.
class CameraMotor : public Component {
public:
    /// Of those that are marked as main, the one that was created last.
    static inline EngineLocal<Ref<CameraMotor>> MAIN_MOTOR;

    bool isMainCameraMotor = false;
    Ref<ICameraMotorType> cameraMotorType;

    void Describe(Fields& fields) override;
    void Created() override;
};

}  // namespace Tessera::Cameras
