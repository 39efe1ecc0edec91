#pragma once

#include "core/variables/list_variables.h"
#include "core/variables/variables_events.h"

/// Reads variables, and writes them so that their listeners hear of it.
///
/// A variable that does not exist reads as absent, has the type `Null`, and ignores writes. A value that does not suit
/// a variable raises the error of `Variable::Update`, and nothing is announced.
namespace Tessera::Variables::VariablesManager {

inline EngineLocal<VariablesEvents> events;

Value GetGlobal(std::string_view name);
Variable::DataType GetGlobalType(std::string_view name);
void SetGlobal(std::string_view name, const Value& value);
bool ExistsGlobal(std::string_view name);

Value GetLocal(Ref<SceneObject> target, std::string_view name, bool inChildren = false);
Variable::DataType GetLocalType(Ref<SceneObject> target, std::string_view name, bool inChildren = false);
/// Announced for `target`, even when the variable was found in a child or through a path.
void SetLocal(Ref<SceneObject> target, std::string_view name, const Value& value, bool inChildren = false);
/// The same, for the variable of that name that has been found already.
void SetLocal(Ref<SceneObject> target, Variable& variable, std::string_view name, const Value& value);
bool ExistsLocal(Ref<SceneObject> target, std::string_view name, bool inChildren = false);

/// A list, given as itself or as its object. Except for `ListClear`, it has to exist.
struct ListOf : Ref<ListVariables> {
    ListOf(Ref<ListVariables> list) : Ref(list) {}
    ListOf(Ref<SceneObject> target) : Ref(target ? target->GetComponent<ListVariables>() : nullptr) {}
};

inline VariablePtr GetListItem(ListOf list, ListVariables::Position position, int index = 0) {
    return list->Get(position, index);
}
inline void ListPush(ListOf list, int index, const Value& value) { list->Push(value, index); }
inline void ListPush(ListOf list, ListVariables::Position position, const Value& value) { list->Push(value, position); }
inline void ListRemove(ListOf list, int index) { list->Remove(index); }
inline void ListRemove(ListOf list, ListVariables::Position position) { list->Remove(position); }
/// One by one, from the last.
void ListClear(ListOf list);

/// Takes every global and local variable and every list back to its definition, and announces nothing.
void Reset();

}  // namespace Tessera::Variables::VariablesManager
