/*
 * Works out which scene object a field means, afresh on each call and without keeping the result.
 * The lookups of a transform or a component go through `GetSceneObject` and turn its null into
 * theirs. `VariableKind` decides whether a variable is involved at all, both for listening and for
 * the check after reading.
 */
#include "core/targets/target_scene_object.h"

#include <fmt/format.h>

#include "core/services/hooks.h"

namespace Tessera::Core {

Ref<SceneObject> TargetSceneObject::GetSceneObject(Ref<SceneObject> invoker) const {
    switch (target) {
        case Target::Player: return HookPlayer::HookedObject();
        case Target::Camera: return HookCamera::HookedObject();
        case Target::Invoker: return invoker;
        case Target::SceneObject: return sceneObject;
        case Target::LocalVariable: return local.Get(invoker).IfRef<SceneObject>();
        case Target::ListVariable: return list.Get(invoker).IfRef<SceneObject>();
        case Target::GlobalVariable: return global.Get().IfRef<SceneObject>();
    }
    // Each named target has returned above, so only a number outside the enum gets here, and it
    // names no object.
    return {};
}

Ref<Transform> TargetSceneObject::GetTransform(Ref<SceneObject> invoker) const {
    const Ref<SceneObject> object = GetSceneObject(invoker);
    return object ? &object->GetTransform() : nullptr;
}

Ref<Component> TargetSceneObject::GetComponent(Ref<SceneObject> invoker, std::string_view typeName) const {
    const Ref<SceneObject> object = GetSceneObject(invoker);
    return object ? object->GetComponent(typeName) : nullptr;
}

std::optional<Variable::VarType> TargetSceneObject::VariableKind() const {
    switch (target) {
        case Target::LocalVariable: return Variable::VarType::LocalVariable;
        case Target::GlobalVariable: return Variable::VarType::GlobalVariable;
        case Target::ListVariable: return Variable::VarType::ListVariable;
        default: return {};
    }
}

void TargetSceneObject::StartListeningVariableChanges(Ref<SceneObject> invoker) {
    // Player, Camera, Invoker and SceneObject have no kind, so nothing is subscribed for them: a
    // new player is not announced through this event.
    if (const auto kind = VariableKind()) eventChangeVariable.StartListening(*this, *kind, invoker);
}

void TargetSceneObject::StopListeningVariableChanges(Ref<SceneObject> invoker) {
    // The kind is worked out again from `target`. It must therefore be unchanged since the start,
    // and so must the invoker, or the earlier subscription is not the one removed.
    if (const auto kind = VariableKind()) eventChangeVariable.StopListening(*this, *kind, invoker);
}

std::string TargetSceneObject::ToString() const {
    switch (target) {
        case Target::Player:
        case Target::Camera:
        case Target::Invoker: return std::string(EnumName(target));
        case Target::SceneObject: return sceneObject ? sceneObject->Name() : "(null)";
        // Names the variable without looking it up: a local variable called gold gives
        // local[gold], whether or not it exists.
        case Target::LocalVariable: return fmt::format("local[{}]", local.name);
        case Target::ListVariable: return list.ToString();
        case Target::GlobalVariable: return fmt::format("global[{}]", global.name);
    }
    return "(unknown)";
}

void TargetSceneObject::Describe(Fields& fields) {
    fields.Short("target", target);
    fields("sceneObject", sceneObject);
    VariableReferences::Describe(fields);
}

}  // namespace Tessera::Core
