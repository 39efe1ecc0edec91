/*
 * Runs character actions, conditions and igniters written as JSON and checks what the body and the
 * log show after a number of steps. The JSON comes mainly from OnInvoker and MoveTo; the stage's
 * Do starts a list, and Finish runs it out and returns a count. A Say placed behind the tested
 * action is the probe, for its word is logged only if the list went on. Said empties the log as it
 * reads, so a later call sees only what came since.
 */
#include "modules/characters/animation/character_animator_events.h"
#include "modules/characters/logic/character_action.h"
#include "platform/input/input.h"
#include "tests/modules/characters/stage.h"

namespace Testing {
namespace {

/// An action or a condition whose field `who` is the invoker.
std::string OnInvoker(std::string_view type, std::string_view fields, std::string_view who = "character") {
    // Doubled braces are how fmt writes a single one. With the type "ActionCharacterMount" and one
    // field this gives {"$type": "ActionCharacterMount", "character": "Invoker", "mounted": true}.
    // The comma before the fields is fixed, so pass at least one.
    return fmt::format(R"({{"$type": "{}", "{}": "Invoker", {}}})", type, who, fields);
}

std::string MoveTo(std::string_view fields) { return OnInvoker("ActionCharacterMoveTo", fields, "target"); }

TEST(TargetCharacter, FindsACharacterAroundAnObjectAndKeepsTheLastOne) {
    Stage stage(Joined(Hero(), Floor()), {Globals({R"({"name": "Who", "type": "SceneObject"})"})});
    const Ref<Character> hero = stage.hero;

    TargetCharacter invoker(TargetCharacter::Target::Invoker);
    EXPECT_EQ(invoker.GetCharacter(stage.Find("Head")), hero);
    EXPECT_FALSE(invoker.GetCharacter(stage.Find("Block")));
    EXPECT_EQ(invoker.GetCharacter(hero->Owner()), hero);
    EXPECT_FALSE(invoker.GetCharacter({}));

    TargetCharacter held(TargetCharacter::Target::GlobalVariable);
    held.global.name = "Who";
    int changes = 0;
    held.eventChangeVariable.Add(&stage, [&] { ++changes; });
    held.StartListeningVariableChanges({});
    EXPECT_FALSE(held.GetCharacter({}));
    VariablesManager::SetGlobal("Who", Ref(hero->Owner()));
    EXPECT_EQ(held.GetCharacter({}), hero);
    // Listening ends before the variable is emptied. The second SetGlobal therefore raises no
    // event, which leaves the count at 1, and the hero found earlier is still the answer.
    held.StopListeningVariableChanges({});
    VariablesManager::SetGlobal("Who", Ref<SceneObject>());
    EXPECT_EQ(held.GetCharacter({}), hero);
    EXPECT_EQ(changes, 1);
}

TEST(CharacterActions, EveryOneIsDoneQuietlyWithoutItsCharacter) {
    World world;
    int tried = 0;
    // Taking the types from the registry covers a newly registered action with no edit here.
    // ActionLoadScenePlayer is left out because it loads a scene.
    for (const auto& [name, type] : Registry::Current().Types()) {
        if (!type->fullName.starts_with("Tessera.Characters.Action") || name == "ActionLoadScenePlayer") continue;
        // Each action gets nothing but its type, so its defaults decide whom it looks for, in a
        // world without characters. The word "next" is logged only if the action lets the list go
        // on.
        Finish(world, RunActions(world, Joined(fmt::format(R"({{"$type": "{}"}})", name), Say("next"))), 3);
        EXPECT_EQ(Said(world), "next") << name;
        ++tried;
    }
    // Without this, a changed name prefix would match nothing and the test would pass with no
    // action tried.
    EXPECT_GT(tried, 20);
}

TEST(ActionCharacterMoveTo, GoesToEachKindOfPlaceAndGivesControlBack) {
    const auto from = [](std::string_view name) {
        return fmt::format(R"("moveTo": "Variable", "variable": {{"variableType": "GlobalVariable", "global": "{}"}})",
                           name);
    };
    // Ends are ground positions, x then z, for a hero who starts at (1, 0). A threshold is taken
    // off the way: 5 - 2 = 3 for the plain position, and 4 - 1 = 3 for the marker on Post. The
    // same Post taken as a bare transform is walked to in full, to 4. An empty marker field or a
    // variable that holds no object leaves the hero where he stands.
    const struct {
        std::string fields;
        Vector2 end;
        bool facesLeft = false;
    } cases[] = {{R"("position": [1, 0, 5], "stopThreshold": 2)", {1, 3}},
                 {R"("moveTo": "Transform", "transform": "@post")", {1, 4}},
                 {R"("moveTo": "Marker", "marker": "@post")", {1, 3}, true},
                 {R"("moveTo": "Marker")", {1, 0}},
                 {from("Point"), {1, 2}},
                 {from("Post"), {1, 3}, true},
                 {from("Nobody"), {1, 0}}};
    for (const auto& [fields, end, facesLeft] : cases) {
        SCOPED_TRACE(fields);
        Stage stage(Joined(Hero({}, R"("position": [1, 0, 0],)"), Floor()),
                    {Globals({R"({"name": "Point", "type": "Vector3"})", R"({"name": "Post", "type": "SceneObject"})",
                              R"({"name": "Nobody", "type": "SceneObject"})"})});
        // Post is turned by -90 degrees about the vertical, so its forward is -X. Only the cases
        // that use it as a marker, directly or through the variable, should leave the hero facing
        // that way.
        const Ref<Actions> list =
            AddActions(stage, MoveTo(fields), R"({"name": "Post", "$id": "post", "position": [1, 0, 4],
            "rotation": [0, -90, 0], "components": [{"$type": "NavigationMarker", "stopThreshold": 1}]})");
        VariablesManager::SetGlobal("Point", Vector3(1, 0, 2));
        VariablesManager::SetGlobal("Post", Ref(stage.Find("Post")));
        list->Execute(stage.hero.Owner());
        Finish(stage, list);
        EXPECT_THAT(stage.Spot(), IsNear(end, 0.08f));
        EXPECT_EQ(stage.body.Forward().x < -0.99f, facesLeft);
        EXPECT_TRUE(stage.hero.IsControllable());
    }
}

TEST(ActionCharacterMoveTo, AKeyEndsTheListAfterTheDelayAndAStopEndsTheWalk) {
    // With the key, the list ends but the walk goes on to 9. With Stop, the walk ends too, near 3,
    // where 45 steps had brought the hero. Either way control returns and "after" is not said.
    for (const bool byKey : {true, false}) {
        Stage stage;
        // X is down before the walk starts, yet control is still withheld 45 steps later, because
        // the key counts only after a delay. The list ends at about 45 + 17 = 62 steps.
        InputFeed::Key(KeyCode::X, byKey);
        const Ref<Actions> list =
            stage.Do(Joined(MoveTo(R"("position": [0, 0, 9], "cancelable": true)"), Say("after")));
        stage.Step(45);
        EXPECT_FALSE(stage.hero.IsControllable());
        if (!byKey) list->Stop();
        EXPECT_NEAR(Finish(stage, list), byKey ? 17 : 2, 1);
        EXPECT_TRUE(stage.hero.IsControllable());
        stage.Step(120);
        EXPECT_NEAR(stage.Spot().y, byKey ? 9 : 3, 0.1f);
        EXPECT_EQ(Said(stage), "");
    }
}

TEST(ActionCharacterMoveTo, AWalkThatIsReplacedOrAbandonedEndsTheListAsACancelDoes) {
    enum class Ending { Replaced, Stopped, SwitchedOff, Destroyed };
    for (const Ending ending : {Ending::Replaced, Ending::Stopped, Ending::SwitchedOff, Ending::Destroyed}) {
        SCOPED_TRACE(int(ending));
        Stage stage;
        const Ref<Actions> list = stage.Do(Joined(MoveTo(R"("position": [0, 0, 9])"), Say("after")));
        stage.Step(20);
        EXPECT_FALSE(stage.hero.IsControllable());
        const Vector2 left = stage.Spot();
        // The new walk does not wait for its arrival, so the hero must have control back within a
        // few steps, while still on the way to (4, 0).
        if (ending == Ending::Replaced) stage.Do(MoveTo(R"("position": [4, 0, 0], "waitUntilArrives": false)"));
        if (ending == Ending::Stopped) stage.locomotion.Stop();
        if (ending == Ending::SwitchedOff) {
            // One step passes while the hero is inactive. Switching him back on must not revive
            // the old walk, so he has to stay at `left`.
            stage.hero.Owner().SetActive(false);
            stage.Step();
            stage.hero.Owner().SetActive(true);
        }
        if (ending == Ending::Destroyed) {
            Destroy(Ref(stage.hero.Owner()));
            EXPECT_LE(Finish(stage, list), 3);
            EXPECT_EQ(Said(stage), "");
            continue;
        }
        EXPECT_LE(Finish(stage, list), 3);
        EXPECT_TRUE(stage.hero.IsControllable());
        EXPECT_EQ(Said(stage), "");
        stage.Step(120);
        EXPECT_THAT(stage.Spot(), IsNear(ending == Ending::Replaced ? Vector2(4, 0) : left, 0.1f));
    }
}

// The walk is the action's work, which goes on after the action has gone with its object, until the character
// arrives or is switched off, as when it goes back into its pool.
TEST(ActionCharacterMoveTo, OneWhoseObjectIsDestroyedGivesControlBackWhenTheWalkEnds) {
    for (const bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff);
        Stage stage;
        const Ref<Actions> list = stage.Do(Joined(MoveTo(R"("position": [0, 0, 9])"), Say("after")));
        stage.Step(20);
        // The list has an object of its own, so destroying that takes the action away but leaves
        // the character walking.
        Destroy(list->Owner());
        stage.Step(20);
        EXPECT_FALSE(stage.hero.IsControllable()) << "while it walks";
        const Vector2 left = stage.Spot();
        if (switchedOff) {
            stage.hero.Owner().SetActive(false);
            stage.Step();
            stage.hero.Owner().SetActive(true);
        }
        stage.Step(240);
        EXPECT_TRUE(stage.hero.IsControllable());
        EXPECT_THAT(stage.Spot(), IsNear(switchedOff ? left : Vector2(0, 9), 0.1f));
        EXPECT_EQ(Said(stage), "");
    }
}

TEST(ActionCharacterMoveTo, AnActionThatTakesOverAWaitingWalkGivesBackTheControlFoundBeforeIt) {
    // Each of these starts while the first walk already holds control. An action that noted the
    // control it found at that moment, which is none, would hand back a hero who cannot be
    // controlled.
    const std::string orders[] = {
        MoveTo(R"("position": [4, 0, 0])"),
        OnInvoker("ActionCharacterRotateTowards", R"("target": {"targetPosition": [9, 0, 0]})"),
    };
    for (const std::string& order : orders) {
        SCOPED_TRACE(order);
        Stage stage;
        stage.Do(Joined(MoveTo(R"("position": [0, 0, 9])"), Say("after")));
        stage.Step(20);
        const Ref<Actions> second = stage.Do(Joined(order, Say("second")));
        stage.Step(3);
        EXPECT_FALSE(stage.hero.IsControllable()) << "while the second waits";
        Finish(stage, second);
        EXPECT_TRUE(stage.hero.IsControllable());
        EXPECT_EQ(Said(stage), "second");
    }
}

TEST(ActionCharacterDash, PlaysTheClipOfItsSide) {
    // Each clip drives the parameter Side with a constant of its own, so the value read back tells
    // which clip is playing.
    const auto clip = [](std::string_view side, int mark) {
        return fmt::format(R"("dashClip{}": {{"length": 2, "numbers": [{{"parameter": "Side", "keys": [[0, {}]]}}]}})",
                           side, mark);
    };
    const std::string clips = Joined(clip("Forward", 1), clip("Right", 2), clip("Backward", 3), clip("Left", 4));
    // The hero stands at the origin facing +Z, and the larger ground component picks the side: (8,
    // 9) is forward, (8, -9) backward and (-9, 8) left. The height of 5 in the last case takes no
    // part.
    const std::pair<std::string_view, float> cases[] = {
        {"[8, 0, 9]", 1}, {"[9, 0, 0]", 2}, {"[8, 0, -9]", 3}, {"[-9, 5, 8]", 4}};
    for (const auto& [toward, side] : cases) {
        Stage stage;
        stage.Do(OnInvoker(
            "ActionCharacterDash",
            fmt::format(R"("direction": "TowardsPosition", "position": {{"targetPosition": {}}}, {})", toward, clips)));
        stage.Step(10);
        EXPECT_EQ(stage.Model().GetFloat(ParameterId("Side")), side) << toward;
        EXPECT_NEAR(stage.body.Position().y, 0, 0.05f);
    }
}

TEST(CharacterActions, ATurnTakesAsLongAsItsAngleAndATeleportOneFrame) {
    Stage stage;
    const std::string turn = OnInvoker("ActionCharacterRotateTowards", R"("target": {"targetPosition": [9, 3, 0]})");
    EXPECT_NEAR(Finish(stage, stage.Do(turn)), 11, 1);
    EXPECT_THAT(stage.body.Forward(), IsNear(RIGHT));
    EXPECT_TRUE(stage.hero.IsControllable());

    stage.Do(OnInvoker("ActionCharacterTeleport", R"("position": {"targetPosition": [4, 0, 4]})"));
    // The body moves only with the next step, so the old position is still read here.
    EXPECT_THAT(stage.Spot(), IsNear(Vector2()));
    stage.Step();
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(4, 4)));
}

TEST(CharacterActions, ADirectionTowardTheInvokerKeepsToThatInvoker) {
    {
        World world({.shipped = {"Characters"}});
        // The character to turn is named by reference, apart from the invoker it should face. The
        // hero must end up looking along -X, toward (-5, 0, 0).
        RunActions(world, R"({"$type": "ActionCharacterDirection", "character": {"character": "@hero"},
                              "direction": "Target", "directionTarget": "Invoker"})",
                   Joined(R"({"position": [-5, 0, 0]})", Hero(), Floor()));
        world.Step(30);
        EXPECT_THAT(world.Find("Hero").GetTransform().Forward(), IsNear(-RIGHT));
    }
    // Whatever the way it faces, the target is handed on, for a later change of rule to use.
    Stage stage;
    stage.Do(OnInvoker("ActionCharacterDirection",
                       R"("directionTarget": {"target": "Position", "targetPosition": [3, 0, 1]})"));
    EXPECT_EQ(stage.locomotion.faceDirection, CharacterLocomotion::FACE_DIRECTION::MovementDirection);
    EXPECT_THAT(stage.locomotion.faceDirectionTarget.GetPosition({}), IsNear(Vector3(3, 0, 1)));
}

TEST(CharacterActions, AMountedCharacterStaysWhereItIsPut) {
    Stage stage;
    stage.Do(OnInvoker("ActionCharacterMount", R"("mounted": true)"));
    stage.body.SetPosition(UP * 3.0f);
    stage.Step(60);
    EXPECT_EQ(stage.body.Position().y, 3);
    EXPECT_FALSE(stage.locomotion.characterController->DetectsCollisions());
    stage.Do(OnInvoker("ActionCharacterMount", R"("mounted": false)"));
    stage.Step(60);
    EXPECT_LT(stage.body.Position().y, 0.1f);
}

TEST(CharacterConditions, AnswerForACharacterAndForNone) {
    // The block is 1 high and centred at 2.5, so its underside is 2 above the floor. A capsule of
    // height 1.9 fits and one of 2.1 does not. With height 0 the radius decides: 2 * 1.1 = 2.2 is
    // too high as well.
    Stage stage(Joined(Hero(R"("canJump": false)"), Floor(), Block({0, 2.5f, 0}, {4, 1, 4})));
    const auto property = [](std::string_view name) {
        return OnInvoker("ConditionCharacterProperty", fmt::format(R"("property": "{}")", name), "target");
    };
    // With no character these property conditions answer true, whichever property is asked for,
    // while the busy and capsule conditions answer false.
    const struct {
        std::string condition;
        bool forHero, forNone;
    } cases[] = {{property("IsIdle"), true, true},
                 {property("IsRunning"), false, true},
                 {property("IsOnAir"), false, true},
                 {property("CanJump"), false, true},
                 {OnInvoker("ConditionCharacterBusy", R"("state": "IsNotBusy")"), true, false},
                 {OnInvoker("ConditionCharacterCapsule", R"("height": 1.9)"), true, false},
                 {OnInvoker("ConditionCharacterCapsule", R"("height": 2.1)"), false, false},
                 {OnInvoker("ConditionCharacterCapsule", R"("height": 0, "radius": 1.1)"), false, false}};
    for (const auto& [condition, forHero, forNone] : cases) {
        EXPECT_EQ(CheckCondition(stage, condition, Ref(stage.hero.Owner())), forHero) << condition;
        EXPECT_EQ(CheckCondition(stage, condition), forNone) << condition;
    }
}

/// The hero, and a trigger that logs its invoker whenever that igniter fires for the hero.
std::string Watched(std::string_view type, std::string_view fields) {
    // The hero is named by reference because the trigger sits on another object. He needs two
    // jumps for the chain cases, whose second jump starts in mid-air.
    const std::string igniter = fmt::format(
        R"({{"$type": "{}", "character": {{"target": "Character", "character": "@hero"}}, {}}})", type, fields);
    return Joined(Hero(R"("jumpTimes": 2)"), Floor(),
                  fmt::format(R"({{"components": [{}]}})", LoggingTrigger(igniter)));
}

TEST(CharacterIgniters, FireOnTheChosenJumpAndOnTheLanding) {
    const struct {
        std::string_view type, fields, first, rest;
    } cases[] = {{"IgniterOnJump", R"("jumpChain": 0)", "Hero", ""},
                 {"IgniterOnJump", R"("jumpChain": 1)", "", "Hero"},
                 {"IgniterOnJump", R"("jumpChain": -1)", "Hero", "Hero"},
                 {"IgniterOnLand", R"("storeVerticalSpeed": "Speed")", "", "Hero"}};
    for (const auto& [type, fields, first, rest] : cases) {
        Stage stage(Watched(type, fields), {Globals({R"({"name": "Speed", "type": "Number"})"})});
        const std::string jump =
            OnInvoker("ActionCharacterJump", R"("overrideJumpForce": true, "jumpForce": 5)", "target");
        stage.Do(jump);
        // After 35 steps the hero is still in the air, as the empty `first` of the landing case
        // shows, so the next jump is the second of its chain.
        stage.Step(35);
        EXPECT_EQ(Said(stage), first) << fields;
        stage.Do(jump);
        stage.Step(120);
        EXPECT_EQ(Said(stage), rest) << fields;
        EXPECT_NEAR(VariablesManager::GetGlobal("Speed").ToFloat(), type == "IgniterOnLand" ? -7.2f : 0, 0.3f);
    }
}

TEST(CharacterIgniters, FireOnTheFootstepsOfClipsThatShow) {
    // The argument is not the weight, which is the clip's in the blend.
    const struct {
        std::string_view method;
        float weight;
        std::string said;
    } cases[] = {{"Event_LeftStep", 0.3f, ""},
                 {"Event_RightStep", 1, ""},
                 {"Event_BothSteps", 0.4f, "HeroHero"},
                 {"Event_LeftStep", 1, "HeroHero"}};
    for (const auto& [method, weight, said] : cases) {
        Stage stage(Watched("IgniterCharacterStep", R"("step": "Left")"));
        // The clip lasts 0.5 seconds and loops, so 60 steps, one second, pass its event twice:
        // hence two names in the log. A weight of 0.3 is too faint to count, while 0.4 is enough.
        // A step of both feet counts as a left one.
        stage.Do(OnInvoker("ActionCharacterState", fmt::format(R"("layer": "Layer3", "state": "AnimationClip",
            "stateClip": {{"length": 0.5, "loop": true, "events": [{{"time": 0.25, "method": "{}", "argument": 1}}]}},
            "weight": {}, "transitionTime": 0)",
                                                               method, weight)));
        stage.Step(60);
        EXPECT_EQ(Said(stage), said) << method << " at " << weight;
    }

    Stage stage(Watched("IgniterCharacterStep", R"("step": "Left")"));

    stage.locomotion.SetDirectionalDirection(FORWARD / 2.0f);
    stage.Step(60);
    stage.TakeInfos();
    // Three left footsteps, one in every 36 steps of the simulation.
    stage.Step(3 * 36);
    EXPECT_EQ(Said(stage), "HeroHeroHero");
}

TEST(Playground, TheGuardWalksRoundTheWallAndTheFriendJoinsThePlayer) {
    World world({.shipped = {"."}, .scene = "Playground"});
    const auto at = [&](std::string_view name) { return world.Find(name).GetTransform().Position(); };
    EXPECT_TRUE(world.StepUntil([&] { return glm::distance(at("Guard"), at("Far post")) < 0.2f; }));
    // Checked at the moment the guard arrives, so the friend has only that long to reach the
    // player.
    EXPECT_LT(glm::distance(at("Friend"), at("Player")), 2.1f);
}

}  // namespace
}  // namespace Testing
