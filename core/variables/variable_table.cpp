#include "core/variables/variable_table.h"

namespace Tessera::Variables {
namespace {

bool IsSaved(const Variable& variable) { return variable.save && variable.CanSave(); }

}  // namespace

VariableTable::~VariableTable() {
    // Not once the engine has gone: nobody can be looking then.
    if (std::uint64_t* last = lastChange.IfMade()) ++*last;
}

void VariableTable::Define(Variable variable) {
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

void VariableTable::Restore(const DatabaseVariables::Container& saved,
                            FunctionRef<void(std::string_view name)> announce) {
    for (const Variable& variable : saved.variables) {
        VariablePtr* entry = variables.Find(variable.name);
        if (!entry || !IsSaved(**entry) || (*entry)->Get() == variable.Get()) continue;
        *entry = std::make_shared<Variable>(variable);
        NoteChange();
        // One listener's error must not cost the player the rest of the record.
        Guarded(nullptr, [&] { announce(variable.name); });
    }
}

}  // namespace Tessera::Variables
