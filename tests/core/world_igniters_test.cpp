/*
 * Provokes igniters and checks when they fire, whom they name and what they store. Their triggers
 * log the name of the invoker, and Said hands over what was logged since it was last read, so a
 * test can tell one moment from the next. Volume tests send a visitor in and out with Visit,
 * contact tests let a ball land and leave, and the others move the camera, flip switches or call
 * the managers directly. Gates and floors stand at the origin, so whatever should be outside at
 * first is placed away from it.
 */
#include "core/igniters/event_igniters.h"
#include "core/saveload/save_load_manager.h"
#include "core/services/event_dispatch_manager.h"
#include "platform/physics/rigidbody.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

// The extra fields of the cases are appended to this text, which is why they begin with a comma.
const std::string STORES = R"("storeSelf": "Object", "storeCollider": "Other")";
const std::string VOLUME = Verb("BoxCollider", R"("isTrigger": true)");
// Waits well above the origin, and being kinematic does not fall, so it enters a volume only when
// a test moves it.
const std::string PLAYER =
    Thing("Pilot", Joined(Verb("HookPlayer"), Verb("SphereCollider"), Verb("Rigidbody", R"("isKinematic": true)")),
          R"("position": [0, 9, 0])");

/// What is logged as the visitor comes, stays and goes, with a bar between.
std::string Visit(World& world, std::string_view visitor, float seconds = 0.1f) {
    Transform& transform = world.Find(visitor).GetTransform();
    // Kept as a copy before the move, since the transform is about to change and the visitor must
    // return to where it came from.
    const Vector3 home = transform.Position();
    transform.SetPosition({});
    world.StepSeconds(seconds);
    // Read before the visitor leaves, so that the text left of the bar holds only what happened on
    // the way in and during the stay.
    const std::string inside = Said(world);
    transform.SetPosition(home);
    world.StepSeconds(0.1f);
    return inside + "|" + Said(world);
}

TEST(VolumeIgniters, FilterAndStoreInTheirOwnOrder) {
    // On entering, both variables are stored before the filter is asked, so a visitor that is
    // turned away is stored all the same. On leaving, the filter comes first and a mismatch stores
    // nothing. An exit igniter without a tag lets any visitor pass.
    const struct {
        std::string type, fields, said, stored;
    } cases[] = {
        {"IgniterTriggerEnter", "", "Tank|", "GateTank"},
        {"IgniterTriggerEnter", R"(, "otherCollider": "@Pilot")", "|", "GateTank"},
        {"IgniterTriggerEnterTag", R"(, "objectWithTag": "Enemy")", "Tank|", "GateTank"},
        {"IgniterTriggerEnterTag", R"(, "objectWithTag": "Friend")", "|", "GateTank"},
        {"IgniterTriggerExit", R"(, "otherCollider": "@Tank")", "|Tank", "GateTank"},
        {"IgniterTriggerExit", R"(, "otherCollider": "@Pilot")", "|", ""},
        {"IgniterTriggerExitTag", "", "|Tank", "GateTank"},
        {"IgniterTriggerExitTag", R"(, "objectWithTag": "Friend")", "|", ""},
    };
    for (const auto& [type, fields, said, stored] : cases) {
        World world({.files = {OneOfEachVariable()}});
        // The tank has no body. The one that the igniter gives to the gate is enough for the two
        // to notice each other.
        world.Add(Joined(Thing("Gate", Joined(VOLUME, LoggingTrigger(Verb(type, STORES + fields)))), PLAYER,
                         Thing("Tank", Verb("BoxCollider"), R"("tag": "Enemy", "position": [9, 0, 0])")));
        EXPECT_EQ(Visit(world, "Tank"), said) << type << fields;
        // One variable holds the gate and the other the visitor; with nothing stored both give an
        // empty text.
        EXPECT_EQ(Global("Object").ToText() + Global("Other").ToText(), stored) << type << fields;
    }
}

// Both volumes lie at the origin and overlap from the start. Bodies that only the igniters added
// do not make them notice each other; a body authored on the second does, even if that one has no
// igniter, and then A alone logs the name B.
TEST(VolumeIgniters, TwoVolumesNoticeEachOtherOnlyWithABodyOfTheirOwn) {
    const std::string enter = LoggingTrigger(Verb("IgniterTriggerEnter"));
    const std::string body = Verb("Rigidbody", R"("isKinematic": true)");
    for (const auto& [second, said] : {std::pair{Joined(VOLUME, enter), ""},
                                       {Joined(VOLUME, enter, body), "AB"},
                                       {VOLUME, ""},
                                       {Joined(VOLUME, body), "B"}}) {
        World world;
        world.Add(Joined(Thing("A", Joined(VOLUME, enter)), Thing("B", second)));
        world.Step(3);
        std::string heard = Said(world);
        // Which of the two fires first does not matter here, so the letters are sorted before they
        // are compared.
        std::ranges::sort(heard);
        EXPECT_EQ(heard, said) << second;
        EXPECT_TRUE(world.Get<Rigidbody>("A").IsKinematic()) << "the igniter's own body";
    }
}

TEST(VolumeIgniters, ALiveCopyOfAVolumeHasTheBodyOfItsOriginal) {
    const std::string enter = LoggingTrigger(Verb("IgniterTriggerEnter"));
    const std::string copy = Verb(
        "ActionInstantiate", R"("template": {"sceneObject": "@A"}, "initLocation": {"targetPosition": [9, 0, 0]})");
    // The copy of an original without an authored body must stay unnoticed too, although by then
    // the original carries the body that its igniter gave it. With an authored body, copy and
    // volume notice each other.
    for (const auto& [original, said] : {std::pair{Joined(VOLUME, enter), ""},
                                         {Joined(VOLUME, enter, Verb("Rigidbody", R"("isKinematic": true)")), "AB"}}) {
        World world;
        const Ref<Actions> copier = AddActions(
            world, copy, Joined(Thing("A", original), Thing("B", Joined(VOLUME, enter), R"("position": [9, 0, 0])")));
        // Once the igniters have given their objects a body, the copy is made where the other volume is.
        world.Step(3);
        copier->Execute();
        world.Step(3);
        std::string heard = Said(world);
        std::ranges::sort(heard);
        EXPECT_EQ(heard, said) << original;
        // In the first case silence is expected, which would also be the result if no copy had
        // been made; the count rules that out.
        EXPECT_EQ(std::ranges::count(Scene::Active().Roots(), "A", &SceneObject::Name), 2) << "the copy is made";
    }
}

TEST(VolumeIgniters, PlayersAndLongStaysFireOnceAVisit) {
    // The columns are what a player logs on a stay of 1.9 seconds and of 3 seconds, and what a
    // tank without the player's hook logs on 3. Only the longer stay outlasts the timeout.
    const struct {
        std::string type, brief, lengthy, stranger;
    } cases[] = {
        {"IgniterPlayerEnter", "Pilot|", "Pilot|", "|"},
        {"IgniterPlayerExit", "|Pilot", "|Pilot", "|"},
        {"IgniterPlayerStayTimeout", "|", "Pilot|", "|"},
        {"IgniterTriggerStayTimeout", "|", "Pilot|", "Tank|"},
    };
    for (const auto& [type, brief, lengthy, stranger] : cases) {
        World world;
        world.Add(Joined(Thing("Gate", Joined(VOLUME, LoggingTrigger(Verb(type)))), PLAYER,
                         Thing("Tank", Joined(Verb("BoxCollider"), Verb("Rigidbody", R"("isKinematic": true)")),
                               R"("position": [9, 0, 0])")));
        EXPECT_EQ(Visit(world, "Pilot", 3), lengthy) << type;
        // Comes straight after a long stay: time carried over from that visit would make this one
        // fire.
        EXPECT_EQ(Visit(world, "Pilot", 1.9f), brief) << type;
        EXPECT_EQ(Visit(world, "Pilot", 3), lengthy) << type;
        // The tank has a collider and a body like the pilot, so only the missing hook can keep the
        // player igniters silent.
        EXPECT_EQ(Visit(world, "Tank", 3), stranger) << type;
    }
}

TEST(VolumeIgniters, TheKeyCountsOnlyWhileThePlayerIsInside) {
    World world;
    world.Add(Joined(Thing("Gate", Joined(VOLUME, LoggingTrigger(Verb("IgniterPlayerEnterPressKey")))), PLAYER));
    // The last height equals the first, to show that leaving takes the permission away again.
    for (const auto& [height, said] : {std::pair{9, ""}, {0, "Pilot"}, {9, ""}}) {
        world.Find("Pilot").GetTransform().SetPosition({0, height, 0});
        // Frames have to pass before the key goes down, so that the igniter has noticed the player
        // come or go.
        world.Step(5);
        SetKey(world, KeyCode::E, true);
        SetKey(world, KeyCode::E, false);
        EXPECT_EQ(Said(world), said);
    }
}

TEST(ContactIgniters, FireAsBodiesMeetOrPart) {
    // Unlike the volumes, a contact that the filter refuses stores nothing even on entering. A tag
    // igniter without a tag stays silent here, on landing as well as on leaving.
    const struct {
        std::string type, fields, landing, leaving;
    } cases[] = {
        {"IgniterCollisionEnter", "", "Ball", ""}, {"IgniterCollisionEnter", R"(, "otherCollider": "@Floor")", "", ""},
        {"IgniterCollisionExit", "", "", "Ball"},  {"IgniterCollisionEnterTag", R"(, "withTag": "Toy")", "Ball", ""},
        {"IgniterCollisionEnterTag", "", "", ""},  {"IgniterCollisionExitTag", R"(, "withTag": "Toy")", "", "Ball"},
    };
    for (const auto& [type, fields, landing, leaving] : cases) {
        World world({.files = {OneOfEachVariable()}});
        world.Add(Joined(Thing("Floor", Joined(Verb("BoxCollider"), LoggingTrigger(Verb(type, STORES + fields)))),
                         Thing("Ball", Joined(Verb("SphereCollider"), Verb("Rigidbody")),
                               R"("tag": "Toy", "position": [0, 1.2, 0])")));
        world.StepSeconds(1);
        EXPECT_EQ(Said(world), landing) << type << fields;
        // Thrown upwards, the ball has parted from the floor well within the next 0.3 seconds and
        // is still in the air.
        world.Get<Rigidbody>("Ball").SetVelocity({0, 10, 0});
        world.StepSeconds(0.3f);
        EXPECT_EQ(Said(world), leaving) << type << fields;
        // At most one of the two texts is filled in a case, so joined they are the name that
        // should have been stored, or nothing.
        EXPECT_EQ(Global("Other").ToText(), landing + leaving) << type << fields;
    }
}

TEST(LifecycleIgniters, FollowTheViewAndTheirOwnSwitch) {
    World world;
    // The box gives the object something to be seen by, without which the two view igniters would
    // have nothing to follow.
    const auto with = [](std::string_view name, std::string_view igniter) {
        return Thing(name, Joined(Verb("MeshRenderer", R"("mesh": "Box")"), LoggingTrigger(Verb(igniter))));
    };
    world.Add(Joined(CAMERA, with("On", "IgniterEnabled"), with("Off", "IgniterDisabled"),
                     with("Seen", "IgniterVisible"), with("Lost", "IgniterInvisible")));
    world.Step(2);
    // Being enabled at the start and coming into view count as events; the igniters for the
    // opposite events must not fire yet.
    EXPECT_EQ(Said(world), "OnSeen");
    // From here the boxes are out of view.
    world.Find("Camera").GetTransform().SetPosition({0, 0, 10});
    world.Step(2);
    EXPECT_EQ(Said(world), "Lost");
    for (const bool enabled : {false, true}) {
        for (const char* name : {"On", "Off"}) world.Get<Igniter>(name).SetEnabled(enabled);
        // No frame passes in between, so switching has to fire at once, and only in the igniter
        // that waits for that direction.
        EXPECT_EQ(Said(world), enabled ? "On" : "Off");
    }
}

TEST(EventIgniters, AReceiverDropsItsBlanksAndHearsEvenWhileDisabled) {
    World world({.files = {OneOfEachVariable()}});
    const auto sender = world.Add(Joined(
        Thing("Sender"), Thing("Radio", LoggingTrigger(Verb("IgniterEventReceive",
                                                            R"("eventName": "my event", "storeInvoker": "Object")")))));
    // Lets the receiver start before it is switched off.
    world.Step();
    world.Get<Igniter>("Radio").SetEnabled(false);
    // The receiver listens under its name without the blank and with capitals, "MyEvent", so the
    // name as it was typed in the field reaches nobody.
    EventDispatchManager::Instance()->Dispatch("my event", sender);
    EXPECT_EQ(Said(world), "");
    EventDispatchManager::Instance()->Dispatch("MyEvent", sender);
    EXPECT_EQ(Said(world), "Sender");
    EXPECT_EQ(Global("Object"), Value(sender));
}

TEST(EventIgniters, EachKindOfVariableIsFollowed) {
    World world({.files = {OneOfEachVariable()}});
    const auto watching = [](std::string_view variable) {
        return LoggingTrigger(Verb("IgniterVariable", fmt::format(R"("variable": {})", variable)));
    };
    world.Add(Joined(
        Thing("Global", watching(R"("Number")")),
        Thing("Local",
              Joined(Locals({R"({"name": "hits", "type": "Number"})"}),
                     watching(
                         R"({"variableType": "LocalVariable", "local": {"name": "hits", "targetType": "Invoker"}})"))),
        Thing("List", Joined(Verb("ListVariables"),
                             watching(R"({"variableType": "ListVariable", "list": {"targetType": "Invoker"}})")))));
    world.Step();
    // Nobody watches this variable. A second "Global" in the log would show that the igniter fires
    // on changes to others.
    VariablesManager::SetGlobal("Number2", 1);
    VariablesManager::SetGlobal("Number", 1);
    VariablesManager::SetLocal(world.Find("Local"), "hits", 1);
    world.Get<ListVariables>("List").Push({});
    // The names come in the order of the writes, and without a frame in between.
    EXPECT_EQ(Said(world), "GlobalLocalList");
}

TEST(EventIgniters, ASaveFiresAtOnceAndALoadAFrameLater) {
    World world({.shipped = {SAVE_PROVIDER}, .files = {GeneralSettings(R"("saveScenes": false)")}});
    world.Add(Joined(Thing("Saved", LoggingTrigger(Verb("IgniterOnSave"))),
                     Thing("Loaded", LoggingTrigger(Verb("IgniterOnLoad")))));
    world.Step();
    // The save goes first, so that the slot has something to load.
    SaveLoadManager::Instance()->Save(1);
    SaveLoadManager::Instance()->Load(1);
    // Both calls were made in this frame, but the load must not be heard until the next step.
    EXPECT_EQ(Said(world), "Saved");
    world.Step();
    EXPECT_EQ(Said(world), "Loaded");
}

TEST(EventIgniters, ADirectCallStoresOnlyATargetThatItIsGiven) {
    World world({.files = {OneOfEachVariable()}});
    const auto caller = world.Add(
        Joined(Thing("Caller"), Thing("Bell", LoggingTrigger(Verb("IgniterInvoke", R"("storeInvoker": "Object")")))));
    // The call with a target comes first. The second falls back to the bell itself as invoker, and
    // an unwanted store would overwrite the caller.
    world.Get<Igniter>("Bell").ExecuteTrigger(caller);
    world.Get<Igniter>("Bell").ExecuteTrigger();
    EXPECT_EQ(Said(world), "CallerBell");
    EXPECT_EQ(Global("Object"), Value(caller));
}

}  // namespace
}  // namespace Testing
