/*
 * Hands the game's classes to the registry in one call, as lists of template arguments. Nothing is
 * created here. The types are spread over actions, flow, combat, analytics and UI, so this is the
 * one place here that includes a header from each of those folders.
 */
#include "game/register_types.h"

#include "game/actions/game_actions.h"
#include "game/analytics/analytics.h"
#include "game/combat/aim_cursor.h"
#include "game/flow/enemy_creator.h"
#include "game/flow/game_manager.h"
#include "game/flow/hero.h"
#include "game/flow/level_manager.h"
#include "game/flow/scene_helpers.h"
#include "game/flow/trigger_attractive.h"
#include "game/ui/fight_canvas.h"
#include "game/ui/player_hp_bar.h"
#include "game/ui/screens.h"

namespace Gunship {

// A type has to be declared by an included header before it can stand in a list.
void RegisterTypes(Registry& registry) {
    registry.Add<GameManager, GameSettings, LevelManager, EnemyCreator>();
    registry.Add<AircraftShooter, TesseraExtensionTools, AimCursor, AimTarget>();
    // The concrete screens are listed, while their bases BaseCanvas and OptionsCanvas are not.
    registry.Add<FightCanvas, PlayerHpBar, HomeCanvas, PauseCanvas, SettingCanvas>();
    registry.Add<MyAppEvents, MyAttribution, AnalysisManager>();
    registry.Add<ChangeMovePath, GameMotorReplace, LoadAdditiveScenePart, TriggerAttractive, Hero>();
    registry.Add<GizmoSphere, DeathBox, CurveTest, SoliderCreator, Action_AnimateStub>();
    registry.Add<Action_WaitVariable, Action_CameraShakeFeedbacks, Action_PlayFeedbacks, Action_EasyVibration>();
    registry.Add<Action_DestructionBomb, Action_DestructionGun, Action_SendGraphEvent, Action_AnimateScale>();
    registry.Add<Condition_AtoBcanShoot>();
}

}  // namespace Gunship
