/*
 * Runs object, transform and physics actions written as JSON in a small simulated world, and
 * checks the state they leave behind. A test builds a World, gives RunActions the action records
 * with the objects they work on, and then lets frames pass with Step, StepSeconds or Finish. What
 * is checked is read back from poses, tags, bodies, global variables, logged words and errors.
 * Where several objects are handed over, the first one is the invoker, so their order in the text
 * matters.
 */
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/lighting.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/search.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

/// An action on the invoker.
std::string OnInvoker(std::string_view type, std::string_view fields = {}) {
    // The comma is written only if there are further fields, so that an action without them is
    // still valid JSON.
    return Verb(type, fmt::format(R"("target": "Invoker"{}{})", fields.empty() ? "" : ",", fields));
}

Transform& PoseOf(World& world, std::string_view name) { return world.Find(name).GetTransform(); }

// The gun is turned 90 degrees about the vertical, so its own forward is world right. The offset
// [0, 0, 2] therefore becomes (2, 0, 0), and from (1, 0, 0) the copy lands at (3, 0, 0), facing
// the same way as the gun.
TEST(ObjectActions, CopiesGoToTheOffsetInTheTargetsOwnSpace) {
    for (const std::string type : {"ActionInstantiate", "ActionInstantiatePool"}) {
        World world({.files = {OneOfEachVariable(), {"Shell.json", R"({"name": "Shell", "tag": "Shell"})"}}});
        // Only the plain action is given a variable to store its copy in. For the pooled one the
        // global has to stay an empty Value.
        const bool stores = type == "ActionInstantiate";
        RunActions(world,
                   Verb(type, R"("template": {"sceneObject": "Shell"},
                       "initLocation": {"target": "Transform", "targetTransform": "@Gun", "offset": [0, 0, 2]})" +
                                  std::string(stores ? R"(, "storeInstance": "Object")" : "")),
                   Thing("Gun", "", R"("position": [1, 0, 0], "rotation": [0, 90, 0])"));

        const auto copies = FindObjectsWithTag("Shell");
        ASSERT_EQ(copies.size(), 1u) << type;
        EXPECT_THAT(copies[0]->GetTransform().Position(), IsNear(Vector3(3, 0, 0)));
        EXPECT_THAT(copies[0]->GetTransform().Forward(), IsNear(RIGHT));
        EXPECT_EQ(Global("Object"), stores ? Value(copies[0]) : Value());
    }
}

TEST(ObjectActions, SwitchTagAndDestroy) {
    World world;
    // Held as a Ref, because the handle itself tells later on whether the object still exists.
    const Ref<SceneObject> crate = world.Add(Thing("Crate"));
    RunActions(world,
               Joined(OnInvoker("ActionSetActive", R"("active": false)"),
                      OnInvoker("ActionChangeTag", R"("newTag": "Wreck")")),
               crate);
    EXPECT_FALSE(crate->IsActiveSelf());
    EXPECT_EQ(crate->Tag(), "Wreck");
    // The crate is inactive by now, so this also shows that an inactive object can still be the
    // target of an action.
    RunActions(world, OnInvoker("ActionToggleActive"), crate);
    EXPECT_TRUE(crate->IsActiveSelf());

    RunActions(world, OnInvoker("ActionDestroy"), crate);
    world.Step();
    EXPECT_FALSE(crate);
    // The invoker is gone here. The first action has nothing to work on, yet it must neither fail
    // nor keep the list from reaching the next one.
    RunActions(world, Joined(OnInvoker("ActionSetActive"), Say("went on")), crate);
    EXPECT_EQ(Said(world), "went on");
}

TEST(ObjectActions, ComponentsGoByTheNameOfTheirClass) {
    World world;
    const Ref<SceneObject> lamp =
        world.Add(Thing("Lamp", Joined(Verb("BoxCollider"), Inline::ActionsOf(Say("called")))));
    // One light comes of these three: the first action adds it, the unique one finds it there and
    // adds none, and the unknown name adds nothing.
    RunActions(world,
               Joined(OnInvoker("ActionAddComponent"), OnInvoker("ActionAddComponent", R"("unique": true)"),
                      OnInvoker("ActionAddComponent", R"("componentName": "Nonsense")")),
               lamp);
    EXPECT_EQ(lamp->GetComponents<Light>().size(), 1u);
    // Without the unique flag a second component of the same class is added beside the first.
    RunActions(world, OnInvoker("ActionAddComponent"), lamp);
    EXPECT_EQ(lamp->GetComponents<Light>().size(), 2u);

    // The message calls a method by name on the lamp's components; its Actions component answers
    // to Execute and runs its list.
    RunActions(world, OnInvoker("ActionSendMessage", R"("method": "Execute")"), lamp);
    EXPECT_EQ(Said(world), "called");

    // The flag says whether the class can be switched off. A light cannot, so it still counts as
    // enabled after the action.
    for (const auto& [name, switches] : {std::pair{"BoxCollider", true}, {"Actions", true}, {"Light", false}}) {
        RunActions(world,
                   OnInvoker("ActionEnableComponent", fmt::format(R"("componentName": "{}", "enable": false)", name)),
                   lamp);
        EXPECT_EQ(lamp->GetComponent(name)->IsEnabled(), !switches) << name;
    }
}

TEST(ObjectActions, ATemplateThatCopiesItselfTwiceIsHeldToSoManyAliveAndToldOnceAFrame) {
    const std::string copy = Verb("ActionInstantiate", R"("template": {"sceneObject": "Spawner"})");
    // Ballast, so that fewer copies reach the bound.
    const std::vector<std::string> ballast(100, Verb("ActionWait"));
    // The trigger starts the list in its own object, which waits and then copies the whole
    // template twice. Every copy does the same in its turn, so the growth feeds itself until a
    // bound refuses it.
    World world({.files = {{"Spawner.json", fmt::format(R"({{"name": "Spawner", "components": [{},
        {{"$type": "Trigger", "items": [{{"actions": "@list"}}]}}, {{"$type": "Actions", "$id": "list", "actionsList": [{}]}}]}})",
                                                        fmt::join(ballast, ","), Joined(Wait(0), copy, copy))}}});
    world.Add(R"({"$template": "Spawner"})");
    // Unbounded, the copies double every other frame, until the most that one frame may copy are added each frame.
    std::size_t copies = 0;
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        const std::vector<std::string> errors = world.TakeErrors();
        // Many copies may be refused in the same frame, but they may add no more than one line to
        // the log.
        ASSERT_LE(errors.size(), 1u);
        for (const std::string& error : errors) {
            // Either bound may be the one that is met first in a given frame, so both messages are
            // accepted.
            EXPECT_THAT(error, AnyOf(HasSubstr("objects and components alive at once"),
                                     HasSubstr("objects and components in one frame")));
            EXPECT_THAT(error, HasSubstr("(at /Spawner:ActionInstantiate)"));
        }
        // Taken late in the run and compared after the last frame: the frames from 36 to 39 must
        // not add a single object.
        if (frame == 35) copies = Scene::Active().Roots().size();
    }
    EXPECT_LE(Tracked::LiveCount(), MOST_ALIVE);
    EXPECT_EQ(Scene::Active().Roots().size(), copies) << "they have stopped";
}

TEST(ObjectActions, OneFrameCopiesSoManyComponents) {
    // The bound of 300000 has room for 299 of the 400 copies: 299 times 1002 is 299598, and one
    // more would make 300600. The object that holds the list is the one extra root.
    std::vector<std::string> waits(1000, Wait(0)),
        copies(400, Verb("ActionInstantiate", R"("template": {"sceneObject": "Heavy"})"));
    World world(
        {.files = {{"Heavy.json", fmt::format(R"({{"name": "Heavy", "components": [{}]}})", fmt::join(waits, ","))}}});
    RunActions(world, fmt::format("{}", fmt::join(copies, ",")));
    // Each is an object, its transform and a thousand components.
    EXPECT_EQ(Scene::Active().Roots().size(), 1 + MOST_COPIED_A_FRAME / 1002);
    // The other 101 copies are refused with exactly one error between them.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("\"Heavy\" is not copied: that would make more than 300000 "
                                      "objects and components in one frame (at /Logic:ActionInstantiate)")));
}

TEST(TransformActions, AMoveMayOvershootButEndsOnItsDestinationFacingIt) {
    World world;
    const auto list = RunActions(
        world, OnInvoker("ActionTransformMove", R"("moveTo": {"targetPosition": [10, 0, 0]}, "easing": "BackOut")"),
        Thing("Truck"));
    // This easing runs past its goal and comes back, so late in the move the truck is beyond 10.
    world.StepSeconds(0.6f);
    EXPECT_GT(PoseOf(world, "Truck").Position().x, 10);
    Finish(world, list);
    // Compared exactly, not nearly: the last step has to set the destination itself and leave no
    // rounding from the easing.
    EXPECT_EQ(PoseOf(world, "Truck").Position(), Vector3(10, 0, 0));
    EXPECT_THAT(PoseOf(world, "Truck").Forward(), IsNear(RIGHT, 0.01f));
}

TEST(TransformActions, AMoveHaltsWithThePauseTheStopAndTheObject) {
    World world;
    const auto list = RunActions(
        world, OnInvoker("ActionTransformMove", R"("moveTo": {"targetPosition": [10, 0, 0]}, "easing": "Linear")"),
        Thing("Truck"));
    world.Step(30);
    // Half of the way is done, from 0 to 5. With the scale at 0 the next 60 frames add nothing to
    // it, and the stop then keeps the truck there instead of sending it to its end.
    Time::SetScale(0);
    world.Step(60);
    list->Stop();
    Finish(world, list);
    EXPECT_THAT(PoseOf(world, "Truck").Position(), IsNear(Vector3(5, 0, 0)));

    // The scale has to be back at 1 first, or the second move would stand still as well.
    Time::SetScale(1);
    list->Execute(world.Find("Truck"));
    world.Step(30);
    // The second run starts from where the truck stands, so half of the remaining 5 is added: 5 +
    // 2.5 = 7.5.
    EXPECT_THAT(PoseOf(world, "Truck").Position(), IsNear(Vector3(7.5f, 0, 0)));
    Destroy(world.Find("Truck"));
    // With its object destroyed halfway, the move must end soon and not wait for a truck that is
    // gone.
    EXPECT_LT(Finish(world, list), 5);
}

// The action at work finishes its work after its own object has gone; the rest of its list goes with the object.
TEST(TransformActions, AMoveGoesOnToItsEndWhenItsOwnObjectIsDestroyed) {
    // The target is named, not the invoker, so the moved object can outlive the one that runs the
    // action.
    const auto move = [](std::string_view what, std::string_view to, float seconds) {
        return Verb("ActionTransformMove", fmt::format(R"("target": {{"target": "SceneObject", "sceneObject": "@{}"}},
                                   "moveTo": {{"targetPosition": {}}}, "rotate": false, "duration": {})",
                                                       what, to, seconds));
    };
    const std::string destroyItself = Verb("ActionDestroy", R"("target": "Invoker")");
    const struct {
        std::string_view what, moved;
        std::string items;
        Vector3 end;
    } cases[] = {
        {"a one-shot trigger that opens a door and removes itself",
         "Door",
         fmt::format(R"({{"actions": [{}, {}]}}, {{"actions": [{}]}})", move("Door", "[0, 3, 0]", 1), Say("after"),
                     destroyItself),
         {0, 3, 0}},
        {"a mover that another item destroys halfway",
         "Box",
         fmt::format(R"({{"actions": [{}, {}]}}, {{"actions": [{}]}})", move("Box", "[10, 0, 0]", 2), Say("after"),
                     Joined(Wait(1), destroyItself)),
         {10, 0, 0}},
    };
    for (const auto& [what, moved, items, end] : cases) {
        SCOPED_TRACE(what);
        World world;
        world.Add(Joined(Thing("Door"), Thing("Box"),
                         Thing("Mover", Verb("Trigger", fmt::format(R"("items": [{}])", items)))));
        const Ref<Trigger> trigger = &world.Get<Trigger>("Mover");
        // Both items start together: one moves and would then log a word, the other destroys the
        // object that runs them.
        trigger->Execute();
        // By now the mover is gone in both cases, at once in the first and after a second in the
        // second, where the box still has half a second to go.
        world.StepSeconds(1.5f);
        EXPECT_FALSE(trigger);
        // In all 2.5 seconds have passed, longer than the slower move of 2 seconds.
        world.StepSeconds(1);
        EXPECT_EQ(PoseOf(world, moved).Position(), end);
        EXPECT_EQ(Said(world), "") << "what came after the move went with its object";
        EXPECT_EQ(Scheduler::Current().RunningCount(), 0) << "its list has finished";
    }
}

TEST(TransformActions, EachEndsInItsPose) {
    // The truck starts here facing right, which the expected poses build on. A move of [0, 0, 2]
    // in its own space ends at (3, 0, 0), and a turn by 90 degrees on top of its 90 faces
    // backwards. The look at [1, 4, 3] stays level by default; with nothing frozen its direction
    // is (0, 4, 3) over its length 5, or (0, 0.8, 0.6).
    const Vector3 start{1, 0, 0};
    const struct {
        std::string action;
        Vector3 position, forward;
    } cases[] = {
        {OnInvoker("ActionTransformMove", R"("moveTo": {"targetPosition": [0, 0, 2]}, "space": "Self", "duration": 0)"),
         {3, 0, 0},
         RIGHT},
        {OnInvoker("ActionTransformMove", R"("rotate": false)"), {}, RIGHT},
        {OnInvoker("ActionTransformRotate", R"("rotation": [0, 90, 0])"), start, -FORWARD},
        {OnInvoker("ActionTransformRotate", R"("space": "World")"), start, -UP},
        {OnInvoker("ActionTransformRotateTowards", R"("lookAt": "Position")"), start, -RIGHT},
        {OnInvoker("ActionLookAt", R"("lookAtPosition": {"targetPosition": [1, 4, 3]})"), start, FORWARD},
        {OnInvoker("ActionLookAt", R"("lookAtPosition": {"targetPosition": [1, 4, 3]}, "freezeRotation": [0, 0, 0])"),
         start,
         {0, 0.8f, 0.6f}},
        {OnInvoker("ActionTransform", R"("changePosition": true, "changeRotation": true)"), {}, FORWARD},
        {OnInvoker("ActionTransform", R"("changeParent": "ChangeParent", "newParent": {"sceneObject": "@Ship"},
             "changePosition": true, "positionRelativity": "Local", "changeRotation": true, "rotationRelativity": "Local")"),
         {0, 7, 0},
         -FORWARD},
    };
    for (const auto& [action, position, forward] : cases) {
        World world;
        // The truck comes first and so is the invoker. The ship is there for the last case, where
        // a local pose of zero puts the truck exactly into the pose of its new parent.
        Finish(world, RunActions(world, action,
                                 Joined(Thing("Truck", "", R"("position": [1, 0, 0], "rotation": [0, 90, 0])"),
                                        Thing("Ship", "", R"("position": [0, 7, 0], "rotation": [0, 180, 0])"))));
        EXPECT_THAT(PoseOf(world, "Truck").Position(), IsNear(position)) << action;
        EXPECT_THAT(PoseOf(world, "Truck").Forward(), IsNear(forward)) << action;
    }
}

// Gravity is off so that whatever speed a body has comes from the actions under test.
const std::string BODY = Joined(Verb("SphereCollider"), Verb("Rigidbody", R"("mass": 2, "useGravity": false)"));

TEST(PhysicsActions, PushesAreInTheBodysOwnSpaceAndExplosionsReachOnlySoFar) {
    World world;
    RunActions(world, Joined(OnInvoker("ActionPhysics", R"("force": [0, 0, 4])"), Verb("ActionExplosion")),
               Joined(Thing("Far", BODY, R"("position": [0, 0, 20], "rotation": [0, 90, 0])"),
                      Thing("Near", BODY, R"("position": [-2, 0, 0])")));
    world.Step(2);
    // The push of 4 along the body's own forward, which points right, is divided by the mass of 2.
    // The explosion must add nothing at this distance.
    EXPECT_THAT(world.Get<Rigidbody>("Far").Velocity(), IsNear(Vector3(2, 0, 0)));
    EXPECT_LT(world.Get<Rigidbody>("Near").Velocity().x, -1);
}

TEST(PhysicsActions, OnlyFlaggedSettingsOfABodyChange) {
    World world;
    RunActions(world,
               Joined(OnInvoker("ActionRigidbody", R"("changeUseGravity": true)"),
                      Verb("ActionGravity", R"("gravity": [0, 5, 0])")),
               Thing("Ball", BODY));
    const Rigidbody& body = world.Get<Rigidbody>("Ball");
    world.StepSeconds(1);
    EXPECT_EQ(body.Mass(), 2);
    // Gravity now points up at 5, so a second of it gives a speed of about 5; the tolerance covers
    // a few physics steps.
    EXPECT_NEAR(body.Velocity().y, 5, 0.2f);

    RunActions(world, OnInvoker("ActionRigidbody", R"("changeMass": true, "changeIsKinematic": true)"),
               world.Find("Ball"));
    // The mass is flagged this time without a value, so the action's default of 1 replaces the 2.
    EXPECT_EQ(body.Mass(), 1);
    EXPECT_TRUE(body.IsKinematic());
}

}  // namespace
}  // namespace Testing
