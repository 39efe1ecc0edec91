#pragma once

#include "core/runtime/condition.h"
#include "core/variables/properties.h"
#include "modules/characters/target_character.h"

namespace Tessera::Characters {

/// Whether something holds a character, or nothing does. Neither is true of a missing one.
class ConditionCharacterBusy : public ICondition {
public:
    enum class Busy { IsBusy, IsNotBusy };

    TargetCharacter character;
    Busy state = Busy::IsBusy;

    bool Check(Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Whether a capsule of that size would be free where a character stands, as before rising from a crouch.
class ConditionCharacterCapsule : public ICondition {
public:
    /// Keeps the capsule off the ground.
    static constexpr float OFFSET = 0.01f;

    TargetCharacter character;
    NumberProperty height{1}, radius{0.3f};
    LayerMask layerMask = ALL_LAYERS;

    bool Check(Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Asks what a character is doing, or may do. Mind that everything is true of a missing one.
class ConditionCharacterProperty : public ICondition {
public:
    enum class CharacterProperty { IsControllable, IsIdle, IsWalking, IsRunning, IsGrounded, IsOnAir, CanRun, CanJump };

    TargetCharacter target;
    CharacterProperty property = CharacterProperty::IsIdle;

    bool Check(Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Characters
