/*
 * Checks how bodies move and which notices their colliders send. Each test builds its own World,
 * places bodies with AddBody and compares positions and speeds with values worked out by hand,
 * while a Witness writes the notices down as a short string. Frames come 60 times a second and
 * physics steps 50 times, so speeds gained from a force count in steps of 0.02 s. Asking for whole
 * stories, rather than for single notices, also catches doubled, missing and misordered ones.
 */
#include <map>

#include "platform/physics/notices.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_time.h"
#include "tests/platform/physics/ground.h"

namespace Testing {
namespace {

// Boxes are 1 m wide and balls have a radius of 0.5 m unless told otherwise, which the resting
// heights below depend on. The mass of 2 makes a mistake in dividing by mass show up.
constexpr std::string_view CRATE = R"({"$type": "BoxCollider"}, {"$type": "Rigidbody", "mass": 2})";
constexpr std::string_view FLOATING_BALL =
    R"({"$type": "SphereCollider"}, {"$type": "Rigidbody", "mass": 2, "useGravity": false})";

Rigidbody& AddBody(World& world, Vector3 position, std::string_view components, std::string_view name = "") {
    return *AddAt(world, position, components, name)->GetComponent<Rigidbody>();
}

Vector3 PositionOf(const Component& component) { return component.GetTransform().Position(); }

/// Writes down its notices, and does `onEnter` at each beginning.
class Witness : public Component, public VolumeListener, public ContactListener {
public:
    // One string for all notices in order: "+name" for entering a volume, "-name" for leaving it,
    // "(name" for a contact begun and ")" for one ended.
    std::string story;
    // Counts stays in volumes and stays in contact together.
    int stays = 0;
    Contact firstContact;
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void VolumeEntered(Collider& other) override {
        // The name is written before onEnter runs, because onEnter may destroy the other object.
        story += "+" + other.Name();
        onEnter(other);
    }
    void VolumeStayed(Collider&) override { ++stays; }
    void VolumeLeft(Collider& other) override { story += "-" + other.Name(); }
    void ContactBegan(const Contact& contact) override {
        // An empty story means that nothing was heard before, so later contacts do not overwrite
        // the first.
        if (story.empty()) firstContact = contact;
        story += "(" + contact.other->Name();
    }
    void ContactStayed(const Contact&) override { ++stays; }
    void ContactEnded(const Contact&) override { story += ")"; }
};

TEST(Rigidbody, FallsAsleepOnItsSupportAndWakesWhenThatGoes) {
    World world;
    AddFloor(world);
    const auto table = AddBlock(world, {0, 1, 0}, {3, 2, 3});
    Rigidbody& crate = AddBody(world, {0, 5, 0}, CRATE);
    ASSERT_TRUE(world.StepUntil([&] { return crate.IsSleeping(); }));
    // The table's top is at y = 2, and the crate's centre lies half a metre above that.
    EXPECT_THAT(PositionOf(crate), IsNear(Vector3(0, 2.5f, 0), 0.05f));

    // A sleeping body is not moved, so losing its support has to wake it or it would hang in the
    // air.
    Destroy(table);
    world.StepSeconds(2);
    EXPECT_NEAR(PositionOf(crate).y, 0.5f, 0.03f);

    Physics::SetGravity(UP * 5.0f);
    world.StepSeconds(1);
    // Gravity of 5 upwards for one second gives 5 m/s, which also needs the resting crate to take
    // part again.
    EXPECT_NEAR(crate.Velocity().y, 5, 0.2f);
}

TEST(Rigidbody, EachForceModeGivesItsOwnSpeed) {
    const struct {
        ForceMode mode;
        // For a push of 10 on a mass of 2: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves
        // out the mass for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out
        // both.
        float speed;
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5},
                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        World world;
        Rigidbody& ball = AddBody(world, {}, FLOATING_BALL);
        ball.AddForce(RIGHT * 10.0f, mode);
        // Ten frames hold several physics steps, but the push must count in one of them only.
        world.Step(10);
        EXPECT_THAT(ball.Velocity(), IsNear(RIGHT * speed)) << int(mode);
        EXPECT_THAT(ball.AngularVelocity(), IsNear(Vector3()));
    }
}

TEST(Rigidbody, OffCentrePushesSpinAndExplosionsFade) {
    World world;
    Rigidbody &near = AddBody(world, {3, 0, 0}, FLOATING_BALL), &far = AddBody(world, {0, 0, 9}, FLOATING_BALL);
    for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(8, {}, 5, 0, ForceMode::Impulse);
    // The distance is taken to the ball's surface, 3 - 0.5 = 2.5, half of the radius of 5. Half of
    // the impulse of 8 is left, and 4 / 2 gives 2 m/s, readable without a step. The far ball is
    // out of range and gets exactly nothing.
    EXPECT_THAT(near.Velocity(), IsNear(RIGHT * 2.0f));
    EXPECT_EQ(far.Velocity(), Vector3());

    // Pushes to the right half a metre in front of the centre, which turns the ball's forward
    // direction towards +X.
    far.AddForceAtPosition(RIGHT * 0.2f, {0, 0, 9.5f}, ForceMode::Impulse);
    far.AddForce({NAN, 0, 0});
    // A force that is not a number is refused with one error, and the spin from the push before it
    // carries on.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("not finite")));
    world.StepSeconds(1);
    EXPECT_GT(far.GetTransform().Forward().x, 0.2f);
}

TEST(Rigidbody, CollidersOnChildrenFormOneBody) {
    World world;
    AddFloor(world);
    const auto bench = world.Add(R"({"position": [0, 3, 0], "components": [{"$type": "Rigidbody"}], "children": [
        {"name": "left", "position": [-2, -1, 0], "components": [{"$type": "BoxCollider"}]},
        {"name": "right", "position": [4, -1, 0], "components": [{"$type": "BoxCollider"}]}]})");
    const auto witness = bench->AddComponent<Witness>();
    world.StepSeconds(2);
    // The boxes sit at x = -2 and 4, so their common centre is at 1, away from the bench's own
    // origin. They rest at y = 0.5 while the bench itself is at 1.5.
    EXPECT_THAT(bench->GetComponent<Rigidbody>()->CenterOfMass(), IsNear(Vector3(1, 0.5f, 0), 0.05f));
    // The witness on the parent hears the contact of each child with the floor.
    EXPECT_EQ(witness->story, "(block(block");

    Destroy(world.Find("left"));
    // With one box left and moved to the bench's origin, the body's shape must be built anew, so
    // that the bench comes to rest at 0.5.
    world.Find("right").GetTransform().SetLocalPosition({0, 0, 0});
    world.StepSeconds(2);
    EXPECT_NEAR(bench->GetTransform().Position().y, 0.5f, 0.03f);
}

TEST(Rigidbody, AFastProjectileDoesNotPassThroughAThinWall) {
    // In one physics step these speeds cover 0.4, 1.8 and 14 m, all far more than the wall's 0.02
    // m, so checking only where each step ends would miss it. Even the slowest needs just 1.5 s to
    // get there.
    for (const float speed : {20.0f, 90.0f, 700.0f}) {
        World world;
        AddBlock(world, {0, 0, 30}, {9, 9, 0.02f});
        Rigidbody& shell = AddBody(world, {}, R"({"$type": "SphereCollider", "radius": 0.05},
                                                 {"$type": "Rigidbody", "useGravity": false})");
        const auto witness = shell.Owner().AddComponent<Witness>();
        shell.SetVelocity(FORWARD * speed);
        world.StepSeconds(2);
        EXPECT_LT(PositionOf(shell).z, 30) << speed;
        EXPECT_THAT(witness->firstContact.point, IsNear(Vector3(0, 0, 30), 0.06f));
        // The normal points from the wall back at the shell, and the relative velocity is the
        // other's minus the shell's own, hence both are backwards.
        EXPECT_THAT(witness->firstContact.normal, IsNear(-FORWARD));
        EXPECT_THAT(witness->firstContact.relativeVelocity, IsNear(-FORWARD * speed));
    }
}

TEST(Rigidbody, AKinematicBodyIgnoresForcesAndPushesOthers) {
    World world;
    AddFloor(world);
    // The plough hangs 0.1 above the floor, so that it touches nothing but the crate.
    Rigidbody &plough = AddBody(world, {0, 0.6f, 0}, CRATE), &crate = AddBody(world, {0, 0.5f, 2}, CRATE);
    plough.SetKinematic(true);
    plough.AddForce(UP * 99.0f, ForceMode::Impulse);
    ASSERT_TRUE(world.StepUntil([&] { return crate.IsSleeping(); }));
    // Neither the impulse nor gravity may move it by even a rounding error, so the comparison is
    // exact.
    EXPECT_EQ(PositionOf(plough), Vector3(0, 0.6f, 0));

    // The world steps in the loop's header, after each move. A hundred moves of 0.03 bring the
    // plough to z = 3, and the crate's centre is pushed along 1 m ahead of it.
    for (int frame = 0; frame < 100; ++frame, world.Step()) {
        plough.GetTransform().SetPosition(PositionOf(plough) + FORWARD * 0.03f);
    }
    EXPECT_NEAR(PositionOf(crate).z, 4.1f, 0.2f);
}

TEST(Rigidbody, InterpolationEvensOutTheFramesAndATeleportKeepsTheSpeed) {
    World world;
    Rigidbody& ball = AddBody(world, {}, FLOATING_BALL);
    ball.interpolate = true;
    ball.SetVelocity(FORWARD * 6.0f);
    world.Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = PositionOf(ball).z;
        // Turning the object by its transform must not disturb the interpolated position, for
        // instance by being taken as a teleport.
        ball.GetTransform().SetRotation(AngleAxis(float(frame), UP));
        world.Step();
        // 6 m/s at 60 frames a second is 0.1 m a frame. Without interpolation, a frame in which no
        // physics step falls would show no movement at all.
        ASSERT_NEAR(PositionOf(ball).z - before, 0.1f, 1e-3f);
    }
    ball.GetTransform().SetPosition({50, 0, 0});
    world.StepSeconds(1);
    // The tolerance leaves room for the shown position to trail by a physics step, 6 * 0.02 = 0.12
    // m.
    EXPECT_THAT(PositionOf(ball), IsNear(Vector3(50, 0, 6), 0.15f));
}

TEST(PhysicsNotices, AVolumeHearsOfBodiesAndCharactersButNotOfScenery) {
    World world;
    const auto volume = AddAt(world, {}, R"({"$type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true})", "V");
    const auto witness = volume->AddComponent<Witness>();
    // This scenery reaches into the volume from the start and must not appear in its story.
    AddBlock(world, UP * 2.0f, Vector3(1));
    Rigidbody& ball = AddBody(world, {0, 0, -4}, FLOATING_BALL, "ball");
    const auto ballWitness = ball.Owner().AddComponent<Witness>();
    ball.SetVelocity(FORWARD * 5.0f);
    world.StepSeconds(2);
    EXPECT_EQ(witness->story, "+ball-ball");
    EXPECT_EQ(ballWitness->story, "+V-V");
    // The ball touches the volume while its centre goes from z = -2.5 to 2.5. That is 5 m at 5
    // m/s, one second or 50 physics steps.
    EXPECT_NEAR(witness->stays, 50, 2);

    const auto hero = AddAt(world, {}, R"({"$type": "CharacterController"})", "hero");
    world.Step(10);
    // Off and on again between two steps still has to tell a leaving and a new entering, although
    // the hero overlaps the volume both before and after.
    hero->SetActive(false);
    hero->SetActive(true);
    world.Step(10);
    // Here the volume moves and not the hero: its near side is now at x = 7, so the hero is
    // outside.
    volume->GetTransform().SetPosition({9, 0, 0});
    world.Step(2);
    EXPECT_EQ(witness->story, "+ball-ball+hero-hero+hero-hero");
}

TEST(PhysicsNotices, AnOverlapIsReportedOnlyWithATriggerAndSomethingThatMoves) {
    const std::map<std::string, std::string> kinds{
        {"still", R"({"$type": "BoxCollider"})"},
        {"stillTrigger", R"({"$type": "BoxCollider", "isTrigger": true})"},
        {"moving", R"({"$type": "BoxCollider"}, {"$type": "Rigidbody", "isKinematic": true})"},
        {"movingTrigger",
         R"({"$type": "BoxCollider", "isTrigger": true}, {"$type": "Rigidbody", "isKinematic": true})"},
        // Its body is there only so that it is heard, as a volume igniter gives one.
        {"hearingTrigger", R"({"$type": "BoxCollider", "isTrigger": true})"},
    };
    // Every pair of the five kinds once. A pair without a trigger is never reported, and one with
    // a trigger needs a moving body as well. The body of a hearingTrigger counts towards solid
    // scenery, but not towards a trigger that stands still or another of its kind.
    const struct {
        const char *a, *b;
        bool reported;
    } cases[] = {
        {"still", "still", false},
        {"still", "stillTrigger", false},
        {"still", "moving", false},
        {"still", "movingTrigger", true},
        {"stillTrigger", "stillTrigger", false},
        {"stillTrigger", "moving", true},
        {"stillTrigger", "movingTrigger", true},
        {"moving", "moving", false},
        {"moving", "movingTrigger", true},
        {"movingTrigger", "movingTrigger", true},
        {"still", "hearingTrigger", true},
        {"stillTrigger", "hearingTrigger", false},
        {"moving", "hearingTrigger", true},
        {"movingTrigger", "hearingTrigger", true},
        {"hearingTrigger", "hearingTrigger", false},
    };
    // Builds an object of the given kind with a witness on it; at() throws on a kind that is not
    // in the map.
    const auto add = [&](World& world, Vector3 position, const std::string& kind, std::string_view name) {
        const Ref<SceneObject> object = AddAt(world, position, kinds.at(kind), name);
        if (kind == "hearingTrigger") {
            // The body is set up in the function handed to AddComponent, so both settings are made
            // together.
            object->AddComponent<Rigidbody>([](Rigidbody& body) {
                body.SetKinematic(true);
                body.forVolumesOnly = true;
            });
        }
        return object->AddComponent<Witness>();
    };
    const auto hearsScenery = [](std::string_view kind) { return kind == "movingTrigger" || kind == "hearingTrigger"; };
    constexpr int CROWD = 50;
    for (const auto& [a, b, reported] : cases) {
        World world;
        // Scenery that overlaps them both, and is reported only with a trigger that moves or hears.
        for (int i = 0; i < CROWD; ++i) AddBlock(world, {}, Vector3(3));
        const auto first = add(world, {}, a, "one");
        // Half a metre to the side of the first, so the two 1 m boxes overlap by half.
        const auto second = add(world, RIGHT * 0.5f, b, "two");
        world.Step(3);
        // The plus sign matters: it picks out volume notices, since contacts are written with a
        // bracket.
        const auto heard = [](const Witness& witness, std::string_view name) {
            return witness.story.find("+" + std::string(name)) != std::string::npos;
        };
        EXPECT_EQ(heard(*first, "two"), reported) << a << " and " << b << ": " << first->story;
        // Both sides must agree, whichever of them has the trigger or the body.
        EXPECT_EQ(heard(*second, "one"), reported) << a << " and " << b;
        // Counts enterings, starting each search one character after the last find so that none is
        // counted twice.
        const auto blocksHeard = [](const Witness& witness) {
            int count = 0;
            for (std::size_t at = witness.story.find("+block"); at != std::string::npos;
                 at = witness.story.find("+block", at + 1)) {
                ++count;
            }
            return count;
        };
        // All fifty or none, so that a notice lost or doubled in a crowd fails the test.
        EXPECT_EQ(blocksHeard(*first), hearsScenery(a) ? CROWD : 0) << a;
        EXPECT_EQ(blocksHeard(*second), hearsScenery(b) ? CROWD : 0) << b;
    }
}

TEST(PhysicsNotices, AVolumeHearsWhatMeetsItsVeryShape) {
    // The volume is a box of 1 m turned 45 degrees about Y, so that an upright edge faces along X.
    constexpr float EDGE = 0.70711f, NEAR = 0.005f;
    // Each position puts the two shapes exactly in touch: half the diagonal of a 1 m box is
    // 0.70711, to which the other's half diagonal or its radius of 0.5 is added.
    const struct {
        std::string what, components;
        Vector3 position, rotation;
    } cases[] = {
        {"a box edge to edge", R"({"$type": "BoxCollider"})", {2 * EDGE, 0, 0}, {0, 45, 0}},
        {"a ball at its edge", R"({"$type": "SphereCollider"})", {EDGE + 0.5f, 0, 0}, {}},
        {"a lying capsule across its edge",
         R"({"$type": "CapsuleCollider", "direction": "Z"})",
         {EDGE + 0.5f, 0, 0},
         {}},
        {"flat ground under it",
         R"({"$type": "MeshCollider", "mesh": {"$type": "Terrain", "size": [10, 10], "cells": 4}})",
         {0, -0.5f, 0},
         {}},
    };
    for (const auto& [what, components, position, rotation] : cases) {
        // Tried 5 mm into the volume and 5 mm clear of it, so a test on rounded-out shapes or with
        // a margin would fail one of the two.
        for (const float gap : {-NEAR, NEAR}) {
            World world;
            // The kinematic body makes this a trigger that moves, which is what lets it hear
            // scenery without a body.
            const auto volume = world.Add(R"({"name": "volume", "rotation": [0, 45, 0], "components": [
                {"$type": "BoxCollider", "isTrigger": true}, {"$type": "Rigidbody", "isKinematic": true}]})");
            const auto witness = volume->AddComponent<Witness>();
            // The ground lies below the volume, so its gap opens downwards; the other shapes move
            // off to the right.
            const Vector3 away = position.y < 0 ? -UP : RIGHT;
            world.Add(fmt::format(R"({{"name": "other", "position": {}, "rotation": {}, "components": [{}]}})",
                                  Written(position + away * gap), Written(rotation), components));
            world.Step(3);
            EXPECT_EQ(witness->story, gap < 0 ? "+other" : "") << what << ", " << gap << " m apart";
        }
    }
}

TEST(PhysicsNotices, SceneryThatAppearsUnderASleepingBodyLiftsIt) {
    World world;
    AddFloor(world);
    Rigidbody& crate = AddBody(world, {0, 2, 0}, CRATE, "crate");
    const auto witness = crate.Owner().AddComponent<Witness>();
    ASSERT_TRUE(world.StepUntil([&] { return crate.IsSleeping(); }));
    // Many at once, as a level that opens around it.
    for (int i = 0; i < 40; ++i) AddBlock(world, {}, {4, 1.6f, 4});
    world.StepSeconds(2);
    // The blocks' tops are at 0.8, and the crate's centre must end half a metre above them. It
    // slept at 0.5, inside the new blocks, so it has to wake to get out.
    EXPECT_NEAR(PositionOf(crate).y, 1.3f, 0.05f);
    EXPECT_THAT(witness->story, HasSubstr("(block"));
}

TEST(PhysicsNotices, AContactBeginsAndEndsOnce) {
    World world;
    const auto witness = AddFloor(world)->AddComponent<Witness>();
    Rigidbody& crate = AddBody(world, {0, 2, 0}, CRATE, "crate");
    world.StepSeconds(4);
    EXPECT_EQ(witness->story, "(crate");
    // The fall of 1.5 m takes about 0.55 s, which leaves some 170 physics steps on the floor; the
    // contact is still begun only once.
    EXPECT_GT(witness->stays, 100);
    crate.AddForce(UP * 9.0f, ForceMode::VelocityChange);
    // Half a second after leaving at 9 m/s the crate is over 3 m up and still in the air, so there
    // is no second landing in the story.
    world.StepSeconds(0.5f);
    EXPECT_EQ(witness->story, "(crate)");
}

TEST(PhysicsNotices, AListenerMayChangeTheWorld) {
    World world;
    const auto volume = AddAt(world, {}, R"({"$type": "SphereCollider", "radius": 9, "isTrigger": true})");
    const auto witness = volume->AddComponent<Witness>();
    // Does what could upset a walk over the pending notices: adds a body, switches off and
    // destroys the one just heard of, and asks physics a question. Only "a" adds another, so the
    // chain ends with "c".
    witness->onEnter = [&](Collider& other) {
        if (other.Name() == "a") AddBody(world, {0, 4, 0}, FLOATING_BALL, "c");
        other.Owner().SetActive(false);
        Destroy(other.Owner());
        Physics::OverlapSphere({}, 9);
    };
    AddBody(world, {}, FLOATING_BALL, "a");
    AddBody(world, {0.5f, 0, 0}, FLOATING_BALL, "b");
    world.Step(10);
    // The newcomer is heard too, and objects destroyed this way leave no "-" behind.
    EXPECT_EQ(witness->story, "+a+b+c");
}

TEST(PhysicsLayers, TheProjectSetsGravityAndWhichLayersPassThroughEachOther) {
    World world({.files = {{"project.json", R"({"layers": {"Ghost": 9}, "gravity": [0, -20, 0],
                                               "collisionRules": [{"layer": "Default", "ignores": ["Ghost"]}]})"}}});
    AddFloor(world);
    Rigidbody &solid = AddBody(world, {0, 1, 0}, CRATE), &ghost = AddBody(world, {5, 1, 0}, CRATE);
    // The rule is written under Default alone but has to hold for the ghost as well, and for a
    // layer set after the body was made.
    ghost.Owner().SetLayer(9);
    world.StepSeconds(1);
    EXPECT_NEAR(PositionOf(solid).y, 0.5f, 0.03f);
    // Free fall for one second at 20 m/s² is 10 m down from y = 1, straight through the floor. The
    // tolerance takes up the error of stepping.
    EXPECT_NEAR(PositionOf(ghost).y, -9, 0.4f);
}

}  // namespace
}  // namespace Testing
