#pragma once

#include "core/runtime/igniter.h"
#include "core/variables/variable_property.h"
#include "modules/characters/target_character.h"

namespace Tessera::Characters {

/// Fires on something that a character does, with that character's object as the invoker. It listens to the one that
/// `character` names before its first frame, and to no other.
class CharacterIgniter : public Igniter {
public:
    TargetCharacter character{TargetCharacter::Target::Player};

    void Describe(Fields& fields) override;
    void FirstFrame() override;

protected:
    virtual void ListenTo(Character& subject) = 0;

    Ref<SceneObject> CharacterObject() const;
};

class IgniterOnJump : public CharacterIgniter {
public:
    /// 0 is the jump from the ground, 1 the next, and a negative number any.
    int jumpChain = 0;

    void Describe(Fields& fields) override;

private:
    void ListenTo(Character& subject) override { subject.onJump.Add(this, &IgniterOnJump::OnJump); }
    void OnJump(int chain);
};

class IgniterOnLand : public CharacterIgniter {
public:
    /// Written before the trigger runs.
    VariableProperty storeVerticalSpeed;

    void Describe(Fields& fields) override;

private:
    void ListenTo(Character& subject) override { subject.onLand.Add(this, &IgniterOnLand::OnLand); }
    void OnLand(float verticalSpeed);
};

class IgniterCharacterStep : public CharacterIgniter {
public:
    /// A step with both feet counts for either.
    CharacterLocomotion::STEP step = CharacterLocomotion::STEP::Any;

    void Describe(Fields& fields) override;

private:
    void ListenTo(Character& subject) override { subject.onStep.Add(this, &IgniterCharacterStep::OnStep); }
    void OnStep(CharacterLocomotion::STEP taken);
};

}  // namespace Tessera::Characters
