#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "modules/shooter/character_shooter.h"

namespace Tessera::Shooter {

/// The base of actions that work a shooter.
class ShooterAction : public IAction {
public:
    TargetSceneObject shooter{TargetSceneObject::Target::Player};

    void Describe(Fields& fields) override { fields("shooter", shooter); }

protected:
    Ref<CharacterShooter> FindShooter(Ref<SceneObject> invoker) const;
    /// The same, but logs an error when there is none.
    Ref<CharacterShooter> RequireShooter(Ref<SceneObject> invoker) const;
};

/// One that is done at once, and logs an error when it finds no shooter.
class InstantShooterAction : public ShooterAction {
public:
    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) final;

protected:
    virtual void Perform(CharacterShooter& subject, Ref<SceneObject> invoker) = 0;
};

}  // namespace Tessera::Shooter
