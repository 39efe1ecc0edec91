#pragma once

#include "core/saveload/game_save.h"
#include "core/services/global_id.h"
#include "core/variables/variable_table.h"
#include "platform/base/engine_local.h"

namespace Tessera::Variables {

/// The definition of one local variable, or of one element of a list.
class MBVariable : public Component {
public:
    Variable variable;

    /// What a holder starts from. Tags stay behind.
    Variable Instantiate() const;

    void Describe(Fields& fields) override { fields("variable", variable); }
};

/// The variables of one object: copies of its definitions, of which the first of each name counts.
class LocalVariables : public GlobalID, public IGameSave {
public:
    /// Every one that has been initialised, by `gid`.
    static inline EngineLocal<TextMap<Ref<LocalVariables>>> REGISTER;

    std::vector<Ref<MBVariable>> references;

    VariablePtr Get(std::string_view name);
    /// Builds the variables from the definitions, unless that has been done and is not forced.
    void Initialize(bool force = false);

    std::string GetUniqueName() const override { return "variables:local:" + gid; }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<DatabaseVariables::Container>(); }
    SaveData GetSaveData() override { return variables.Save(); }
    void ResetData() override { RequireInit(true); }
    void OnLoad(const SaveData& data) override;

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Destroyed() override;

protected:
    /// Makes everything afresh from `references`.
    virtual void Rebuild();

    void RequireInit(bool force);
    void JoinSavedGames();

    bool initalized = false;

private:
    VariableTable variables;
    bool joinedSavedGames = false;
};

namespace LocalVariablesUtilities {

inline constexpr char SLASH = '/';

/// `name` may be a path, "owner/health": each name is then looked up on the object that the variable before it holds.
/// Where a variable holds no object, the path ends at that variable.
VariablePtr Get(Ref<SceneObject> target, std::string_view name, bool inChildren = false);
/// From the first of `GatherLocals` that has it.
VariablePtr GetSingle(Ref<SceneObject> target, std::string_view name, bool inChildren = false);
/// Those of `target`, and with `inChildren` those of its active descendants too, depth first.
std::vector<Ref<LocalVariables>> GatherLocals(Ref<SceneObject> target, bool inChildren = false);

}  // namespace LocalVariablesUtilities
}  // namespace Tessera::Variables
