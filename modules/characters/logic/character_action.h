/*
 * Turns a target into a character and passes it on by reference, so that no ActOn has to test for
 * null.
 */
#pragma once

#include "core/runtime/action.h"
#include "modules/characters/target_character.h"

namespace Tessera::Characters {

/// An instant action on one character. Without that character it does nothing.
class CharacterAction : public InstantAction {
public:
    TargetCharacter character;

    void Describe(Fields& fields) override { fields("character", character); }

protected:
    using Who = TargetCharacter::Target;

    // A subclass chooses whom it acts on by default, as ActionCharacterMount does with
    // Who::Player.
    explicit CharacterAction(Who byDefault = Who::Character) : character(byDefault) {}

    virtual void ActOn(Character& subject, Ref<SceneObject> invoker) = 0;

private:
    // Final, so that subclasses cannot bypass the null test.
    void Perform(Ref<SceneObject> target) final {
        if (const Ref<Character> subject = character.GetCharacter(target)) ActOn(*subject, target);
    }
};

}  // namespace Tessera::Characters
