#pragma once

#include "modules/characters/character.h"

namespace Tessera::Characters {

/// On a character's model: takes the events of its clips to the character.
class CharacterAnimatorEvents : public Component {
public:
    Ref<Character> character;

    /// For that many seconds the character stands still, or keeps walking.
    void Event_KeepPosition(float timeout) { Constrain(CharacterLocomotion::ANIM_CONSTRAINT::KEEP_POSITION, timeout); }
    void Event_KeepMovement(float timeout) { Constrain(CharacterLocomotion::ANIM_CONSTRAINT::KEEP_MOVEMENT, timeout); }

    /// With the weight of the clip. One that hardly shows makes no footstep.
    void Event_BothSteps(float weight) { Step(CharacterLocomotion::STEP::Any, weight); }
    void Event_LeftStep(float weight) { Step(CharacterLocomotion::STEP::Left, weight); }
    void Event_RightStep(float weight) { Step(CharacterLocomotion::STEP::Right, weight); }

    void DescribeMethods(Methods& methods) override;

private:
    void Constrain(CharacterLocomotion::ANIM_CONSTRAINT constraint, float timeout);
    void Step(CharacterLocomotion::STEP step, float weight);
};

}  // namespace Tessera::Characters
