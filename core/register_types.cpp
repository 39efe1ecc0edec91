/*
 * Makes the types of the engine known to the registry. `RegisterTypes` is the way in: it calls one
 * function for each area here, then those that register actions, conditions and igniters. Besides
 * adding types, two functions leave a callback with the registry, one to wake the save manager
 * before the first scene and one to wake the global variables after it.
 */
#include "core/register_types.h"

#include "core/actions/register_action_types.h"
#include "core/conditions/register_condition_types.h"
#include "core/igniters/register_igniter_types.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localized.h"
#include "core/messages/message_actions.h"
#include "core/messages/simple_message_manager.h"
#include "core/pool/pool_manager.h"
#include "core/runtime/hotspot.h"
#include "core/runtime/trigger.h"
#include "core/saveload/data_provider.h"
#include "core/saveload/remember.h"
#include "core/saveload/save_load_manager.h"
#include "core/sequencer/logic_tracks.h"
#include "core/services/audio_manager.h"
#include "core/services/controls.h"
#include "core/services/coroutines_manager.h"
#include "core/services/database_general.h"
#include "core/services/event_dispatch_manager.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "core/services/time_manager.h"
#include "core/services/touch_stick.h"
#include "core/variables/bound_controls.h"
#include "core/variables/game_profile_ui.h"
#include "core/variables/global_variables_manager.h"
#include "core/variables/list_variables.h"
#include "core/variables/text_variable.h"

namespace Tessera {
namespace {

void RegisterServices(Registry& registry) {
    registry.Add<CoroutinesManager, EventDispatchManager, AudioManager, TimeManager, HookPlayer, HookCamera>();
    // Databases go through `IDatabase::Register`, here and below, and not through `registry.Add`.
    IDatabase::Register<DatabaseGeneral, DatabaseQuickstart, DatabaseFeedback>(registry);
    registry.Add<SaveLoadManager, DataProviderDefault, RememberTransform, RememberActive>();
    registry.Add<LocalizationManager, TextLocalized>();
    IDatabase::Register<DatabaseLocalization>(registry);
    // `PoolObject` is not only loaded with content: `PoolManager::Pick` also adds one to a
    // template that has none.
    registry.Add<PoolManager, PoolObject>();
    registry.Add<EventSystemManager, TesseraInputModule>();
    registry.Add<TouchStick, ButtonActions, InputFieldVariable, CanvasRenderMode>();
    // Only stored here, so that `Instance` is not called while types are still being registered.
    registry.beforeFirstScene.push_back([] { SaveLoadManager::Instance()->WakeUp(); });
}

void RegisterVariables(Registry& registry) {
    registry.Add<GlobalVariables, GlobalTags, SOVariable, GlobalVariablesManager>();
    IDatabase::Register<DatabaseVariables>(registry);
    registry.Add<MBVariable, LocalVariables, ListVariables>();
    registry.Add<TextVariable, SliderVariable, SliderVectorVariable, ToggleVariable, GameProfileUI>();
    // Unlike the save manager, this one is woken after the first scene.
    registry.afterFirstScene.push_back([] { GlobalVariablesManager::Instance()->WakeUp(); });
}

void RegisterRuntime(Registry& registry) {
    registry.Add<IActionsList, Actions, IConditionsList, Clause, Conditions, Trigger>();
    registry.Add<Hotspot, HPCursor, HPProximity>();
}

void RegisterMessages(Registry& registry) {
    using namespace Messages;
    // `MessageAction` is only the shared base and has no `Execute` of its own, so it is not
    // listed. Floating messages are shown by free functions in a namespace, which leaves no
    // manager type to add.
    registry.Add<SimpleMessageManager, ActionSimpleMessageShow, ActionFloatingMessage>();
}

// The using directive stays inside the function, so the names of `Playables` do not reach the
// other functions.
void RegisterSequencer(Registry& registry) {
    using namespace Playables;
    registry.Add<ActionsTrack, ConditionsTrack, TriggerTrack, ActionsAsset, ConditionsAsset, TriggerAsset>();
}

}  // namespace

void RegisterTypes(Registry& registry) {
    RegisterServices(registry);
    RegisterVariables(registry);
    RegisterRuntime(registry);
    RegisterMessages(registry);
    RegisterSequencer(registry);
    // These three are declared in headers beside the actions, conditions and igniters. The message
    // actions are added above, with the manager of their display.
    RegisterActionTypes(registry);
    RegisterConditionTypes(registry);
    RegisterIgniterTypes(registry);
}

}  // namespace Tessera
