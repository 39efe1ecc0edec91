#pragma once

#include "core/actions/scene_actions.h"
#include "core/variables/properties.h"
#include "modules/characters/logic/character_action.h"
#include "modules/characters/player_character.h"

// Actions that change what a character can do, and who controls it.
namespace Tessera::Characters {

/// Changes one setting of a character's locomotion.
class ActionCharacterProperies : public InstantAction {
public:
    enum class CHANGE_PROPERTY {
        IsControllable,
        CanRun,
        SetRunSpeed,
        Height,
        JumpForce,
        JumpTimes,
        Gravity,
        MaxFallSpeed,
        CanJump
    };

    TargetCharacter target{TargetCharacter::Target::Player};
    CHANGE_PROPERTY changeProperty = CHANGE_PROPERTY::IsControllable;
    BoolProperty valueBool{true};
    NumberProperty valueNumber{5};

    void Perform(Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Has a character stop moving itself and blocking others, so that something can carry it; or the reverse.
class ActionCharacterMount : public CharacterAction {
public:
    bool mounted = true;

    ActionCharacterMount() : CharacterAction(Who::Player) {}

    void ActOn(Character& subject, Ref<SceneObject>) override;
    void Describe(Fields& fields) override;
};

/// Lets a character fall limp, or has it get up.
class ActionCharacterRagdoll : public CharacterAction {
public:
    enum class Operation { Ragdoll, Recover };

    Operation turnTo = Operation::Ragdoll;
    /// It gets up by itself once it has come to rest.
    bool autoRecover = false;

    ActionCharacterRagdoll() : CharacterAction(Who::Player) {}

    void ActOn(Character& subject, Ref<SceneObject>) override;
    void Describe(Fields& fields) override;
};

/// Changes how input moves the player. Only the settings that the new mode uses are taken.
class ActionPlayerMovementInput : public InstantAction {
public:
    PlayerCharacter::INPUT_TYPE inputType = PlayerCharacter::INPUT_TYPE::Directional;
    PlayerCharacter::MOUSE_BUTTON mouseButton = PlayerCharacter::MOUSE_BUTTON::LeftClick;
    bool invertAxis = false;

    void Perform(Ref<SceneObject>) override;
    void Describe(Fields& fields) override;
};

/// Opens a scene in place of the open ones, and says where its player starts.
class ActionLoadScenePlayer : public InstantAction {
public:
    StringProperty sceneName;
    Vector3 playerPosition;
    Quaternion playerRotation;

    void Perform(Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
    void AfterReading() const override { Core::RefuseMissingScene(sceneName); }
};

}  // namespace Tessera::Characters
