/*
 * Fills the run's table of global variables from the project's definitions, on first use or on a
 * reset, and puts loaded data over it.
 */
#include "core/variables/global_variables_manager.h"

#include "core/saveload/save_load_manager.h"
#include "core/variables/variables_manager.h"

namespace Tessera::Variables {

void GlobalVariablesManager::RequireInit(bool force) {
    // A forced call refills the table, but the flag below still keeps it from registering a second
    // time.
    if (igamesaveInitialized && !force) return;
    variables.Clear();
    if (const Ref<GlobalVariables> definitions = DatabaseVariables::Load()->GetGlobalVariables()) {
        for (const Ref<SOVariable> definition : definitions->references) {
            if (definition) variables.Define(definition->variable.Copy());
        }
    }

    // Last, because registering may restore a profile into the table at once.
    if (std::exchange(igamesaveInitialized, true)) return;
    // The flag is already set here, so an `OnLoad` that arrives during this call does not fill the
    // table again.
    if (const auto saves = SaveLoadManager::Instance()) saves->Initialize(*this);
}

void GlobalVariablesManager::OnLoad(const SaveData& data) {
    // The definitions must be in the table before the saved values are restored over them.
    RequireInit(false);
    variables.Restore(data.As<DatabaseVariables::Container>(), RecordName(data, *this),
                      [](std::string_view name) { VariablesManager::events->OnChangeGlobal(name); });
}

VariablePtr GlobalVariablesUtilities::Get(std::string_view name) {
    const Ref<GlobalVariablesManager> manager = GlobalVariablesManager::Instance();
    return manager ? manager->Get(name) : nullptr;
}

}  // namespace Tessera::Variables
