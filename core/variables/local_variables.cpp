/*
 * Builds an object's variables from their definitions on first use, and finds them by name or by
 * path. Initialising also enters the holder in the register by its gid, and the first frame joins
 * it to the saved games; destruction undoes the one and reports to the other. A path lookup splits
 * off one name at a time and searches the holders of each object it reaches.
 */
#include "core/variables/local_variables.h"

#include "core/saveload/save_load_manager.h"
#include "core/variables/variables_manager.h"

namespace Tessera::Variables {
namespace {

/// Reused by every lookup, so that reading a variable allocates nothing.
EngineLocal<std::vector<Ref<LocalVariables>>> holdersOfOneObject;

VariablePtr FindOn(const SceneObject& object, std::string_view name) {
    holdersOfOneObject->clear();
    object.CollectComponents(*holdersOfOneObject);
    for (const Ref<LocalVariables> holder : *holdersOfOneObject) {
        if (VariablePtr variable = holder->Get(name)) return variable;
    }
    return nullptr;
}

}  // namespace

Variable MBVariable::Instantiate() const { return variable.Copy(); }

// A list overrides both methods that fill this table, so looking up a name on one finds nothing.
VariablePtr LocalVariables::Get(std::string_view name) {
    if (!initalized) Initialize();
    return variables.Find(name);
}

void LocalVariables::Initialize(bool force) {
    Ref<LocalVariables>& entry = (*REGISTER)[gid];
    // An entry that still refers to a holder is kept, so a second holder with the same gid does
    // not replace it.
    if (!entry) entry = this;
    RequireInit(force);
}

void LocalVariables::RequireInit(bool force) {
    // The exchange stands first so that a forced call sets the flag too; otherwise the next lookup
    // would rebuild and lose later changes.
    if (!std::exchange(initalized, true) || force) Rebuild();
}

void LocalVariables::Rebuild() {
    variables.Clear();
    for (const Ref<MBVariable> definition : references) {
        if (definition) variables.Define(definition->Instantiate());
    }
}

void LocalVariables::OnLoad(const SaveData& data) {
    if (!data) return;
    variables.Restore(data.As<DatabaseVariables::Container>(), RecordName(data, *this),
                      [this](std::string_view name) { VariablesManager::events->OnChangeLocal(Owner(), name); });
}

void LocalVariables::FirstFrame() {
    Initialize();
    JoinSavedGames();
}

void LocalVariables::JoinSavedGames() {
    joinedSavedGames = true;
    if (const auto saves = SaveLoadManager::Instance()) saves->Initialize(*this);
}

void LocalVariables::Destroyed() {
    if (exitingApplication) return;
    const auto entry = REGISTER->find(gid);
    // The entry may belong to another holder with the same gid, which must stay registered.
    if (entry != REGISTER->end() && entry->second.Get() == this) REGISTER->erase(entry);
    // One that never joined was never restored either, and would put its defaults in place of the saved values.
    if (joinedSavedGames && !SaveLoadManager::IsExiting()) SaveLoadManager::Instance()->OnDestroyIGameSave(*this);
}

void LocalVariables::Describe(Fields& fields) {
    GlobalID::Describe(fields);
    fields("references", references);
}

VariablePtr LocalVariablesUtilities::Get(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    while (true) {
        const std::size_t slash = name.find(SLASH);
        // For "owner/health" this looks up "owner" on the target, then the loop goes on with
        // "health" on the object it holds. Without a slash, the whole name is taken.
        VariablePtr variable = GetSingle(target, name.substr(0, slash), inChildren);
        if (!variable || slash == name.npos) return variable;
        target = variable->Get().IfRef<SceneObject>();
        if (!target) return variable;
        name.remove_prefix(slash + 1);
    }
}

VariablePtr LocalVariablesUtilities::GetSingle(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    if (!target || name.empty()) return nullptr;
    if (!inChildren) return FindOn(*target, name);
    VariablePtr found;
    // The assignment is also the test: the walk ends at the first object that has the variable,
    // and it stays in found.
    target->FindInTree(Inactive::Skip, [&](SceneObject& object) { return bool(found = FindOn(object, name)); });
    return found;
}

std::vector<Ref<LocalVariables>> LocalVariablesUtilities::GatherLocals(Ref<SceneObject> target, bool inChildren) {
    if (!target) return {};
    return inChildren ? target->GetComponentsInChildren<LocalVariables>() : target->GetComponents<LocalVariables>();
}

}  // namespace Tessera::Variables
