/*
 * Forwards each operation on a property to the one reference that its kind selects, through
 * `Visit`, so that callers need not tell globals, locals and lists apart. The invoker goes along,
 * for a reference that needs it to find its object. What depends on the kind itself, such as the
 * ID that listeners are keyed by, is worked out here.
 */
#include "core/variables/variable_property.h"

#include "platform/base/log.h"

namespace Tessera::Variables {
namespace {

constexpr std::string_view UPGRADE_WARN1 = "<b>Tessera Warning:</b> Unhandled method upgrade. ";
constexpr std::string_view UPGRADE_WARN2 = "Please report this message to Tessera's maintainers.";

// Logs and hands back the empty invoker in one go, so the call can stand as the argument itself.
Ref<SceneObject> WarnOfNoInvoker() {
    Log::Warning(std::string(UPGRADE_WARN1).append(UPGRADE_WARN2));
    return {};
}

}  // namespace

Value VariableProperty::Get(Ref<SceneObject> invoker) const {
    return Visit(variableType, [&](const auto& variable) { return variable.Get(invoker); });
}

std::optional<Value> VariableProperty::Lookup(Ref<SceneObject> invoker) const {
    return Visit(variableType, [&](const auto& variable) { return variable.Lookup(invoker); });
}

void VariableProperty::Set(const Value& value, Ref<SceneObject> invoker) const {
    Visit(variableType, [&](const auto& variable) { variable.Set(value, invoker); });
}

Variable::DataType VariableProperty::GetVariableDataType(Ref<SceneObject> invoker) const {
    return Visit(variableType, [&](const auto& variable) { return variable.GetDataType(invoker); });
}

// `VariableListener` uses this as its key, so for a global or a local it has to be the very name
// that a write announces.
std::string VariableProperty::GetVariableID() const {
    if (variableType == GetVarType::ListVariable) return std::string(EnumName(list.select));
    return Visit(variableType, [](const auto& variable) { return variable.ToString(); });
}

// A number that names no kind counts as global, and `IsKnownKind` relies on that: a stored 7 comes
// back as `GlobalVariable`, which is not 7, so the kind is unknown.
Variable::VarType VariableProperty::GetVariableType() const {
    const bool isOnAnObject = variableType == GetVarType::LocalVariable || variableType == GetVarType::ListVariable;
    return isOnAnObject ? variableType : GetVarType::GlobalVariable;
}

Ref<SceneObject> VariableProperty::GetLocalVariableSceneObject(Ref<SceneObject> invoker) const {
    return local.GetSceneObject(invoker);
}

Ref<SceneObject> VariableProperty::GetListVariableSceneObject(Ref<SceneObject> invoker) const {
    return list.GetSceneObject(invoker);
}

Ref<SceneObject> VariableProperty::GetLocalVariableSceneObject() const {
    return GetLocalVariableSceneObject(WarnOfNoInvoker());
}

Ref<SceneObject> VariableProperty::GetListVariableSceneObject() const {
    return GetListVariableSceneObject(WarnOfNoInvoker());
}

std::string VariableProperty::ToStringValue(Ref<SceneObject> invoker) const {
    // Tested first, so that an unknown kind is never handed to `Visit` for its value.
    if (!IsKnownKind()) return "unknown";
    return Visit(variableType, [&](const auto& variable) { return variable.ToStringValue(invoker); });
}

std::string VariableProperty::ToString() const {
    const std::string text = Visit(variableType, [](const auto& variable) { return variable.ToString(); });
    return text.empty() ? "(unknown)" : text;
}

void VariableProperty::Describe(Fields& fields) {
    fields("variableType", variableType);
    fields.Short("global", global);
    fields("local", local);
    fields("list", list);
}

}  // namespace Tessera::Variables
