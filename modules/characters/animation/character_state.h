#pragma once

#include "core/tessera.h"
#include "platform/animation/animator_controller.h"

namespace Tessera::Characters {

class CharacterAnimation;

/// A way for a character to hold itself for a while: a controller, and gestures that lead into it and out of it.
class CharacterState : public Asset {
public:
    /// Which of the three controllers is used.
    enum class StateType { Simple, Locomotion, Other };

    StateType type = StateType::Simple;
    Ref<OverrideController> rtcSimple, rtcLocomotion;
    Ref<RuntimeController> rtcOther;
    Ref<AnimationClip> enterClip, exitClip;
    Ref<BodyMask> enterAvatarMask, exitAvatarMask;

    Ref<RuntimeController> GetRuntimeAnimatorController() const;
    void StartState(CharacterAnimation& animation) const;
    void ExitState(CharacterAnimation& animation) const;

    void Describe(Fields& fields) override;
};

/// A note that editing tools file clips under.
class AnimationClipGroup : public Asset {
public:
    std::string message;

    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Characters
