#pragma once

#include "modules/characters/animation/character_animator.h"
#include "modules/characters/logic/character_action.h"

namespace Tessera::Characters {

/// An instant action on one character's animator. Without either it does nothing.
class AnimatorAction : public CharacterAction {
protected:
    explicit AnimatorAction(Who byDefault = Who::Character) : CharacterAction(byDefault) {}

    virtual void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) = 0;

private:
    void ActOn(Character& subject, Ref<SceneObject> invoker) final {
        if (const Ref<CharacterAnimator> animator = subject.GetCharacterAnimator()) Animate(*animator, invoker);
    }
};

}  // namespace Tessera::Characters
