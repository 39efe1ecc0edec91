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

    /// A clip that hardly shows in the blend makes no footstep, whatever the event's argument.
    void Event_BothSteps() { Step(CharacterLocomotion::STEP::Any); }
    void Event_LeftStep() { Step(CharacterLocomotion::STEP::Left); }
    void Event_RightStep() { Step(CharacterLocomotion::STEP::Right); }

    static void DescribeMethods(Methods& methods);

private:
    void Constrain(CharacterLocomotion::ANIM_CONSTRAINT constraint, float timeout);
    void Step(CharacterLocomotion::STEP step);
};

}  // namespace Tessera::Characters
