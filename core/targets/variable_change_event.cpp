/*
 * Relays changes of a single variable to this event's own listeners by registering with the shared
 * `VariablesManager::events`. Changes of global and local variables arrive in `OnVariable`, those
 * of a list in `OnList`, and both drop the details and invoke the event. Stopping builds the relay
 * and finds the object anew, so the references and the invoker must still lead where they led at
 * the start.
 */
#include "core/targets/variable_change_event.h"

#include "core/variables/variables_manager.h"

namespace Tessera::Core {

using enum Variable::VarType;

void VariableChangeEvent::StartListening(const VariableReferences& references, Variable::VarType kind,
                                         Ref<SceneObject> invoker) {
    // The binding goes by position, so it relies on `VariableReferences` declaring exactly these
    // three members in this order.
    const auto& [global, local, list] = references;
    VariablesEvents& events = *VariablesManager::events;
    const VariablesEvents::VarListener relay{this, &VariableChangeEvent::OnVariable};
    if (kind == GlobalVariable) events.SetOnChangeGlobal(relay, global.name);
    if (kind == LocalVariable) events.SetOnChangeLocal(relay, local.GetSceneObject(invoker), local.name);
    if (kind == ListVariable) {
        events.StartListenListAny({this, &VariableChangeEvent::OnList}, list.GetSceneObject(invoker));
    }
}

void VariableChangeEvent::StopListening(const VariableReferences& references, Variable::VarType kind,
                                        Ref<SceneObject> invoker) {
    const auto& [global, local, list] = references;
    VariablesEvents& events = *VariablesManager::events;
    const VariablesEvents::VarListener relay{this, &VariableChangeEvent::OnVariable};
    if (kind == GlobalVariable) events.RemoveChangeGlobal(relay, global.name);
    if (kind == LocalVariable) events.RemoveChangeLocal(relay, local.GetSceneObject(invoker), local.name);
    if (kind == ListVariable) {
        events.StopListenListAny({this, &VariableChangeEvent::OnList}, list.GetSceneObject(invoker));
    }
}

}  // namespace Tessera::Core
