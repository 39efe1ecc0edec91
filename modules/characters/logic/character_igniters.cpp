/*
 * Fires triggers when a character jumps, lands or takes a step. On the first frame the base class
 * finds the character and has the subclass subscribe to one of its events; from then on the
 * event's handler filters or stores what it is told and runs the trigger.
 */
#include "modules/characters/logic/character_igniters.h"

namespace Tessera::Characters {

void CharacterIgniter::FirstFrame() {
    if (const Ref<Character> subject = character.GetCharacter(Owner())) ListenTo(*subject);
}

Ref<SceneObject> CharacterIgniter::CharacterObject() const {
    // Looked up again for each event, not kept from the first frame, so the result can be null.
    const Ref<Character> subject = character.GetCharacter(Owner());
    return subject ? &subject->Owner() : nullptr;
}

void CharacterIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("character", character);
}

void IgniterOnJump::OnJump(int chain) {
    // With jumpChain 1 only a chain of 1 passes; with -1 each jump does.
    if (jumpChain < 0 || chain == jumpChain) ExecuteTrigger(CharacterObject());
}

void IgniterOnJump::Describe(Fields& fields) {
    CharacterIgniter::Describe(fields);
    fields("jumpChain", jumpChain);
}

void IgniterOnLand::OnLand(float verticalSpeed) {
    // One lookup serves both calls, so the speed is stored for the same object that the trigger
    // gets as its invoker.
    const Ref<SceneObject> lander = CharacterObject();
    storeVerticalSpeed.Set(verticalSpeed, lander);
    ExecuteTrigger(lander);
}

void IgniterOnLand::Describe(Fields& fields) {
    CharacterIgniter::Describe(fields);
    fields("storeVerticalSpeed", storeVerticalSpeed);
}

void IgniterCharacterStep::OnStep(CharacterLocomotion::STEP taken) {
    using enum CharacterLocomotion::STEP;
    if (step == Any || taken == Any || taken == step) ExecuteTrigger(CharacterObject());
}

void IgniterCharacterStep::Describe(Fields& fields) {
    CharacterIgniter::Describe(fields);
    fields("step", step);
}

}  // namespace Tessera::Characters
