#pragma once

#include "core/tessera.h"
#include "platform/base/curve.h"
#include "platform/scene/transform.h"

namespace Tessera::Cameras {

class CameraController;

/// Smooth noise that a controller adds to its camera's pose. It starts when it is made.
class CameraShake {
public:
    /// Units and degrees for each unit of a sample.
    static constexpr float COEF_SHAKE_POSITION = 1, COEF_SHAKE_ROTATION = 25;
    static constexpr float SEED_MIN = 0, SEED_MAX = 1000;
    /// How a burst fades, from 1 to 0.
    static const Curve EASING;

    /// `roughness` is how fast it trembles. One with an `origin` weakens with distance, to nothing at `radius`.
    CameraShake(float duration, float roughness, float magnitude, bool shakePosition = true, bool shakeRotation = true,
                Ref<Transform> origin = {}, float radius = 0);
    /// Carries on where `cameraShake` is, for another `duration`.
    CameraShake(float duration, const CameraShake& cameraShake);

    /// This frame's sample: up to half the magnitude either way along each axis.
    Vector3 Update(const CameraController& camera);

    float GetNormalizedProgress() const;
    bool IsComplete() const { return GetNormalizedProgress() >= 1; }
    float GetEasing() const { return EASING.Evaluate(GetNormalizedProgress()); }

    Vector3 GetInfluencePosition() const { return Vector3(shakePosition ? 1 : 0); }
    Vector3 GetInfluenceRotation() const { return Vector3(shakeRotation ? 1 : 0); }

private:
    float FallOff(const CameraController& camera) const;

    bool shakePosition, shakeRotation;
    float magnitude, roughness;
    Vector3 seed;
    /// How far along the noise it has come.
    float perlinSpeed = 0;
    float startTime, duration;
    Ref<Transform> origin;
    float radius;
};

}  // namespace Tessera::Cameras
