/*
 * Joins a listener to the event table that fits the kind of variable a property names: by name for
 * a global, by object and name for a local, by object alone for a list. Both methods resolve the
 * property anew, so a removal finds its listener only if the property and the invoker still lead
 * to the same key as when it was added.
 */
#include "core/variables/variable_listener.h"

#include "core/variables/variables_manager.h"

namespace Tessera::Variables {

void VariableListener::Subscribe(const VariableProperty& variable, Ref<SceneObject> invoker) const {
    VariablesEvents& events = *VariablesManager::events;
    switch (variable.GetVariableType()) {
        case Variable::VarType::GlobalVariable: return events.SetOnChangeGlobal(onVariable, variable.GetVariableID());
        case Variable::VarType::LocalVariable:
            // If the property resolves to no object, the events ignore the call and nothing is
            // registered.
            return events.SetOnChangeLocal(onVariable, variable.GetLocalVariableSceneObject(invoker),
                                           variable.GetVariableID());
        case Variable::VarType::ListVariable:
            return events.StartListenListAny(onList, variable.GetListVariableSceneObject(invoker));
    }
}

void VariableListener::Unsubscribe(const VariableProperty& variable, Ref<SceneObject> invoker) const {
    VariablesEvents& events = *VariablesManager::events;
    switch (variable.GetVariableType()) {
        case Variable::VarType::GlobalVariable: return events.RemoveChangeGlobal(onVariable, variable.GetVariableID());
        case Variable::VarType::LocalVariable:
            return events.RemoveChangeLocal(onVariable, variable.GetLocalVariableSceneObject(invoker),
                                            variable.GetVariableID());
        case Variable::VarType::ListVariable:
            return events.StopListenListAny(onList, variable.GetListVariableSceneObject(invoker));
    }
}

}  // namespace Tessera::Variables
