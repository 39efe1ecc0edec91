#include "core/variables/helper_variables.h"

#include <fmt/format.h>

#include "core/services/hooks.h"
#include "core/variables/global_variables_manager.h"
#include "core/variables/variables_manager.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/object/json.h"

namespace Tessera::Variables {
namespace {

constexpr bool IN_CHILDREN = true;

std::string TextOrNull(const Value& value) { return value.IsAbsent() ? "null" : value.ToText(); }

template <class Hook>
Ref<ListVariables> ListOfHook() {
    const Ref<Hook> hook = Hook::Instance();
    return hook ? hook->template Get<ListVariables>() : nullptr;
}

}  // namespace

std::string BaseHelperVariable::ToStringValue(Ref<SceneObject> invoker) const { return TextOrNull(Get(invoker)); }

Variable* HelperGlobalVariable::FindAgain() const {
    GlobalVariablesManager* manager = GlobalVariablesManager::Instance().Get();
    found = manager ? manager->Table().Find(name).get() : nullptr;
    foundAt = VariableTable::LastChange();
    return found;
}

std::optional<Value> HelperGlobalVariable::Lookup(Ref<SceneObject>) const {
    const Variable* variable = Find();
    return variable ? std::optional(variable->Get()) : std::nullopt;
}

Variable::DataType HelperGlobalVariable::GetDataType(Ref<SceneObject>) const {
    const Variable* variable = Find();
    return variable ? variable->type : Variable::DataType::Null;
}

void HelperGlobalVariable::Describe(Fields& fields) {
    fields("allowTypesMask", allowTypesMask);
    fields.Short("name", name);
}

Ref<SceneObject> HelperLocalVariable::GetSceneObject(Ref<SceneObject> invoker) const {
    switch (targetType) {
        case Target::Player: return HookPlayer::HookedObject();
        case Target::Invoker: return invoker;
        case Target::SceneObject:
        case Target::SceneObjectPath: return targetObject;
    }
    return {};
}

Value HelperLocalVariable::Get(Ref<SceneObject> invoker) const {
    return VariablesManager::GetLocal(GetSceneObject(invoker), name, IN_CHILDREN);
}

std::optional<Value> HelperLocalVariable::Lookup(Ref<SceneObject> invoker) const {
    const VariablePtr variable = LocalVariablesUtilities::Get(GetSceneObject(invoker), name, IN_CHILDREN);
    return variable ? std::optional(variable->Get()) : std::nullopt;
}

void HelperLocalVariable::Set(const Value& value, Ref<SceneObject> invoker) const {
    VariablesManager::SetLocal(GetSceneObject(invoker), name, value, IN_CHILDREN);
}

Variable::DataType HelperLocalVariable::GetDataType(Ref<SceneObject> invoker) const {
    return VariablesManager::GetLocalType(GetSceneObject(invoker), name, IN_CHILDREN);
}

void HelperLocalVariable::Describe(Fields& fields) {
    fields("allowTypesMask", allowTypesMask);
    fields("name", name);
    fields("targetType", targetType);
    fields("targetObject", targetObject);
}

Ref<ListVariables> HelperListVariable::GetListVariables(Ref<SceneObject> invoker) const {
    switch (targetType) {
        case Target::Player: return ListOfHook<HookPlayer>();
        case Target::Camera: return ListOfHook<HookCamera>();
        case Target::Invoker: return VariablesManager::ListOf(invoker);
        case Target::SceneObject: return VariablesManager::ListOf(targetObject);
    }
    return {};
}

Ref<SceneObject> HelperListVariable::GetSceneObject(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    return list ? &list->Owner() : nullptr;
}

Variable::DataType HelperListVariable::GetDataType(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    return list ? list->type : Variable::DataType::Null;
}

std::string HelperListVariable::ToString() const {
    if (targetType != Target::SceneObject) return std::string(EnumName(targetType));
    return targetObject ? targetObject->Name() : "(null)";
}

void HelperListVariable::Describe(Fields& fields) {
    fields("targetType", targetType);
    fields.Short("targetObject", targetObject);
}

ListVariables& HelperGetListVariable::RequireList(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    if (!list) throw MissingValue(fmt::format("There is no list of variables on {}", HelperListVariable::ToString()));
    return *list;
}

Value HelperGetListVariable::Get(Ref<SceneObject> invoker) const {
    const VariablePtr element = RequireList(invoker).Get(select, index);
    return element ? element->Get() : Value();
}

std::optional<Value> HelperGetListVariable::Lookup(Ref<SceneObject> invoker) const {
    const VariablePtr element = RequireList(invoker).Get(select, index);
    return element ? std::optional(element->Get()) : std::nullopt;
}

void HelperGetListVariable::Set(const Value& value, Ref<SceneObject> invoker) const {
    RequireList(invoker).Push(value, select, index);
}

std::string HelperGetListVariable::ToStringValue(Ref<SceneObject> invoker) const { return TextOrNull(Get(invoker)); }

std::string HelperGetListVariable::ToString() const { return fmt::format("list[{}]", EnumName(select)); }

void HelperGetListVariable::Describe(Fields& fields) {
    HelperListVariable::Describe(fields);
    fields("select", select);
    fields("index", index);
}

void TellOfUndefinedGlobal(std::string_view name) {
    if (name.empty() || !Assets::IsReading()) return;
    std::vector<std::string_view> names;
    if (const Ref<GlobalVariables> globals = DatabaseVariables::Load()->variables) {
        for (const Ref<SOVariable>& definition : globals->references) {
            if (!definition) continue;
            if (definition->variable.name == name) return;
            names.push_back(definition->variable.name);
        }
    }
    Assets::TellAuthor(
        fmt::format("there is no global variable {}{}", Json::QuoteName(name), SuggestSpelling(name, names)));
}

void VariableReferences::Describe(Fields& fields) {
    fields("global", global);
    fields("local", local);
    fields("list", list);
}

}  // namespace Tessera::Variables
