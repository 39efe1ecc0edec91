#pragma once

#include "core/runtime/condition.h"
#include "core/targets/target_scene_object.h"

namespace Tessera::Shooter {

/// Whether the clip of a shooter's current ammunition is full, or empty. It is neither without ammunition.
class ConditionClipIsFull : public ICondition {
public:
    enum class State { IsFull, IsEmpty };

    TargetSceneObject character{TargetSceneObject::Target::Player};
    State state = State::IsFull;

    bool Check(Ref<SceneObject> target) override;
    void Describe(Fields& fields) override;
};

/// Whether an object has a weapon. One without a shooter has none.
class ConditionIsArmed : public ICondition {
public:
    enum class ArmedType { IsArmed, IsUnarmed };

    TargetSceneObject shooter{TargetSceneObject::Target::Player};
    ArmedType type = ArmedType::IsArmed;

    bool Check(Ref<SceneObject> target) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Shooter
