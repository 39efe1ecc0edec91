/*
 * Finds the listeners of a change by a text key and calls them. Globals and locals share one
 * table, where a global's key is its bare name and a local's also carries its object's instance
 * id. Lists are keyed by id alone, in one table for each sort of change and one for any.
 * Subscribing creates the entry for a key, while announcing and removing only look it up.
 */
#include "core/variables/variables_events.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Tessera::Variables {
namespace {

/// "local:{0}:{1}", with the object's instance id and the name. Written by hand, as it is for every write of a local,
/// and on the stack unless the name is long.
class LocalID {
public:
    // For the id 42 and the name "hp" the size is 6 + 2 + 1 + 2 = 11, and the text is
    // "local:42:hp".
    LocalID(const SceneObject& object, std::string_view name) {
        constexpr std::string_view PREFIX = "local:";
        // Room for any 32-bit integer: the longest, -2147483648, takes 11 characters.
        char digits[12];
        const std::string_view number(digits, std::to_chars(digits, std::end(digits), object.InstanceId()).ptr);
        const std::size_t size = PREFIX.size() + number.size() + 1 + name.size();
        // Up to 64 characters go into `shortText`. Beyond that, `longText` is first filled to its
        // full size, because the copies below write through a bare pointer and cannot make it
        // grow.
        char* out = size <= sizeof(shortText) ? shortText : longText.assign(size, ' ').data();
        out = std::ranges::copy(PREFIX, out).out;
        out = std::ranges::copy(number, out).out;
        *out++ = ':';
        std::ranges::copy(name, out);
        text = {size <= sizeof(shortText) ? shortText : longText.data(), size};
    }

    // Points into this object's own buffers, so it is good only while the object lives and stays
    // in place. `GetLocalID` therefore copies it into a string.
    std::string_view text;

private:
    char shortText[64];
    std::string longText;
};

// A key that is not found just means that nobody listens.
void Invoke(const auto& table, std::string_view id, const auto&... arguments) {
    if (table.empty()) return;
    if (const auto found = table.find(id); found != table.end()) found->second.Invoke(arguments...);
}

// Takes the listener off the event but leaves the key in the table.
void Remove(auto& table, std::string_view id, const auto& action) {
    if (const auto found = table.find(id); found != table.end()) found->second.Remove(action);
}

}  // namespace

std::string VariablesEvents::GetLocalID(const SceneObject& object, std::string_view variableID) {
    return std::string(LocalID(object, variableID).text);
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
    // Tested before the key is built, which spares writes that nobody can hear the cost of
    // building it.
    if (!object || onVariableChange.empty()) return;
    // The full key finds the listeners, but they are given the bare name, as for a global. The
    // temporary `LocalID` lives until the end of this statement, so its text outlasts the calls.
    Invoke(onVariableChange, LocalID(*object, variableID).text, variableID);
}

void VariablesEvents::OnListChange(Ref<SceneObject> list, int index, const Value& prevElem, const Value& newElem) {
    Announce(onListChg, list, index, prevElem, newElem);
}

void VariablesEvents::OnListAdd(Ref<SceneObject> list, int index, const Value& newElem) {
    // The absent old value shows that no element was replaced; `OnListRemove` likewise passes an
    // absent new one.
    Announce(onListAdd, list, index, {}, newElem);
}

void VariablesEvents::OnListRemove(Ref<SceneObject> list, int index, const Value& prevElem) {
    Announce(onListRmv, list, index, prevElem, {});
}

void VariablesEvents::Announce(const ListTable& table, Ref<SceneObject> list, int index, const Value& before,
                               const Value& after) {
    if (!list) return;
    // Built once, as the same key serves both tables.
    const std::string id = GetListID(*list);
    Invoke(table, id, index, before, after);
    Invoke(onListAny, id, index, before, after);
}

}  // namespace Tessera::Variables
