#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_place.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"

namespace Tessera::Core {

/// An instant action on the object that `target` names. While that names none, it does nothing.
class ObjectAction : public InstantAction {
public:
    TargetSceneObject target;

    void Describe(Fields& fields) override { fields("target", target); }

protected:
    virtual void Apply(SceneObject& object, Ref<SceneObject> invoker) = 0;

private:
    void Perform(Ref<SceneObject> invoker) final;
};

/// Puts a copy of an object somewhere.
class SpawnAction : public InstantAction {
public:
    /// Authored as "template".
    TargetSceneObject templateObject;
    /// Its offset is in the space of the object that it names.
    TargetPosition initLocation;

    void Describe(Fields& fields) override;
};

/// Makes a new copy, and stores it.
class ActionInstantiate : public SpawnAction {
public:
    VariableProperty storeInstance;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Takes the copy from the template's pool.
class ActionInstantiatePool : public SpawnAction {
public:
    void Perform(Ref<SceneObject> invoker) override;
};

/// Adds a component by the name of its class. An unknown name adds nothing.
class ActionAddComponent : public ObjectAction {
public:
    std::string componentName = "Light";
    /// Only if the object has none yet.
    bool unique = false;

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Apply(SceneObject& object, Ref<SceneObject>) override;
};

/// Switches a renderer, a collider, an animator, an audio source or a piece of logic on or off.
class ActionEnableComponent : public ObjectAction {
public:
    std::string componentName;
    BoolProperty enable{true};

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Apply(SceneObject& object, Ref<SceneObject> invoker) override;
};

/// Destroys an object at the end of the frame.
class ActionDestroy : public ObjectAction {
public:
    void Apply(SceneObject& object, Ref<SceneObject>) override { Destroy(object); }
};

/// Switches an object on or off.
class ActionSetActive : public ObjectAction {
public:
    bool active = true;

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject>) override { object.SetActive(active); }
};

/// Flips an object's own switch.
class ActionToggleActive : public ObjectAction {
public:
    void Apply(SceneObject& object, Ref<SceneObject>) override { object.SetActive(!object.IsActiveSelf()); }
};

/// Gives an object another tag.
class ActionChangeTag : public ObjectAction {
public:
    std::string newTag;

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Apply(SceneObject& object, Ref<SceneObject>) override { object.SetTag(newTag); }
};

/// Calls a method on every component of an object that has it.
class ActionSendMessage : public ObjectAction {
public:
    std::string method = "MyMethod";

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Apply(SceneObject& object, Ref<SceneObject>) override { object.SendMessage(method); }
};

}  // namespace Tessera::Core
