/*
 * Runs small scenes written as JSON to pin down level progress, enemy spawning, pausing, logging
 * and the scripts that move things about. Apart from the row calculation, the tests build a world
 * of their own, step its time forward and read the outcome from objects, preferences, shared
 * variables or the log. Preferences are set before the first read that depends on them, and taking
 * messages from the log empties it for the next check.
 */
#include "core/services/event_dispatch_manager.h"
#include "game/analytics/analytics.h"
#include "game/flow/enemy_creator.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "platform/base/files.h"
#include "platform/device/preferences.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_time.h"
#include "platform/services/attribution.h"
#include "tests/core/logic.h"

namespace Testing {
namespace {

using namespace Gunship;

// Point i lies at x = i, so x alone tells siblings apart. Two points give [{"position": [0, 0,
// 0]},{"position": [1, 0, 0]}].
std::string Points(int count) {
    std::string children;
    for (int i = 0; i < count; ++i) children += fmt::format(R"({}{{"position": [{}, 0, 0]}})", i ? "," : "", i);
    return "[" + children + "]";
}

}  // namespace

TEST(LevelManager, TheListWrapsWhileTheIndexGrows) {
    World world;
    const auto levels = world.AddWith<LevelManager>(
        R"({"$type": "LevelManager", "levels": [{"loadoutID": 10}, {"loadoutID": 11}, {"loadoutID": 12}]})");
    Preferences::SetInt("CurrentLevel", 6);
    levels->PassCurrentLevel();
    // The stored 6 has become 7, and 7 % 3 = 1 picks the second level. The label counts from one
    // and does not wrap, hence 8.
    EXPECT_EQ(levels->GetCurrentLevel().loadoutID, 11);
    EXPECT_EQ(levels->CurrentLevelLabel(), "LV.8");

    levels->isFixedLevel = true;
    levels->fixedLevelIndex = 4;
    levels->PassCurrentLevel();
    EXPECT_EQ(levels->GetCurrentLevelIndex(), 5);
    // With a fixed level only the fixed index moves on, from 4 to 5; the stored one keeps its 7.
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 7);

    // Unlike a negative stored index, a negative fixed one is an error and not taken for the first
    // level.
    levels->fixedLevelIndex = -1;
    EXPECT_THROW(levels->GetCurrentLevel(), NotFound);
    levels->fixedLevelIndex = 0;
    // An empty list leaves nothing to wrap around, so the jump has to fail in a way that can be
    // caught.
    levels->levels.clear();
    EXPECT_THROW(levels->JumpCurrentLevel(), NotFound);
}

TEST(LevelManager, ANegativeStoredIndexIsToldOnceAndStartsTheFirstLevel) {
    World world;
    const auto levels = world.AddWith<LevelManager>(
        R"({"$type": "LevelManager", "levels": [{"loadoutID": 10}, {"loadoutID": 11}, {"loadoutID": 12}]})");
    Preferences::SetInt("CurrentLevel", -5);
    EXPECT_EQ(levels->CurrentLevelLabel(), "LV.1");
    EXPECT_EQ(levels->GetCurrentLevel().loadoutID, 10);
    // The index was read twice above, for the label and for the level, yet there is a single
    // warning.
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr(R"("CurrentLevel" holds -5)")));
    levels->PassCurrentLevel();
    // Passing counts on from 0, the index that was used, and not from the stored -5. That repairs
    // the store, so no warning follows.
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 1);
    EXPECT_THAT(world.TakeWarnings(), IsEmpty());
}

TEST(EnemyCreator, ARowGrowsWithTheLevelBetweenItsBounds) {
    const SoliderCreatorInfo row{.minNum = 2, .maxNum = 6, .ratio = 0.5f, .createLevel = 3};
    // Level 2 is below the creating level and gives none. The others fit level times ratio without
    // its fraction, held between the bounds: 1.5 is raised to 2, 4.5 gives 4, and 10 is cut to 6.
    for (const auto& [level, count] : {std::pair(2, 0), {3, 2}, {9, 4}, {20, 6}})
        EXPECT_EQ(row.GetSoliderNum(level), count);
}

TEST(EnemyCreator, PopulatesWithinTheCapAndClearsTwice) {
    World world(
        {.files = {{"Figure.json", "{}"}, {"Tessera/Databases/DatabaseVariables.json", R"({"$type": "DatabaseVariables",
        "variables": {"references": [{"variable": {"name": "EnemyNum"}}, {"variable": {"name": "ArmorsNum"}},
                                     {"variable": {"name": "MaxHostageNum"}}]}})"}}});
    const auto creator =
        world
            .Add(R"({"components": [{"$type": "EnemyCreator", "hostageTemplate": "Figure", "hostageTrans": "@few",
        "table": [{"soliderType": "Armor", "minNum": 9, "randomSoliderArr": ["Figure"], "soliderSpawnPoint": "@few"},
                  {"minNum": 20, "canClipNum": true, "randomSoliderArr": ["Figure"], "soliderSpawnPoint": "@many"},
                  {"minNum": 3, "canClipNum": true, "randomSoliderArr": ["Figure"], "soliderSpawnPoint": "@many"}]}],
        "children": [{"$id": "few", "children": )" +
                 Points(3) + R"(}, {"$id": "many", "children": )" + Points(13) + "}]}")
            ->GetComponent<EnemyCreator>();
    // The two clipped rows ask for 20 + 3 soldiers and there are 13 points, so it is the cap that
    // stops at 12 and not a lack of places.
    EXPECT_EQ(GameManager::GetSoliderNum(), 12);
    // The row asks for 9 but has three points, and a point takes one figure.
    EXPECT_EQ(GameManager::GetArmorsNum(), 3);
    EXPECT_EQ(GameManager::GetVariable<float>("MaxHostageNum"), 3);
    std::set<float> places;
    for (const auto soldier : creator->currentEnemies) places.insert(soldier->GetTransform().Position().x);
    EXPECT_EQ(places.size(), 12u);

    int notices = 0;
    EventDispatchManager::Instance()->Subscribe("LevelClear", {&world, [&](Ref<SceneObject>) { ++notices; }});
    // One enemy is gone and another inactive before the creator goes, so clearing has to cope with
    // both in its list.
    Destroy(creator->currentEnemies[0]);
    creator->currentEnemies[1]->SetActive(false);
    Destroy(creator->Owner());
    world.Step();
    // There were 12 soldiers, 3 armors and 3 hostages, 18 in all. Without the destroyed one 17
    // remain, the inactive one among them, and each accounts for two notices.
    EXPECT_EQ(notices, 2 * 17);
    EXPECT_EQ(GameManager::GetSoliderNum(), 0);
    EXPECT_EQ(GameManager::GetArmorsNum(), 100);
}

TEST(GameManager, PausesEvenWithoutAScreenAndTheTakeOffWaits) {
    World world({.files = {{"Scenes/HomeAdditive.json", "{}"}}});
    world.Add(R"({"components": [{"$type": "GameManager", "idleApache": "@idle", "flyApache": "@fly"}]},
                 {"$id": "idle"}, {"name": "fly", "$id": "fly", "active": false})");
    GameManager::Instance()->ToggleGame();
    world.StepSeconds(1);
    // A second has passed, but paused, so the take-off has not come nearer. After the second
    // toggle 0.6 seconds are enough.
    EXPECT_FALSE(world.Find("fly").IsActiveSelf());
    GameManager::Instance()->ToggleGame();
    world.StepSeconds(0.6f);
    EXPECT_TRUE(world.Find("fly").IsActiveSelf());
    // One message for each toggle: the missing canvas is reported, but does not stop the pausing.
    EXPECT_THAT(world.TakeErrors(), ElementsAre("pauseCanvas == null", "pauseCanvas == null"));
    // Nothing is expected of this beyond returning without an exception in so bare a scene.
    GameManager::Instance()->ClickGameStart();
}

TEST(GameManager, ItsTakeOffAndWaitsEndThroughAFloodOfAuthoredLists) {
    World world({.files = {{"Scenes/HomeAdditive.json", "{}"}}});
    // Made before the manager is added, so that the take-off and the wait both begin with the
    // flood in place.
    const Flood flood(world);
    world.Add(R"({"components": [{"$type": "GameManager", "idleApache": "@idle", "flyApache": "@fly"}]},
                 {"$id": "idle"}, {"name": "fly", "$id": "fly", "active": false})");
    GameManager::Instance()->Wait(0.3f, [] { Log::Info("waited"); });
    world.StepSeconds(1);
    EXPECT_TRUE(flood.Holds());
    EXPECT_TRUE(world.Find("fly").IsActiveSelf());
    EXPECT_EQ(Said(world), "waited");
    OutlastFlood(world, flood);
}

TEST(Analytics, TheTokenIsNeverWrittenDown) {
    World world;
    world.Add(
        R"({"components": [{"$type": "MyAttribution", "androidToken": "abc123secret"}, {"$type": "MyAppEvents"}]})");
    world.Step(3);
    const std::vector<std::string> log = world.TakeInfos();
    // Comes before the check on every line, which an empty log would also pass.
    EXPECT_THAT(log, testing::Contains("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"));
    // Looks for a piece of the token, so that a shortened one is found as well.
    EXPECT_THAT(log, testing::Each(Not(HasSubstr("secret"))));
    EXPECT_THAT(*ReadWholeFile(world.data / Attribution::FILE_NAME),
                AllOf(HasSubstr("Production"), Not(HasSubstr("secret"))));
}

TEST(ChangeMovePath, CarriesTheCamerasParentFacingItsPoint) {
    World world;
    world.Add(R"({"name": "rig", "children": [{"tag": "MainCamera", "components": [{"$type": "Camera"}]}]})");
    world.Add(R"({"components": [{"$type": "PathAnimation", "duration": 1, "waypoints": [[0, 5, 0], [5, 5, 0]]},
                                 {"$type": "ChangeMovePath", "lookAtPoint": "@focus"}]}, {"$id": "focus"})");
    // Slightly longer than the path's duration, so the rig rests on the last waypoint.
    world.StepSeconds(1.1f);
    EXPECT_THAT(world.Find("rig").GetTransform().Position(), IsNear(Vector3(5, 5, 0)));
    // The focus has no position and so lies at the origin; from (5, 5, 0) that is along (-1, -1,
    // 0).
    EXPECT_THAT(world.Find("rig").GetTransform().Forward(), IsNear(Normalized(Vector3(-1, -1, 0))));
}

TEST(TriggerAttractive, PullsOnlyItsLayersAndGivesAControllerBack) {
    World world({.files = {{"project.json", R"({"layers": {"Enemy": 9}})"}}});
    const auto magnet = world.Add(R"({"components": [{"$type": "SphereCollider", "radius": 9, "isTrigger": true},
        {"$type": "TriggerAttractive", "attactiveTarget": "@top", "targetOffset": [0, 2, 0], "attactiveHuman": true}]},
        {"$id": "top", "position": [0, 10, 0]})");
    const auto body = [&](std::string place) {
        return world
            .Add("{" + place +
                 R"(, "components": [{"$type": "BoxCollider"}, {"$type": "Rigidbody", "useGravity": false}]})")
            ->GetComponent<Rigidbody>();
    };
    const auto enemy = body(R"("layer": "Enemy", "position": [4, 0, 0])"), other = body(R"("position": [-4, 0, 0])");
    const auto walker =
        world.Add(R"({"layer": "Enemy", "components": [{"$type": "CharacterController"}, {"$type": "Character"}]})");
    world.Step(6);
    // The target with its offset is (0, 12, 0), which is (-4, 12, 0) from where the body began;
    // the pull is half of that. Gravity is off, so nothing else adds to it.
    EXPECT_THAT(enemy->Velocity(), IsNear(Vector3(-2, 6, 0)));
    EXPECT_THAT(other->Velocity(), IsNear(Vector3()));
    EXPECT_FALSE(walker->GetComponent<CharacterController>()->IsEnabled());
    magnet->SetActive(false);
    // No step in between: switching the magnet off must give the controller back at once, or the
    // walker would stay without one.
    EXPECT_TRUE(walker->GetComponent<CharacterController>()->IsEnabled());
}

TEST(GameActions, WaitOnAVariableSendToAGraphAndScaleWithoutWaiting) {
    World world;
    const auto box = world.Add(R"({"$id": "box", "components": [
        {"$type": "LocalVariables", "references": [{"variable": {"name": "t", "type": "Number", "varNum": 1.5}}]},
        {"$type": "Graph", "events": {"Show": [{"method": "SetActive", "arguments": ["$result"]}]}},
        {"$type": "Trigger", "items": [{"actions": [
            {"$type": "Action_AnimateScale", "scale": [3, 3, 3], "duration": 1.4, "scaleTarget": "Invoker"},
            {"$type": "Action_CameraShakeFeedbacks"},
            {"$type": "Action_WaitVariable", "waitTime": {"variableType": "LocalVariable", "local": {"name": "t", "targetObject": "@box"}}},
            {"$type": "Action_SendGraphEvent", "eventStr": "Show", "param": false, "graphTarget": "Invoker"}]}]}]})");
    // The graph event passes its false on to SetActive, so the box going inactive marks the end of
    // the whole list.
    ASSERT_TRUE(world.StepUntil([&] { return !box->IsActiveSelf(); }));
    // About the 1.5 seconds of the variable alone. Had the scaling been waited for, its 1.4 would
    // come on top, making 2.9; as it is, it ends just before the wait does.
    EXPECT_NEAR(Time::Now(), 1.55f, 0.05f);
    EXPECT_EQ(box->GetTransform().LocalScale(), Vector3(3));
}

}  // namespace Testing
