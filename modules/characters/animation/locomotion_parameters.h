#pragma once

#include "modules/characters/character.h"
#include "platform/animation/animator.h"

namespace Tessera::Characters {

/// Turns how a character moves into the smoothed parameters that its controller reads.
class LocomotionParameters {
public:
    static constexpr float NORMAL_SMOOTH = 0.1f;
    /// Landing at this speed has full force.
    static constexpr float MAX_LAND_FORCE_SPEED = -10;
    /// Anything smaller counts as 0.
    static constexpr float FLOAT_ERROR_MARGIN = 0.01f;

    /// Once a frame. `modelYaw` is how far the model is turned within the character.
    void Write(Animator& animator, const Character& character, float modelYaw);

    // These two jump, and then die away.
    void Dash() { isDashing.Set(1); }
    void Land(float speed) { landForce.Set(InverseLerp(0, MAX_LAND_FORCE_SPEED, speed)); }

private:
    /// A number that follows its target, and starts on the first one that it is given.
    struct AnimFloat {
        bool setup = false;
        float value = 0, velocity = 0;

        float Get(float target, float smooth);
        void Set(float newValue) { *this = {true, newValue, 0}; }
    };

    AnimFloat moveForward, moveSides, movement, turnSpeed, verticalSpeed;
    AnimFloat isGrounded, isSliding, isDashing, landForce;
    AnimFloat normalX, normalY, normalZ;
};

}  // namespace Tessera::Characters
