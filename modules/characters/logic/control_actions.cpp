/*
 * Changes a character's locomotion settings, mounting, ragdoll and input mode, and loads a scene
 * with a start for its player. Each action does its work in one call and waits for nothing. They
 * differ in how they find their subject: some get it ready from CharacterAction, one resolves its
 * own target, and the input action goes through the player hook. Where no subject is found,
 * nothing changes.
 */
#include "modules/characters/logic/control_actions.h"

#include "core/services/hooks.h"
#include "platform/content/scenes.h"

namespace Tessera::Characters {

void ActionCharacterProperies::Perform(Ref<SceneObject> invoker) {
    const Ref<Character> subject = target.GetCharacter(invoker);
    if (!subject) return;

    CharacterLocomotion& locomotion = subject->characterLocomotion;
    // One property is changed per run, and only one of the two values is read: valueBool for
    // IsControllable, CanRun and CanJump, valueNumber for the rest.
    switch (changeProperty) {
        using enum CHANGE_PROPERTY;
        // Control and height go through methods of the locomotion, while the other settings are
        // plain fields. Keep to the methods here, so that whatever they do besides is not skipped.
        case IsControllable: locomotion.SetIsControllable(valueBool.GetValue(invoker)); break;
        case CanRun: locomotion.canRun = valueBool.GetValue(invoker); break;
        case SetRunSpeed: locomotion.runSpeed = valueNumber.GetValue(invoker); break;
        case Height: locomotion.ChangeHeight(valueNumber.GetValue(invoker)); break;
        case JumpForce: locomotion.jumpForce = valueNumber.GetValue(invoker); break;
        case JumpTimes: locomotion.jumpTimes = valueNumber.GetInt(invoker); break;
        case Gravity: locomotion.gravity = valueNumber.GetValue(invoker); break;
        case MaxFallSpeed: locomotion.maxFallSpeed = valueNumber.GetValue(invoker); break;
        case CanJump: locomotion.canJump = valueBool.GetValue(invoker); break;
    }
}

void ActionCharacterProperies::Describe(Fields& fields) {
    fields("target", target);
    fields("changeProperty", changeProperty);
    fields("valueBool", valueBool);
    fields("valueNumber", valueNumber);
}

void ActionCharacterMount::ActOn(Character& subject, Ref<SceneObject>) {
    // Both switches are the inverse of `mounted`, so running the action with false undoes a run
    // with true.
    subject.SetEnabled(!mounted);
    if (const auto controller = subject.characterLocomotion.characterController) {
        controller->SetDetectCollisions(!mounted);
    }
}

void ActionCharacterMount::Describe(Fields& fields) {
    CharacterAction::Describe(fields);
    fields("mounted", mounted);
}

void ActionCharacterRagdoll::ActOn(Character& subject, Ref<SceneObject>) {
    // Recovering by itself makes sense only for a fall, so autoRecover is dropped when the
    // operation is Recover.
    const bool falls = turnTo == Operation::Ragdoll;
    subject.SetRagdoll(falls, falls && autoRecover);
}

void ActionCharacterRagdoll::Describe(Fields& fields) {
    CharacterAction::Describe(fields);
    fields("turnTo", turnTo);
    fields("autoRecover", autoRecover);
}

void ActionPlayerMovementInput::Perform(Ref<SceneObject>) {
    const Ref<HookPlayer> hook = HookPlayer::Instance();
    // The hook may be absent, or sit on an object without a PlayerCharacter; either way the input
    // stays as it was.
    const Ref<PlayerCharacter> player = hook ? hook->Get<PlayerCharacter>() : nullptr;
    if (!player) return;

    using enum PlayerCharacter::INPUT_TYPE;
    player->inputType = inputType;
    // In the other modes the player keeps its earlier button and axis settings.
    if (inputType == PointAndClick || inputType == FollowPointer) player->mouseButtonMove = mouseButton;
    if (inputType == SideScrollX || inputType == SideScrollZ) player->invertAxis = invertAxis;
}

void ActionPlayerMovementInput::Describe(Fields& fields) {
    fields("inputType", inputType);
    fields("mouseButton", mouseButton);
    fields("invertAxis", invertAxis);
}

void ActionLoadScenePlayer::Perform(Ref<SceneObject> invoker) {
    // Stored before the load is asked for, since the new scene replaces the one that this action
    // belongs to and the start has to outlast it.
    PlayerCharacter::ON_LOAD_SCENE_DATA->emplace(playerPosition, playerRotation);
    Scenes::Load(sceneName.GetValue(invoker), LoadSceneMode::Single, Work::Authored);
}

void ActionLoadScenePlayer::Describe(Fields& fields) {
    fields("sceneName", sceneName);
    fields("playerPosition", playerPosition);
    fields("playerRotation", playerRotation);
}

}  // namespace Tessera::Characters
