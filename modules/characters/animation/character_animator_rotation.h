#pragma once

#include "core/tessera.h"
#include "platform/base/maths.h"
#include "platform/scene/game_time.h"

namespace Tessera::Characters {

/// How a model should be turned within its character. Each angle reaches its target a moment after that is set.
class CharacterAnimatorRotation {
public:
    static constexpr float ROTATION_SMOOTH = 0.1f;

    /// Once a frame. Gives pitch, yaw and roll.
    Vector3 Update() { return {x.Update(), y.Update(), z.Update()}; }

    void SetPitch(float degrees) { x.SetTarget(degrees); }
    void SetYaw(float degrees) { y.SetTarget(degrees); }
    void SetRoll(float degrees) { z.SetTarget(degrees); }
    void SetQuaternion(Quaternion rotation) {
        const Vector3 angles = ToEuler(rotation);
        SetPitch(angles.x);
        SetYaw(angles.y);
        SetRoll(angles.z);
    }

    Quaternion GetCurrentRotation() const { return FromEuler({x.value, y.value, z.value}); }
    Quaternion GetTargetRotation() const { return FromEuler({x.target, y.target, z.target}); }

private:
    struct AnimFloat {
        float target = 0, value = 0;
        /// When the target was set.
        float time = 0;

        float Update() { return value = LerpAngle(value, target, Progress(Time::Now() - time, ROTATION_SMOOTH)); }
        void SetTarget(float degrees) {
            target = degrees;
            time = Time::Now();
        }
    };

    AnimFloat x, y, z;
};

}  // namespace Tessera::Characters
