#pragma once

#include "modules/characters/animation/character_animator.h"

namespace Tessera::Characters {

/// The base of the helpers that bend a character's humanoid model after its clips have posed it. Each sits on the
/// model, and does nothing until the character's animator has set it up.
class CharacterIK : public Component, public IkPassListener {
public:
    CharacterAnimator::EventIK eventBeforeIK, eventAfterIK;

    virtual void Setup(Character& owner) {
        character = owner;
        characterAnimator = owner.GetComponent<CharacterAnimator>();
        animator = GetComponent<Animator>();
    }

    void IkPass(int layer) final {
        if (!IsInCharge()) return;
        eventBeforeIK.Invoke(layer);
        Solve(animator->Ik());
        eventAfterIK.Invoke(layer);
    }

protected:
    virtual void Solve(IkTargets& targets) = 0;

    /// A character that lies or is getting up is left alone, unless the helper says otherwise.
    bool IsInCharge() const {
        return character && characterAnimator && animator && (WorksWhileRagdoll() || !character->IsRagdoll());
    }
    virtual bool WorksWhileRagdoll() const { return false; }

    Ref<Character> character;
    Ref<CharacterAnimator> characterAnimator;
    Ref<Animator> animator;
};

}  // namespace Tessera::Characters
