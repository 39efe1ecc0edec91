#pragma once

#include "core/variables/database_variables.h"
#include "platform/base/engine_local.h"
#include "platform/base/ordered_map.h"

namespace Tessera::Variables {

/// Variables by name, in the order they were defined: the global ones, or the local ones of one component.
class VariableTable {
public:
    VariableTable() = default;
    VariableTable(const VariableTable&) = default;
    VariableTable& operator=(const VariableTable&) = default;
    ~VariableTable();

    VariablePtr Find(std::string_view name) const {
        const VariablePtr* found = variables.Find(name);
        return found ? *found : nullptr;
    }
    std::vector<std::string> Names() const { return variables.Keys(); }

    /// Changes whenever a variable comes to any table of this engine, goes or is replaced, and whenever a table goes.
    /// So what was found in a table is still there, and still the same record, for as long as this stays the same.
    static std::uint64_t LastChange() { return *lastChange; }
    /// For an owner that goes before its table does.
    static void NoteChange() { ++*lastChange; }

    /// Does nothing when the name is taken.
    void Define(Variable variable);
    void Clear() {
        variables.Clear();
        NoteChange();
    }

    /// Those that can be saved and want to be.
    DatabaseVariables::Container Save() const;
    /// Puts each saved variable in place of the savable one of its name, if their values differ, and announces it.
    void Restore(const DatabaseVariables::Container& saved, FunctionRef<void(std::string_view name)> announce);

private:
    static inline EngineLocal<std::uint64_t> lastChange;

    OrderedMap<std::string, VariablePtr> variables;
};

}  // namespace Tessera::Variables
