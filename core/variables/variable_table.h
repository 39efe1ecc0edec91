#pragma once

#include "core/variables/database_variables.h"
#include "platform/base/ordered_map.h"

namespace Tessera::Variables {

/// Variables by name, in the order they were defined: the global ones, or the local ones of one component.
class VariableTable {
public:
    VariablePtr Find(std::string_view name) const {
        const VariablePtr* found = variables.Find(name);
        return found ? *found : nullptr;
    }
    /// For a caller that asks for the same name again and again. It keeps `hint`, the place where the name was last
    /// found, which may be anything at first. The result is good until the table next changes.
    Variable* Find(std::string_view name, int& hint) const;
    std::vector<std::string> Names() const { return variables.Keys(); }

    /// Does nothing when the name is taken.
    void Define(Variable variable);
    void Clear() { variables.Clear(); }

    /// Those that can be saved and want to be.
    DatabaseVariables::Container Save() const;
    /// Puts each saved variable in place of the savable one of its name, if their values differ, and announces it.
    void Restore(const DatabaseVariables::Container& saved, FunctionRef<void(std::string_view name)> announce);

private:
    OrderedMap<std::string, VariablePtr> variables;
};

}  // namespace Tessera::Variables
