#pragma once

#include "core/targets/variable_change_event.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {

/// A field that names a scene object. Everything gives nothing when it names none just now.
struct TargetSceneObject : VariableReferences {
    enum class Target { Player, Camera, Invoker, SceneObject, LocalVariable, ListVariable, GlobalVariable };
    using ChangeEvent = VariableChangeEvent;

    TargetSceneObject() = default;
    explicit TargetSceneObject(Target target) : target(target) {}

    Target target = Target::SceneObject;
    Ref<SceneObject> sceneObject;
    /// While we listen: the variable that this reads has changed.
    ChangeEvent eventChangeVariable;

    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;
    /// The object that it always names, when the file gives one; else null.
    Ref<SceneObject> FixedObject() const { return target == Target::SceneObject ? sceneObject : nullptr; }
    Ref<Transform> GetTransform(Ref<SceneObject> invoker) const;

    template <class T>
    Ref<T> GetComponent(Ref<SceneObject> invoker) const {
        const Ref<SceneObject> object = GetSceneObject(invoker);
        return object ? object->GetComponent<T>() : nullptr;
    }
    Ref<Component> GetComponent(Ref<SceneObject> invoker, std::string_view typeName) const;

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Ref<SceneObject> invoker) const {
        const Ref<SceneObject> object = GetSceneObject(invoker);
        return object ? object->GetComponentsInChildren<T>() : std::vector<Ref<T>>();
    }

    void StartListeningVariableChanges(Ref<SceneObject> invoker);
    void StopListeningVariableChanges(Ref<SceneObject> invoker);

    std::string ToString() const;

    void Describe(Fields& fields);
    void AfterReading() const { TellOfUndefined(VariableKind()); }

private:
    std::optional<Variable::VarType> VariableKind() const;
};

}  // namespace Tessera::Core
