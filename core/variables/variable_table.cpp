/*
 * Keeps variables by name and moves them to and from save records. `Save` copies out what may be
 * kept, and `Restore` swaps in loaded records whose values differ. Both adding and swapping tick a
 * shared counter, which tells holders of an earlier lookup to look again.
 */
#include "core/variables/variable_table.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Tessera::Variables {
namespace {

// Wanting to be saved is not enough: a `SceneObject` variable with `save` set still fails, by its
// type.
bool IsSaved(const Variable& variable) { return variable.save && variable.CanSave(); }

std::string KindOf(Variable::DataType type) {
    using enum Variable::DataType;
    switch (type) {
        case Null: return "no value";
        case String: return "text";
        case Number: return "a number";
        case Bool: return "true or false";
        case Color: return "a colour";
        case Vector2: return "a 2-vector";
        case Vector3: return "a 3-vector";
        case Texture2D: return "a texture";
        case Sprite: return "a sprite";
        case SceneObject: return "an object";
    }
    // Reached for a number outside the enum, say 12. The closing comma lets the phrase run on
    // within the sentence of `SavedTypeFits`.
    return fmt::format("a value of the data type {}, which has no name,", int(type));
}

}  // namespace

VariableTable::~VariableTable() {
    // Not once the engine has gone: nobody can be looking then.
    if (std::uint64_t* last = lastChange.IfMade()) ++*last;
}

void VariableTable::Define(Variable variable) {
    // The lookup makes an empty pointer for a new name, so an empty entry means that the name was
    // free. It also copies the name as the key before `variable` is moved from.
    VariablePtr& entry = variables[variable.name];
    if (entry) return;
    entry = std::make_shared<Variable>(std::move(variable));
    NoteChange();
}

DatabaseVariables::Container VariableTable::Save() const {
    DatabaseVariables::Container container;
    for (const auto& [name, variable] : variables) {
        if (IsSaved(*variable)) container.Add(*variable);
    }
    return container;
}

bool VariableTable::SavedTypeFits(const Variable& saved, Variable::DataType wanted, std::string_view record) {
    if (saved.type == wanted) return true;
    Log::Warning(fmt::format("The save record {} holds {} for {} where {} is wanted, and it keeps its value",
                             QuoteName(record), KindOf(saved.type), QuoteName(saved.name), KindOf(wanted)));
    return false;
}

void VariableTable::Restore(const DatabaseVariables::Container& saved, std::string_view record,
                            FunctionRef<void(std::string_view name)> announce) {
    for (const Variable& variable : saved.variables) {
        VariablePtr* entry = variables.Find(variable.name);
        // The order matters: the entry must exist before it is read, and types are compared last,
        // so that a variable which would not be restored anyway raises no warning.
        if (!entry || !IsSaved(**entry) || !SavedTypeFits(variable, (*entry)->type, record)) continue;
        // With equal values the old record stays, so pointers to it remain current and nobody is
        // told.
        if ((*entry)->Get() == variable.Get()) continue;
        *entry = std::make_shared<Variable>(variable);
        // Counted before the announcement, so that a listener comparing `LastChange` already sees
        // that the old record has been replaced.
        NoteChange();
        // One listener's error must not cost the player the rest of the record.
        Guarded(nullptr, [&] { announce(variable.name); });
    }
}

}  // namespace Tessera::Variables
