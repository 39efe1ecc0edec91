#include "core/variables/variables_events.h"

#include <fmt/format.h>

namespace Tessera::Variables {
namespace {

constexpr std::string_view LOCAL_ID = "local:{}:{}";

void Invoke(const auto& table, std::string_view id, const auto&... arguments) {
    if (table.empty()) return;
    if (const auto found = table.find(id); found != table.end()) found->second.Invoke(arguments...);
}

void Remove(auto& table, std::string_view id, const auto& action) {
    if (const auto found = table.find(id); found != table.end()) found->second.Remove(action);
}

}  // namespace

std::string VariablesEvents::GetLocalID(const SceneObject& object, std::string_view variableID) {
    return fmt::format(LOCAL_ID, object.InstanceId(), variableID);
}

std::string VariablesEvents::GetListID(const SceneObject& list) { return fmt::format("list:{}", list.InstanceId()); }

void VariablesEvents::SetOnChangeGlobal(const VarListener& action, std::string_view variableID) {
    onVariableChange[std::string(variableID)].Add(action);
}

void VariablesEvents::RemoveChangeGlobal(const VarListener& action, std::string_view variableID) {
    Remove(onVariableChange, variableID, action);
}

void VariablesEvents::SetOnChangeLocal(const VarListener& action, Ref<SceneObject> object,
                                       std::string_view variableID) {
    if (object) onVariableChange[GetLocalID(*object, variableID)].Add(action);
}

void VariablesEvents::RemoveChangeLocal(const VarListener& action, Ref<SceneObject> object,
                                        std::string_view variableID) {
    if (object) Remove(onVariableChange, GetLocalID(*object, variableID), action);
}

void VariablesEvents::Listen(ListTable& table, const ListListener& action, Ref<SceneObject> list) {
    if (list) table[GetListID(*list)].Add(action);
}

void VariablesEvents::Unlisten(ListTable& table, const ListListener& action, Ref<SceneObject> list) {
    if (list) Remove(table, GetListID(*list), action);
}

void VariablesEvents::AnnounceChange(std::string_view variableID) { Invoke(onVariableChange, variableID, variableID); }

void VariablesEvents::OnChangeLocal(Ref<SceneObject> object, std::string_view variableID) {
    if (!object) return;
    // This is `GetLocalID` on the stack, so that a write allocates nothing.
    fmt::memory_buffer id;
    fmt::format_to(std::back_inserter(id), LOCAL_ID, object->InstanceId(), variableID);
    Invoke(onVariableChange, {id.data(), id.size()}, variableID);
}

void VariablesEvents::OnListChange(Ref<SceneObject> list, int index, const Value& prevElem, const Value& newElem) {
    Announce(onListChg, list, index, prevElem, newElem);
}

void VariablesEvents::OnListAdd(Ref<SceneObject> list, int index, const Value& newElem) {
    Announce(onListAdd, list, index, {}, newElem);
}

void VariablesEvents::OnListRemove(Ref<SceneObject> list, int index, const Value& prevElem) {
    Announce(onListRmv, list, index, prevElem, {});
}

void VariablesEvents::Announce(const ListTable& table, Ref<SceneObject> list, int index, const Value& before,
                               const Value& after) {
    if (!list) return;
    const std::string id = GetListID(*list);
    Invoke(table, id, index, before, after);
    Invoke(onListAny, id, index, before, after);
}

}  // namespace Tessera::Variables
