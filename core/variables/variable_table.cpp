#include "core/variables/variable_table.h"

namespace Tessera::Variables {
namespace {

bool IsSaved(const Variable& variable) { return variable.save && variable.CanSave(); }

}  // namespace

Variable* VariableTable::Find(std::string_view name, int& hint) const {
    const auto first = variables.begin();
    if (hint < 0 || hint >= variables.Count() || first[hint].first != name) {
        if (!variables.Contains(name)) return nullptr;
        hint = int(std::ranges::find(variables, name, &decltype(variables)::Entry::first) - first);
    }
    return first[hint].second.get();
}

void VariableTable::Define(Variable variable) {
    VariablePtr& entry = variables[variable.name];
    if (!entry) entry = std::make_shared<Variable>(std::move(variable));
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
        // One listener's error must not cost the player the rest of the record.
        Guarded(nullptr, [&] { announce(variable.name); });
    }
}

}  // namespace Tessera::Variables
