/*
 * Looks a variable up by name, reads or updates it, and then tells the shared `events`. The lookup
 * is made anew in each call that takes a name, so a record replaced by a load or a reset is not
 * used by mistake.
 */
#include "core/variables/variables_manager.h"

#include "core/variables/global_variables_manager.h"

namespace Tessera::Variables {
namespace {

Value ValueOf(const VariablePtr& variable) { return variable ? variable->Get() : Value(); }

Variable::DataType DataTypeOf(const VariablePtr& variable) {
    return variable ? variable->type : Variable::DataType::Null;
}

}  // namespace

Value VariablesManager::GetGlobal(std::string_view name) { return ValueOf(GlobalVariablesUtilities::Get(name)); }

Variable::DataType VariablesManager::GetGlobalType(std::string_view name) {
    return DataTypeOf(GlobalVariablesUtilities::Get(name));
}

void VariablesManager::SetGlobal(std::string_view name, const Value& value) {
    const VariablePtr variable = GlobalVariablesUtilities::Get(name);
    if (!variable) return;
    variable->Update(value);
    // Comes after the update, so that a listener reading the variable finds the new value.
    events->OnChangeGlobal(name);
}

bool VariablesManager::ExistsGlobal(std::string_view name) { return GlobalVariablesUtilities::Get(name) != nullptr; }

Value VariablesManager::GetLocal(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    return ValueOf(LocalVariablesUtilities::Get(target, name, inChildren));
}

Variable::DataType VariablesManager::GetLocalType(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    return DataTypeOf(LocalVariablesUtilities::Get(target, name, inChildren));
}

void VariablesManager::SetLocal(Ref<SceneObject> target, std::string_view name, const Value& value, bool inChildren) {
    // This pointer shares ownership, so the record passed on by reference stays alive even if a
    // listener resets the variables.
    if (const VariablePtr variable = LocalVariablesUtilities::Get(target, name, inChildren)) {
        SetLocal(target, *variable, name, value);
    }
}

void VariablesManager::SetLocal(Ref<SceneObject> target, Variable& variable, std::string_view name,
                                const Value& value) {
    variable.Update(value);
    // Announces the name as the caller gave it, not `variable.name`, because listeners are matched
    // by the target and name they subscribed with.
    events->OnChangeLocal(target, name);
}

bool VariablesManager::ExistsLocal(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    return LocalVariablesUtilities::Get(target, name, inChildren) != nullptr;
}

void VariablesManager::ListClear(ListOf list) {
    // Going down keeps the indices still to come from shifting: three elements go as 2, 1, 0. An
    // absent list starts at -1, so the loop does not run.
    for (int i = list ? list->Count() - 1 : -1; i >= 0; --i) list->Remove(i);
}

void VariablesManager::Reset() {
    if (const auto globals = GlobalVariablesManager::Instance()) globals->ResetData();
    // Walks a copy, so that the loop holds even if a holder joins or leaves the register during a
    // reset.
    for (const auto& [gid, holder] : TextMap<Ref<LocalVariables>>(*LocalVariables::REGISTER)) {
        // A holder may have gone since it was copied.
        if (holder) holder->ResetData();
    }
}

}  // namespace Tessera::Variables
