/*
 * Saves and loads as routines that wait frame by frame, and switches or deletes profiles at once,
 * all through SaveLoadManager. LoadAction holds the waiting for both kinds of load: a subclass
 * starts its load in BeginLoad, and OnLoad sets the flag that ends the wait.
 */
#include "core/actions/save_actions.h"

#include "core/saveload/save_load_manager.h"

namespace Tessera::Core {

int ProfileChoice::ChosenProfile() const { return useCurrentProfile ? *SaveLoadManager::ActiveProfile : selectProfile; }

void ProfileChoice::DescribeChoice(Fields& fields) {
    fields("useCurrentProfile", useCurrentProfile);
    fields("selectProfile", selectProfile);
}

Routine ActionSaveGame::Execute(Ref<SceneObject>, ActionSpan, int) {
    while (*SaveLoadManager::IsLoading) co_yield NextFrame{};
    // Chosen after the wait, so the current profile is the one in force once the load is over.
    SaveLoadManager::Instance()->Save(ChosenProfile());
    co_yield NextFrame{};
    co_yield 0;
}

Routine LoadAction::Execute(Ref<SceneObject>, ActionSpan, int) {
    // Cleared before BeginLoad, so that even a call made from within it counts. Cleared
    // afterwards, that call would be lost and the wait would go on.
    complete = false;
    if (BeginLoad({this, &LoadAction::OnLoad})) {
        // A load that changes scenes may take this action with it, and then nobody calls back.
        while (!complete && Exists()) co_yield NextFrame{};
    }
    co_yield 0;
}

bool ActionLoadGame::BeginLoad(Listener<> done) {
    SaveLoadManager::Instance()->Load(ChosenProfile(), std::move(done));
    return true;
}

bool ActionLoadLastGame::BeginLoad(Listener<> done) { return SaveLoadManager::Instance()->LoadLast(std::move(done)); }

void ActionCurrentProfile::Perform(Ref<SceneObject>) { SaveLoadManager::Instance()->SetCurrentProfile(profile); }

void ActionDeleteProfile::Perform(Ref<SceneObject>) { SaveLoadManager::Instance()->DeleteProfile(profile); }

}  // namespace Tessera::Core
