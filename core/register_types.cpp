#include "core/register_types.h"

#include "core/actions/register_action_types.h"
#include "core/conditions/register_condition_types.h"
#include "core/igniters/register_igniter_types.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localized.h"
#include "core/pool/pool_manager.h"
#include "core/runtime/hotspot.h"
#include "core/runtime/trigger.h"
#include "core/saveload/data_provider.h"
#include "core/saveload/save_load_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/controls.h"
#include "core/services/coroutines_manager.h"
#include "core/services/database_general.h"
#include "core/services/event_dispatch_manager.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "core/services/time_manager.h"
#include "core/services/touch_stick.h"
#include "core/variables/global_variables_manager.h"
#include "core/variables/list_variables.h"

namespace Tessera {
namespace {

void RegisterServices(Registry& registry) {
    registry.Add<CoroutinesManager, EventDispatchManager, AudioManager, TimeManager, HookPlayer, HookCamera>();
    registry.Add<DatabaseGeneral, DatabaseQuickstart, DatabaseFeedback>();
    registry.Add<SaveLoadManager, DataProviderDefault>();
    registry.Add<LocalizationManager, DatabaseLocalization, TextLocalized>();
    registry.Add<PoolManager, PoolObject>();
    registry.Add<EventSystemManager, TesseraInputModule>();
    registry.Add<TouchStick, ButtonActions, InputFieldVariable, CanvasRenderMode>();
    registry.beforeFirstScene.push_back([] { SaveLoadManager::Instance()->WakeUp(); });
}

void RegisterVariables(Registry& registry) {
    registry.Add<DatabaseVariables, GlobalVariables, GlobalTags, SOVariable, GlobalVariablesManager>();
    registry.Add<MBVariable, LocalVariables, ListVariables>();
    registry.afterFirstScene.push_back([] { GlobalVariablesManager::Instance()->WakeUp(); });
}

void RegisterRuntime(Registry& registry) {
    registry.Add<IActionsList, Actions, IConditionsList, Clause, Conditions, Trigger>();
    registry.Add<Hotspot, HPCursor, HPProximity>();
}

}  // namespace

void RegisterTypes(Registry& registry) {
    RegisterServices(registry);
    RegisterVariables(registry);
    RegisterRuntime(registry);
    RegisterActionTypes(registry);
    RegisterConditionTypes(registry);
    RegisterIgniterTypes(registry);
}

}  // namespace Tessera
