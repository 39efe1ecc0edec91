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
    /// One of another data type is told, naming `record`, and the variable keeps its value.
    void Restore(const DatabaseVariables::Container& saved, std::string_view record,
                 FunctionRef<void(std::string_view name)> announce);

    /// Whether a saved variable is of the data type wanted. If not, the game goes on with what it has, after a warning
    /// that names the record: the store has been written by hand, and the next save will replace it.
    static bool SavedTypeFits(const Variable& saved, Variable::DataType wanted, std::string_view record);

private:
    static inline EngineLocal<std::uint64_t> lastChange;

    OrderedMap<std::string, VariablePtr> variables;
};

}  // namespace Tessera::Variables
