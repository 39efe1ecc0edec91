/*
 * Steers the game from the title through its levels and back, mostly in answer to calls made by
 * method name. On start it looks up the pools, loads the rest of the home scene and applies the
 * marker settings. A level start installs a loadout before telling listeners and analytics; a
 * level finish stops shooting and aiming before telling listeners. Each frame it also notes when
 * the player's reload began. Level changes themselves are left to `LevelManager`.
 */
#include "game/flow/game_manager.h"

#include "game/analytics/analytics.h"
#include "game/flow/level_manager.h"
#include "game/tools/tools_ex.h"
#include "game/ui/screens.h"
#include "platform/base/log.h"
#include "platform/content/scenes.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"
#include "platform/services/graph.h"

namespace Gunship {
namespace {

constexpr float TAKE_OFF_AFTER = 0.5f;

Routine RunThenCall(Routine routine, std::function<void()> onFinish) {
    co_yield std::move(routine);
    // Reached only once the inner routine has ended. An empty callback is allowed.
    if (onFinish) onFinish();
}

}  // namespace

void GameManager::Enabled() { StartOwn(ApacheFly()); }

Routine GameManager::ApacheFly() {
    // The idle aircraft stays in view for half a second, then the flying one replaces it within
    // the same step. Either may be unset.
    co_yield WaitSeconds{TAKE_OFF_AFTER};
    if (idleApache) idleApache->SetActive(false);
    if (flyApache) flyApache->SetActive(true);
}

void GameManager::FirstFrame() {
    const Ref<ObjectPools> poolService = ObjectPools::Instance();
    // The table is fetched by its field name, so the text must match the field in `ObjectPools`.
    // Without the service `Pools` is null.
    Pools = poolService ? ToolsEx::GetValue<std::shared_ptr<PoolTable>>(*poolService, "_poolTable") : nullptr;
    Player();
    StartOwn(Preload());
}

Routine GameManager::Preload() {
    constexpr std::string_view HOME = "Home", HOME_PART = "HomeAdditive";
    co_yield NextFrame{};
    co_yield Scenes::LoadAsync(HOME_PART, LoadSceneMode::Additive, Work::Own);
    // Merges only if both scenes are found; otherwise the loaded part stays a scene of its own.
    if (Scene::Find(HOME_PART) && Scene::Find(HOME)) Scenes::Merge(*Scene::Find(HOME_PART), *Scene::Find(HOME));
    if (settings && HudMarkers::Instance()) HudMarkers::Instance()->Apply(settings->HNConfig);
}

void GameManager::FrameStep() {
    if (!Player()) return;
    if (!player->isReloading) {
        // The marker value means that no reload is running. Clearing it here lets the next reload
        // record its own start.
        startTimeReload = NOT_RELOADING;
    } else if (startTimeReload == NOT_RELOADING) {
        // Set on the first frame of a reload only; on later frames the marker is gone, so the
        // start time does not creep forward.
        startTimeReload = Time::Now();
    }
}

void GameManager::ClickGameStart() {
    const Ref<SceneCollection> open = SceneCollections::Current();
    // Ignores the click unless the title collection is open, so a repeated click during a level
    // starts nothing.
    if (!open || open->title != "Title") return;
    Graph::Send(Owner(), GraphEvent_GameBegin);
    LevelManager::Instance()->JumpCurrentLevel();
}

void GameManager::OnLevelStart() {
    const LevelManager& levels = *LevelManager::Instance();
    std::optional<Loadout> loadout = PickLoadout(levels.GetCurrentLevel().loadoutID);
    // The level's own loadout comes first, then the one from the settings, or id 0 without
    // settings. If neither is found, nothing is installed and the level starts all the same.
    if (!loadout) loadout = PickLoadout(settings ? settings->LoadoutID : 0);
    if (loadout) InstallLoadout(*loadout);
    onLevelStart.Invoke();
    if (const Ref<MyAppEvents> events = *MyAppEvents::instance)
        events->LogLevelStartedEvent(levels.GetCurrentLevelIndex());
}

void GameManager::OnLevelFinish() {
    StopShoot();
    StopShooterAiming();
    onLevelFinish.Invoke();
}

void GameManager::ClickNextLevel() {
    // Passing comes before the jump, so that the jump works with the level that is current
    // afterwards.
    LevelManager::Instance()->PassCurrentLevel();
    LevelManager::Instance()->JumpCurrentLevel();
    Graph::Send(Owner(), GraphEvent_NextLevel);
}

void GameManager::BackToTitle() {
    LevelManager::Instance()->BackToTitle();
    Graph::Send(Owner(), GraphEvent_BackToTitle);
}

void GameManager::ToggleGame() {
    IsPause = !IsPause;
    // Time is stopped or resumed before the screen is looked up, so a missing pause screen is
    // logged but does not prevent the pause.
    Time::SetScale(IsPause ? 0 : 1);
    const Ref<PauseCanvas> screen = pauseCanvasObj ? pauseCanvasObj->GetComponent<PauseCanvas>() : nullptr;
    if (!screen) return Log::Error("pauseCanvas == null");
    IsPause ? screen->Show(false) : screen->Hide(false);
}

void GameManager::OpenSettingUI() {
    if (settingCanvas) settingCanvas->Show(false);
}

void GameManager::CloseSettingUI() {
    if (settingCanvas) settingCanvas->Hide(false);
}

void GameManager::Wait(float seconds, std::function<void()> callBack) {
    // An empty callback schedules nothing.
    if (callBack) CallAfter(seconds, std::move(callBack));
}

RoutineHandle GameManager::RunThen(Routine routine, std::function<void()> onFinish) {
    // `onFinish` is copied, not moved, because the next line may still need it.
    RoutineHandle run = StartOwn(RunThenCall(std::move(routine), onFinish));
    // A refused routine would never reach its callback, so it is called at once; whoever waits for
    // it is not left hanging.
    if (run.WasRefused() && onFinish) onFinish();
    return run;
}

int GameManager::GetSoliderNum() {
    // "EnemyNum" includes the vehicles, so 12 enemies with 3 vehicles make 9 soldiers. Between
    // levels both counters hold 100 and the result is 0.
    return TruncateToInt(std::trunc(GetVariable<float>("EnemyNum")) - float(GetArmorsNum()));
}

int GameManager::GetArmorsNum() { return TruncateToInt(GetVariable<float>("ArmorsNum")); }

void GameManager::Describe(Fields& fields) {
    fields("_Settings", settings);
    // The key is a reserved word in C++, so the member needs another name.
    fields("template", shooterTemplate);
    fields("shooterParent", shooterParent);
    fields("titleBuilding", titleBuilding);
    fields("idleApache", idleApache);
    fields("flyApache", flyApache);
    fields("titleCanvas", titleCanvas);
    fields("gameOverObj", gameOverObj);
    fields("settingCanvas", settingCanvas);
    fields("pauseCanvasObj", pauseCanvasObj);
}

void GameManager::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("ClickGameStart", &GameManager::ClickGameStart);
    methods("OnLevelStart", &GameManager::OnLevelStart);
    methods("OnLevelFinish", &GameManager::OnLevelFinish);
    methods("ClickNextLevel", &GameManager::ClickNextLevel);
    methods("BackToTitle", &GameManager::BackToTitle);
    methods("ToggleGame", &GameManager::ToggleGame);
    // `IsPause` is a data member, so a lambda makes it readable as a method.
    methods("IsPause", [](const GameManager& manager) { return manager.IsPause; });
    methods("OpenSettingUI", &GameManager::OpenSettingUI);
    methods("CloseSettingUI", &GameManager::CloseSettingUI);
    methods("UninstallLoadout", &GameManager::UninstallLoadout);
    methods("TryTrigger", &GameManager::TryTrigger);
}

}  // namespace Gunship
