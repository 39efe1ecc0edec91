/*
 * Finds the variable that a field refers to, and reads, writes or describes it. Local and list
 * references first turn their target and the invoker into an object, then search there; global
 * ones search the manager's table by name. `Get` gives an absent value when the variable is not
 * found, while `Lookup` gives nothing, so that a caller can tell a missing variable from an empty
 * one. `AfterReading` tells the author early of what a fixed object lacks, and the later lookups
 * avoid repeating it.
 */
#include "core/variables/helper_variables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/services/hooks.h"
#include "core/variables/global_variables_manager.h"
#include "core/variables/variables_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/object/json.h"
#include "platform/scene/scheduler.h"

namespace Tessera::Variables {
namespace {

constexpr bool IN_CHILDREN = true;

std::string TextOrNull(const Value& value) { return value.IsAbsent() ? "null" : value.ToText(); }

template <class Hook>
Ref<ListVariables> ListOfHook() {
    const Ref<Hook> hook = Hook::Instance();
    return hook ? hook->template Get<ListVariables>() : nullptr;
}

/// The names that the local variables of `object` and its descendants define, in hierarchy order.
std::vector<std::string_view> LocalNames(SceneObject& object, Inactive inactive) {
    // These are views into the definitions, not copies, so they must be used before a definition
    // is changed or destroyed.
    std::vector<std::string_view> names;
    for (const Ref<LocalVariables>& holder : object.GetComponentsInChildren<LocalVariables>(inactive)) {
        // A list holds elements, which no name finds.
        if (holder.As<ListVariables>()) continue;
        for (const Ref<MBVariable>& definition : holder->references) {
            if (definition) names.push_back(definition->variable.name);
        }
    }
    return names;
}

std::string NoLocal(std::string_view name, SceneObject& object, Inactive inactive) {
    // Starts in lower case because `AfterReading` passes it on as it stands; `Find` raises the
    // first letter for the log.
    return fmt::format("there is no local variable {} on {}{}", QuoteName(name), Abridged(object.Path()),
                       SuggestSpelling(name, LocalNames(object, inactive)));
}

}  // namespace

std::string BaseHelperVariable::ToStringValue(Ref<SceneObject> invoker) const { return TextOrNull(Get(invoker)); }

Variable* HelperGlobalVariable::FindAgain() const {
    GlobalVariablesManager* manager = GlobalVariablesManager::Instance().Get();
    // A miss is remembered too, as null. The pointer does not own the variable, so it must be used
    // only while the table is unchanged.
    found = manager ? manager->Table().Find(name).get() : nullptr;
    // Read after the lookup, which may itself fill the table on first use. A count taken before it
    // could be out of date at once.
    foundAt = VariableTable::LastChange();
    return found;
}

std::optional<Value> HelperGlobalVariable::Lookup(Ref<SceneObject>) const {
    const Variable* variable = Find();
    // A variable that holds an absent value still gives a filled optional; only an unknown name
    // gives nothing.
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

VariablePtr HelperLocalVariable::Find(Ref<SceneObject> object) const {
    VariablePtr variable = LocalVariablesUtilities::Get(object, name, IN_CHILDREN);
    // A null object or an empty name is passed over without a warning.
    if (variable || !object || name.empty()) [[likely]]
        return variable;
    // The part before the first separator, or the whole name if there is none, since `substr` then
    // takes everything. `AfterReading` checks only this part, so on a fixed object a name that
    // fails further along is still warned of here.
    const std::string_view first = std::string_view(name).substr(0, name.find(LocalVariablesUtilities::SLASH));
    // What a check has told already is not told again.
    if (NamesFixedObject() && !LocalVariablesUtilities::GetSingle(object, first, IN_CHILDREN)) return variable;
    // Suggestions leave out inactive descendants here, whereas `AfterReading` includes them.
    std::string message = NoLocal(name, *object, Inactive::Skip);
    // The cast matters because `toupper` is undefined for a negative `char` other than EOF. The
    // message always starts with fixed text, so it has a first letter.
    message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
    // The warning is filed under whoever is asking, if the scheduler knows, and otherwise under
    // the object that was searched.
    const Object* asker = Scheduler::Current().WhoAsks();
    Log::Warning(message, asker ? asker->Path() : object->Path());
    return variable;
}

Value HelperLocalVariable::Get(Ref<SceneObject> invoker) const {
    const VariablePtr variable = Find(GetSceneObject(invoker));
    return variable ? variable->Get() : Value();
}

std::optional<Value> HelperLocalVariable::Lookup(Ref<SceneObject> invoker) const {
    const VariablePtr variable = Find(GetSceneObject(invoker));
    return variable ? std::optional(variable->Get()) : std::nullopt;
}

void HelperLocalVariable::Set(const Value& value, Ref<SceneObject> invoker) const {
    const Ref<SceneObject> object = GetSceneObject(invoker);
    // Called for its warning and to stop at an unknown name. `SetLocal` gets the name, not the
    // variable found here.
    if (!Find(object)) return;
    VariablesManager::SetLocal(object, name, value, IN_CHILDREN);
}

Variable::DataType HelperLocalVariable::GetDataType(Ref<SceneObject> invoker) const {
    const VariablePtr variable = Find(GetSceneObject(invoker));
    return variable ? variable->type : Variable::DataType::Null;
}

void HelperLocalVariable::AfterReading() const {
    // `Find` uses the same `NamesFixedObject` test to decide what was told already, so the two
    // conditions have to stay in step.
    if (!NamesFixedObject() || !targetObject || name.empty()) return;
    const std::string_view first = std::string_view(name).substr(0, name.find(LocalVariablesUtilities::SLASH));
    // An inactive descendant may be switched on before the variable is read.
    const std::vector<std::string_view> names = LocalNames(*targetObject, Inactive::Include);
    // `LocalNames` leaves out list holders, so a name that occurs only among a list's elements is
    // told of as missing.
    if (std::ranges::find(names, first) == names.end())
        Assets::TellAuthor(NoLocal(first, *targetObject, Inactive::Include));
}

void HelperLocalVariable::Describe(Fields& fields) {
    fields("allowTypesMask", allowTypesMask);
    fields("name", name);
    fields("targetType", targetType);
    fields("targetObject", targetObject);
}

Ref<ListVariables> HelperListVariable::GetListVariables(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = FindList(invoker);
    // An object that the file names was told of as the file was read.
    if (list || targetType == Target::SceneObject) [[likely]]
        return list;
    // SceneObject has returned above, so the last branch stands for the invoker.
    const Ref<SceneObject> object = targetType == Target::Player   ? HookPlayer::HookedObject()
                                    : targetType == Target::Camera ? HookCamera::HookedObject()
                                                                   : invoker;
    // With no object, such as when no player is hooked, the result is null without a warning.
    if (object) {
        const Object* asker = Scheduler::Current().WhoAsks();
        Log::Warning(fmt::format("There is no list of variables on {}", Abridged(object->Path())),
                     asker ? asker->Path() : object->Path());
    }
    return list;
}

Ref<ListVariables> HelperListVariable::FindList(Ref<SceneObject> invoker) const {
    switch (targetType) {
        // The player's and the camera's lists are asked of the hook itself, the other two of
        // `ListOf`.
        case Target::Player: return ListOfHook<HookPlayer>();
        case Target::Camera: return ListOfHook<HookCamera>();
        case Target::Invoker: return VariablesManager::ListOf(invoker);
        case Target::SceneObject: return VariablesManager::ListOf(targetObject);
    }
    return {};
}

Ref<SceneObject> HelperListVariable::GetSceneObject(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    // This is the object that owns the list found. It is null when there is no list, even if the
    // target names an object.
    return list ? &list->Owner() : nullptr;
}

Variable::DataType HelperListVariable::GetDataType(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    return list ? list->type : Variable::DataType::Null;
}

void HelperListVariable::AfterReading() const {
    // A target object left empty is not told of here.
    if (targetType == Target::SceneObject && targetObject && !VariablesManager::ListOf(targetObject)) {
        Assets::TellAuthor(fmt::format("there is no list of variables on {}", Abridged(targetObject->Path())));
    }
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
    // Its error tells of a list that is not there.
    const Ref<ListVariables> list = FindList(invoker);
    // The qualified call is needed to name the holder; this class's own `ToString` gives the
    // selection instead.
    if (!list) throw MissingValue(fmt::format("There is no list of variables on {}", HelperListVariable::ToString()));
    return *list;
}

Value HelperGetListVariable::Get(Ref<SceneObject> invoker) const {
    // Two misses differ: no list throws `MissingValue` from `RequireList`, while a list without
    // the selected element gives an absent value.
    const VariablePtr element = RequireList(invoker).Get(select, index);
    return element ? element->Get() : Value();
}

std::optional<Value> HelperGetListVariable::Lookup(Ref<SceneObject> invoker) const {
    // Nothing means that the list has no such element. A missing list throws here as well.
    const VariablePtr element = RequireList(invoker).Get(select, index);
    return element ? std::optional(element->Get()) : std::nullopt;
}

void HelperGetListVariable::Set(const Value& value, Ref<SceneObject> invoker) const {
    // No element is looked up first, unlike in `Get`: the selection and the index go to the list
    // together with the value.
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
    // A field that was left empty is not an error, just as for a local variable.
    if (name.empty()) return;
    std::vector<std::string_view> names;
    // Checks the project's definitions rather than the running table, so this works without a
    // `GlobalVariablesManager`.
    if (const Ref<GlobalVariables> globals = DatabaseVariables::Load()->variables) {
        for (const Ref<SOVariable>& definition : globals->references) {
            if (!definition) continue;
            // Returning at the first match means that the message below is reached only once the
            // names of all the definitions are collected for the spelling hint.
            if (definition->variable.name == name) return;
            names.push_back(definition->variable.name);
        }
    }
    Assets::TellAuthor(fmt::format("there is no global variable {}{}", QuoteName(name), SuggestSpelling(name, names)));
}

void VariableReferences::TellOfUndefined(std::optional<Variable::VarType> kind) const {
    // No kind means that the field does not use a variable. Otherwise only the reference in use is
    // checked, so an outdated name in the other two is not told of.
    if (!kind) return;
    switch (*kind) {
        case Variable::VarType::GlobalVariable: return TellOfUndefinedGlobal(global.name);
        case Variable::VarType::LocalVariable: return local.AfterReading();
        case Variable::VarType::ListVariable: return list.AfterReading();
    }
}

void VariableReferences::Describe(Fields& fields) {
    // All three are described whichever is in use, since the kind belongs to the deriving type and
    // is not known here.
    fields("global", global);
    fields("local", local);
    fields("list", list);
}

}  // namespace Tessera::Variables
