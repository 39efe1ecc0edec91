#pragma once

#include "core/services/database.h"
#include "core/variables/tags.h"
#include "core/variables/variable.h"

namespace Tessera::Variables {

/// The definition of one global variable.
class SOVariable : public Asset {
public:
    Variable variable;

    void Describe(Fields& fields) override { fields("variable", variable); }
};

/// The definitions of all the global variables. Of two with one name, the first counts.
class GlobalVariables : public Asset {
public:
    std::vector<Ref<SOVariable>> references;

    void Describe(Fields& fields) override { fields.Short("references", references); }
};

/// The project's variables.
class DatabaseVariables : public IDatabase {
public:
    /// The save record of every holder of variables.
    struct Container {
        std::vector<Variable> variables;

        void Add(const Variable& variable) {
            // A stored text is never null.
            std::optional<std::string>& text = variables.emplace_back(variable).varStr.value;
            if (!text) text.emplace();
        }

        void Describe(Fields& fields) { fields("variables", variables); }
    };

    static std::shared_ptr<DatabaseVariables> Load() { return LoadDatabase<DatabaseVariables>(); }

    Ref<GlobalTags> tags;
    Ref<GlobalVariables> variables;

    Ref<GlobalVariables> GetGlobalVariables() const { return variables; }

    void Describe(Fields& fields) override {
        fields("tags", tags);
        fields("variables", variables);
    }
};

}  // namespace Tessera::Variables
