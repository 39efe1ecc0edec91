/*
 * Puts a watcher and a target into small worlds and checks what is seen, by a condition, by
 * CanSee, or through igniters whose triggers log their invoker. The watcher mostly stands at the
 * origin and faces along +z, so a target's position gives its distance and angle directly. Tracked
 * targets are judged at physics steps, which is why most tests move something, step the world and
 * then read the log.
 */
#include "modules/behavior/sight/perception.h"
#include "tests/modules/characters/stage.h"

namespace Testing {
namespace {

using Tessera::Behavior::Perception;

// The field of view is split evenly about the forward direction, 45 degrees to each side, so a
// target at (5, 0, 5) is exactly on its edge.
constexpr std::string_view EYES = R"({"$type": "Perception", "visionDistance": 10, "fieldOfView": 90})";
constexpr std::string_view BALL = R"({"$type": "SphereCollider"})";
// Conditions that name no target look for the object with this component, and so do igniters whose
// target is "Player".
constexpr std::string_view PLAYER = R"({"$type": "HookPlayer"})";
constexpr std::string_view CAN_SEE = R"({"$type": "ConditionCanSee"})";
constexpr Vector3 AHEAD{0, 0, 5}, BEHIND{0, 0, -5};

// The name serves as the id too, so that "@Watcher" can refer to the object. `keys` are further
// fields, each followed by a comma.
std::string Thing(std::string_view name, Vector3 at, std::string_view components, std::string_view keys = {}) {
    return fmt::format(R"({{"name": "{0}", "$id": "{0}", "position": [{1}, {2}, {3}], {4} "components": [{5}]}})", name,
                       at.x, at.y, at.z, keys, components);
}

std::string Watcher(std::string_view components = EYES) { return Thing("Watcher", {}, components); }
std::string Target(Vector3 at, std::string_view body = BALL) { return Thing("Target", at, Joined(PLAYER, body)); }

// The steps are needed because a move alone goes unnoticed by whatever tracks the object.
void Move(World& world, std::string_view name, Vector3 to) {
    world.Find(name).GetTransform().SetPosition(to);
    world.Step(3);
}

TEST(Sight, NeedsRangeAngleAndAClearLineToTheTargetsOwnCollider) {
    const auto screen = [](std::string_view collider, std::string_view keys = {}) {
        return Joined(Target(AHEAD), Thing("Screen", {0, 0, 2}, collider, keys));
    };
    // Both limits are inclusive: 10 is seen and 10.1 is not, and (5.1, 0, 5) lies at 45.6 degrees.
    // Range is measured to the object's position, not to the near side of its collider. A solid
    // collider in between blocks the view even on the layer "Ignore Raycast", while a trigger does
    // not. A collider on a child does not count as the target's own. In the last case the line to
    // the controller's centre, 3 up, clears the block, which a line to the object's position would
    // hit.
    const struct {
        std::string objects;
        bool seen;
    } cases[] = {
        {Target({0, 0, 10}), true},
        {Target({0, 0, 10.1f}), false},
        {Target({5, 0, 5}), true},
        {Target({5.1f, 0, 5}), false},
        {screen(BALL), false},
        {screen(BALL, R"("layer": "Ignore Raycast",)"), false},
        {screen(R"({"$type": "SphereCollider", "isTrigger": true})"), true},
        {Thing("Target", AHEAD, PLAYER, R"("children": [)" + Thing("Body", {}, BALL) + "],"), false},
        {Joined(Target(AHEAD, R"({"$type": "CharacterController", "center": [0, 3, 0]})"), Block({0, 0, 4}, {9, 2, 1})),
         true},
    };
    for (const auto& [objects, seen] : cases) {
        World world;
        EXPECT_EQ(CheckCondition(world, CAN_SEE, Joined(Watcher(), objects)), seen) << objects;
    }
}

TEST(Sight, ACharacterLooksFromItsHeadButTheWayItsBodyFaces) {
    Stage stage(Joined(Hero(), Floor(), Block({0, 0.5f, 1}, {4, 1, 0.2f}), Target({0, 1.5f, 5})));
    const Ref<Perception> senses = stage.hero.Owner().AddComponent<Perception>();
    // The head now faces backwards, so seeing the target ahead shows that the direction is taken
    // from the body.
    stage.Bone(HumanBone::Head).SetRotation(AngleAxis(180, UP));
    EXPECT_TRUE(senses->Sight().CanSee(stage.Find("Target")));

    // Without the model there is no head to look from. From the ground, the line to a target 1.5
    // high at z = 5 is just 0.3 high at z = 1, where the block is in the way.
    Destroy(stage.Model().Owner());
    stage.Step();
    EXPECT_FALSE(senses->Sight().CanSee(stage.Find("Target"))) << "from its feet";
}

TEST(Sight, ConditionsAndSettings) {
    const auto set = [](std::string_view what, std::string_view field) {
        return fmt::format(R"({{"$type": "ActionPerception{}", "perception": "Invoker", {}}})", what, field);
    };
    const std::string cannotSee = R"({"$type": "ConditionCanSee", "condition": "CanNotSee"})";
    // The target at (3, 0, 4) is 5 away and 36.87 degrees off forward. A vision distance of 4
    // loses it, and so does a field of view of 60, which allows 30 to each side.
    // ConditionRelativeAngle does not halve its angle: 37 holds and 36 does not. For "Camera",
    // which no case adds, even CanNotSee is false.
    const struct {
        std::string actions, condition;
        bool holds;
    } cases[] = {
        {"", cannotSee, false},
        {set("Distance", R"("distance": 4)"), cannotSee, true},
        {set("FoV", R"("angle": 60)"), cannotSee, true},
        {"", R"({"$type": "ConditionCanSee", "condition": "CanNotSee", "target": "Camera"})", false},
        {"", R"({"$type": "ConditionDistanceBelow"})", true},
        {"", R"({"$type": "ConditionDistanceBelow", "distance": 4.9})", false},
        {"", R"({"$type": "ConditionDistanceBelow", "objectB": "Camera"})", false},
        {"", R"({"$type": "ConditionRelativeAngle", "angle": 37})", true},
        {"", R"({"$type": "ConditionRelativeAngle", "angle": 36})", false},
    };
    for (const auto& [actions, condition, holds] : cases) {
        World world;
        RunActions(world, actions, Joined(Watcher(), Target({3, 0, 4})));
        EXPECT_EQ(CheckCondition(world, condition, world.Find("Watcher")), holds) << actions << condition;
    }
}

TEST(Sight, ATrackedTargetIsSeenAsItWasAtTheLastPhysicsStep) {
    for (const bool heard : {false, true}) {
        World world;
        // Add hands back the first object of the list, here the watcher.
        const Ref<SceneObject> watcher = world.Add(Joined(Watcher(), Target(AHEAD)));
        if (heard) {
            watcher->GetComponent<Perception>()->StartListenPerceptron(Perception::Type::Sight, world.Find("Target"),
                                                                       {&world, [](bool, Ref<SceneObject>) {}});
        }
        RunActions(world, R"({"$type": "ActionSightTracking"})", watcher);
        world.Step(3);
        // The position is set without a step, so the stored result still says that the target is
        // ahead.
        world.Find("Target").GetTransform().SetPosition(BEHIND);
        EXPECT_TRUE(CheckCondition(world, CAN_SEE, watcher));

        // With no listener left the target is looked at afresh and found behind. With one,
        // tracking goes on, and so does the result of the last physics step.
        RunActions(world, R"({"$type": "ActionSightTracking", "operation": "StopTracking"})", watcher);
        EXPECT_EQ(CheckCondition(world, CAN_SEE, watcher), heard) << "it stays tracked only for a listener";
    }
}

TEST(Sight, AListenerMayChangeWhatIsTrackedOrFail) {
    World world;
    Perception& senses = *world.Add(Joined(Watcher(), Target(AHEAD)))->GetComponent<Perception>();
    // Runs inside the perception's own notification. It adds 40 more targets while that is still
    // under way, and then throws.
    const auto meddle = [&](bool, Ref<SceneObject>) {
        for (int i = 0; i < 40; ++i) senses.StartListenPerceptron(Perception::Type::Sight, SceneObject::Create(""));
        throw Error("meddled");
    };
    senses.StartListenPerceptron(Perception::Type::Sight, world.Find("Target"), {&world, meddle});
    world.Step(10);
    // A single error in ten steps means that the exception was caught and logged, and that the
    // listener is not called again while nothing changes.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("meddled")));
    EXPECT_TRUE(senses.Sight().CanSee(world.Find("Target")));
}

TEST(Sight, IgnitersFireOnChangesWithTheObserverAsInvoker) {
    const auto alarm = [](std::string_view when) {
        return Thing(
            "Alarm", {},
            LoggingTrigger(fmt::format(
                R"({{"$type": "IgniterLineOfSight", "observer": {{"target": "SceneObject", "sceneObject": "@Watcher"}},
                 "target": "Player", "when": "{}"}})",
                when)));
    };
    for (const bool onSight : {true, false}) {
        World world;
        // The trigger logs the observer's name. With OnSight a gain logs "Watcher" and a loss
        // nothing; with OnLoseSight it is the other way round.
        const std::string gained = onSight ? "Watcher" : "", lost = onSight ? "" : "Watcher";
        world.Add(Joined(Watcher(), Target(AHEAD), alarm(onSight ? "OnSight" : "OnLoseSight")));
        world.Step(20);
        EXPECT_EQ(Said(world), gained);
        Move(world, "Target", BEHIND);
        EXPECT_EQ(Said(world), lost);
        Move(world, "Target", AHEAD);
        EXPECT_EQ(Said(world), gained);
        // Destroying a target counts as losing sight of it, just like moving it behind the
        // watcher.
        Destroy(world.Find("Target"));
        world.Step(20);
        EXPECT_EQ(Said(world), lost);

        // Back from a pool, in a level that has a player of its own.
        world.Find("Alarm").SetActive(false);
        // The new player arrives while the alarm is switched off, so on waking the alarm has to
        // look the player up again and not hold on to the destroyed one.
        world.Add(Target(AHEAD));
        world.Find("Alarm").SetActive(true);
        world.Step(20);
        EXPECT_EQ(Said(world), gained);
    }
}

TEST(Sight, TheIgniterAsksForItsObserverWhenItFires) {
    World world({.files = {Globals({R"({"name": "Eye", "type": "SceneObject"})"})}});
    const std::string alarm = Thing("Alarm", {}, LoggingTrigger(R"({"$type": "IgniterLineOfSight",
        "observer": {"target": "GlobalVariable", "global": "Eye"}, "target": "Player", "when": "OnLoseSight"})"));
    world.Add(Joined(Watcher(), Target(AHEAD), alarm, Thing("Deputy", {}, "")));
    VariablesManager::SetGlobal("Eye", Ref(world.Find("Watcher")));
    world.Step(20);

    // Deputy has no Perception. The watch stays with Watcher's, and the global is read again at
    // the moment of firing, so the name logged is Deputy's.
    VariablesManager::SetGlobal("Eye", Ref(world.Find("Deputy")));
    Move(world, "Target", BEHIND);
    EXPECT_EQ(Said(world), "Deputy");
    // There must be a sight to lose before OnLoseSight can fire again. The return itself logs
    // nothing.
    Move(world, "Target", AHEAD);
    VariablesManager::SetGlobal("Eye", Ref<SceneObject>());
    Move(world, "Target", BEHIND);
    EXPECT_EQ(Said(world), "");
}

TEST(Sight, AGroupIgniterThatHasLostItsPerceptionFiresWithTheObserverAsItIsNow) {
    World world({.files = {Globals({R"({"name": "Eye", "type": "SceneObject"})"})}});
    const std::string squad = Thing("Squad", {}, R"({"$type": "ListVariables", "references": [
        {"variable": {"type": "SceneObject", "varObj": "@Ann"}}]})");
    const std::string alarm = Thing("Alarm", {}, LoggingTrigger(R"({"$type": "IgniterGroupInSight",
        "observer": {"target": "GlobalVariable", "global": "Eye"}, "listVariables": "@Squad"})"));
    world.Add(Joined(Watcher(), Thing("Ann", AHEAD, BALL), squad, alarm, Thing("Deputy", {}, "")));
    VariablesManager::SetGlobal("Eye", Ref(world.Find("Watcher")));
    world.Step(6);
    // "Callback" marks a change in what is seen, and the last line is the trigger's own, with the
    // observer as its invoker.
    EXPECT_THAT(world.TakeInfos(), ElementsAre("Count: 1", "Registering: Ann", "Callback: Ann", "Watcher"));

    // Without its list it looks for its observer again, and finds one with no eyes; the old watch goes on.
    Destroy(world.Find("Squad"));
    world.Step();
    VariablesManager::SetGlobal("Eye", Ref(world.Find("Deputy")));
    world.Find("Alarm").SetActive(false);
    world.Find("Alarm").SetActive(true);
    world.Step(3);
    // Losing Ann and regaining her give one callback each, but the trigger fires for the gain
    // alone.
    Move(world, "Ann", BEHIND);
    Move(world, "Ann", AHEAD);
    EXPECT_THAT(world.TakeInfos(), ElementsAre("Callback: Ann", "Callback: Ann", "Deputy"));
}

TEST(Sight, TheGroupIgniterFollowsItsList) {
    World world({.files = {Globals({R"({"name": "Seen", "type": "SceneObject"})"})}});
    // The second item is empty. It is counted and registered as "(none)", and no callback comes of
    // it.
    const std::string squad = R"({"$type": "ListVariables", "references": [
        {"variable": {"type": "SceneObject", "varObj": "@Ann"}}, {"variable": {"type": "SceneObject"}}]})";
    const std::string trigger = LoggingTrigger(
        R"({"$type": "IgniterGroupInSight", "listVariables": {"targetType": "Invoker"}, "storeObserved": "Seen"})");
    world.Add(Joined(Watcher(Joined(EYES, squad, trigger)), Thing("Ann", AHEAD, BALL), Thing("Bob", {2, 0, 5}, BALL)));
    ListVariables& list = world.Get<ListVariables>("Watcher");
    const auto seen = [] { return VariablesManager::GetGlobal("Seen").IfRef<SceneObject>(); };

    world.Step(6);
    EXPECT_THAT(world.TakeInfos(),
                ElementsAre("Count: 2", "Registering: Ann", "Registering: (none)", "Callback: Ann", "Watcher"));
    // A pushed object is watched at once, without the igniter being switched off and on.
    list.Push(Ref(world.Find("Bob")));
    world.Step(3);
    EXPECT_THAT(world.TakeInfos(), ElementsAre("Callback: Bob", "Watcher"));
    // A loss does not fire the trigger, yet it still stores the object it concerns in the global.
    Move(world, "Ann", BEHIND);
    EXPECT_THAT(world.TakeInfos(), ElementsAre("Callback: Ann"));
    EXPECT_EQ(seen(), Ref(world.Find("Ann")));

    // Ann is off the list, so her return goes unheard. Bob's destruction arrives as a callback
    // without an object, and that empties the global.
    list.Remove(0);
    Move(world, "Ann", AHEAD);
    Destroy(world.Find("Bob"));
    world.Step(4);
    EXPECT_THAT(world.TakeInfos(), ElementsAre("Callback: (none)"));
    EXPECT_FALSE(seen());
}

}  // namespace
}  // namespace Testing
