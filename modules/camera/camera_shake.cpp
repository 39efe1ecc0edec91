/*
 * Samples smooth noise and scales it by the magnitude and by the distance from an origin, while
 * the fade over time is worked out separately from the clock. `Update` moves the shake along its
 * noise, so a second call in one frame would make it tremble faster; the other queries change
 * nothing.
 */
#include "modules/camera/camera_shake.h"

#include "modules/camera/camera_controller.h"
#include "platform/base/random.h"
#include "platform/scene/game_time.h"

namespace Tessera::Cameras {

const Curve CameraShake::EASING = Curve::EaseInOut(0, 1, 1, 0);

CameraShake::CameraShake(float duration, float roughness, float magnitude, bool shakePosition, bool shakeRotation,
                         Ref<Transform> origin, float radius)
    : shakePosition(shakePosition),
      shakeRotation(shakeRotation),
      magnitude(magnitude),
      roughness(roughness),
      startTime(Time::Now()),
      duration(duration),
      origin(origin),
      radius(radius) {
    for (int axis = 0; axis < 3; ++axis) seed[axis] = Random::Range(SEED_MIN, SEED_MAX);
}

// The copy keeps the seeds and the place in the noise, so the movement doesn't jump when the clock
// starts again.
CameraShake::CameraShake(float newDuration, const CameraShake& cameraShake) : CameraShake(cameraShake) {
    startTime = Time::Now();
    duration = newDuration;
}

Vector3 CameraShake::Update(const CameraController& camera) {
    Vector3 noise;
    for (int axis = 0; axis < 3; ++axis) noise[axis] = PerlinNoise(perlinSpeed, seed[axis]);
    perlinSpeed += Time::Delta() * roughness;
    // Taking off a half centres the noise on zero: at magnitude 2 and full strength, a sample of
    // 0.75 gives 0.5.
    return (noise - 0.5f) * magnitude * FallOff(camera);
}

float CameraShake::FallOff(const CameraController& camera) const {
    // With a radius of 10, a camera 4 away gets 1 - 0.4 = 0.6 of the shake.
    return origin ? 1 - Progress(glm::distance(origin->Position(), camera.GetTransform().Position()), radius) : 1;
}

float CameraShake::GetNormalizedProgress() const { return Progress(Time::Now() - startTime, duration); }

}  // namespace Tessera::Cameras
