#pragma once

#include "core/saveload/game_save.h"
#include "core/services/singleton.h"
#include "core/variables/variable_table.h"

namespace Tessera::Variables {

/// The global variables of this run: copies of the project's definitions.
class GlobalVariablesManager : public Singleton<GlobalVariablesManager>, public IGameSave {
public:
    VariablePtr Get(std::string_view name) { return Table().Find(name); }
    std::vector<std::string> GetNames() { return Table().Names(); }

    const VariableTable& Table() {
        if (!igamesaveInitialized) RequireInit(false);
        return variables;
    }

    std::string GetUniqueName() const override { return "variables:global"; }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<DatabaseVariables::Container>(); }
    SaveData GetSaveData() override { return variables.Save(); }
    void ResetData() override { RequireInit(true); }
    void OnLoad(const SaveData& data) override;

    void Destroyed() override {
        Singleton::Destroyed();
        // Its memory may outlive it, and whoever remembers a variable in its table has to look for the next manager.
        VariableTable::NoteChange();
    }

protected:
    void OnCreate() override { RequireInit(false); }

private:
    void RequireInit(bool force);

    VariableTable variables;
    bool igamesaveInitialized = false;
};

namespace GlobalVariablesUtilities {

/// Null for an unknown name, and once the manager has gone with the application.
VariablePtr Get(std::string_view name);

}  // namespace GlobalVariablesUtilities
}  // namespace Tessera::Variables
