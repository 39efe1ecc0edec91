#pragma once

#include <optional>

#include "modules/camera/camera_motor.h"
#include "modules/camera/camera_shake.h"

namespace Tessera::Cameras {

/// Moves its camera after one motor at a time, late in each frame, and shakes it. Without a motor it does nothing.
class CameraController : public Component {
public:
    /// About how long the camera takes to catch up with a motor that wants smoothing.
    struct CameraSmoothTime {
        static constexpr float DEFAULT_DURATION = 0.1f;

        float positionDuration = DEFAULT_DURATION, rotationDuration = DEFAULT_DURATION;
        Vector3 positionVelocity, rotationVelocity;

        void Describe(Fields& fields);
    };

    /// Setting it directly skips the transition, and tells neither motor.
    Ref<CameraMotor> currentCameraMotor;
    CameraSmoothTime cameraSmoothTime;

    /// Blends to the motor's view over that many seconds, or cuts to it. Does nothing for the current motor.
    void ChangeCameraMotor(Ref<CameraMotor> cameraMotor, float duration = 0);

    /// A burst, which fades over its duration.
    void AddShake(const CameraShake& cameraShake) { shakes.push_back(cameraShake); }
    /// Shakes at full strength until it is stopped, in place of any earlier one.
    void SetSustainShake(const CameraShake& cameraShake) { sustainShake = cameraShake; }
    void StopSustainShake(float fadeTime);

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void FirstFrame() override;
    void LateStep() override;

private:
    static constexpr float LONG_AGO = -1000;

    Ref<ICameraMotorType> CurrentType() const;
    void BeginTransition(float time, float duration);
    void CutTo(ICameraMotorType& motor, bool withoutSmoothing);
    void LookAlong(Vector3 direction);

    // `progress` is that of the transition, and 1 when there is none.
    void UpdatePosition(ICameraMotorType& motor, float progress);
    void UpdateRotation(ICameraMotorType& motor, float progress);
    void UpdateShake();

    /// When the last change of motor began, and the view it began from.
    float transitionTime = LONG_AGO, transitionDuration = 0;
    Vector3 transitionInitPosition, transitionInitDirection;

    std::optional<CameraShake> sustainShake;
    std::vector<CameraShake> shakes;
};

}  // namespace Tessera::Cameras
