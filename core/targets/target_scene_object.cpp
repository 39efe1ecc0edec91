#include "core/targets/target_scene_object.h"

#include <fmt/format.h>

#include "core/services/hooks.h"
#include "core/variables/variables_manager.h"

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

void TargetSceneObject::StartListeningVariableChanges(Ref<SceneObject> invoker) {
    VariablesEvents& events = *VariablesManager::events;
    const VariablesEvents::VarListener relay{&eventChangeVariable, &ChangeEvent::OnVariable};
    if (target == Target::GlobalVariable) events.SetOnChangeGlobal(relay, global.name);
    if (target == Target::LocalVariable) events.SetOnChangeLocal(relay, local.GetSceneObject(invoker), local.name);
    if (target == Target::ListVariable) {
        events.StartListenListAny({&eventChangeVariable, &ChangeEvent::OnList}, list.GetSceneObject(invoker));
    }
}

void TargetSceneObject::StopListeningVariableChanges(Ref<SceneObject> invoker) {
    VariablesEvents& events = *VariablesManager::events;
    const VariablesEvents::VarListener relay{&eventChangeVariable, &ChangeEvent::OnVariable};
    if (target == Target::GlobalVariable) events.RemoveChangeGlobal(relay, global.name);
    if (target == Target::LocalVariable) events.RemoveChangeLocal(relay, local.GetSceneObject(invoker), local.name);
    if (target == Target::ListVariable) {
        events.StopListenListAny({&eventChangeVariable, &ChangeEvent::OnList}, list.GetSceneObject(invoker));
    }
}

std::string TargetSceneObject::ToString() const {
    switch (target) {
        case Target::Player:
        case Target::Camera:
        case Target::Invoker: return std::string(EnumName(target));
        case Target::SceneObject: return sceneObject ? sceneObject->Name() : "(null)";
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
