/*
 * Checks how a character walks, turns, jumps, dashes, follows and slides, and how its pose is
 * saved and restored. A test builds a stage from a hero with chosen settings and some ground,
 * gives the locomotion an order, steps a known time and compares the spot, which is the position
 * on x and z. With a top speed of 4 and 60 frames a second, distances translate directly into
 * speeds. Several tests run both with and without navigation, since the same order must end alike
 * either way.
 */
#include "core/saveload/save_load_manager.h"
#include "platform/physics/rigidbody.h"
#include "tests/modules/characters/stage.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

// Stands across the straight way to a target behind it, 4 units to either side of the middle.
const std::string WALL = Block({0, 1, 5}, {8, 2, 1});

TEST(Locomotion, TheDirectionsLengthSetsThePaceUpToTheTopSpeed) {
    // The steps cover one second, so the distance equals the speed. A length of 2 is held to 1, a
    // length of 0.4 gives 0.4 * 4 = 1.6, and without running the speed is halved to 2.
    const struct {
        float length;
        bool canRun;
        float speed;
        int motion;
    } cases[] = {{1, true, 4, 2}, {2, true, 4, 2}, {0.4f, true, 1.6f, 1}, {1, false, 2, 1}, {0, true, 0, 0}};
    for (const auto& [length, canRun, speed, motion] : cases) {
        Stage stage;
        stage.locomotion.canRun = canRun;
        stage.locomotion.SetDirectionalDirection(FORWARD * length);
        stage.Step(60);
        EXPECT_THAT(stage.Spot(), IsNear(Vector2(0, speed), 0.01f));
        EXPECT_EQ(stage.hero.GetCharacterMotion(), motion);
        EXPECT_TRUE(stage.hero.IsGrounded());
    }
}

TEST(Locomotion, WalkingAwayFromItsFacingStartsAtHalfSpeedWhileItTurns) {
    Stage stage;
    stage.locomotion.SetDirectionalDirection(-FORWARD);
    stage.Step(6);
    // Six frames are a tenth of a second: 0.2 units is a speed of 2, half of the usual 4, and 54
    // degrees is a turn of 540 a second.
    EXPECT_NEAR(stage.Spot().y, -0.2f, 0.01f);
    EXPECT_NEAR(Angle(stage.body.Forward(), FORWARD), 54, 0.5f);
}

TEST(Locomotion, TheOverrideFacesATargetWhileItWalksElsewhere) {
    Stage stage(Joined(Hero(R"("overrideFaceDirection": "None")"), Floor()));
    stage.locomotion.overrideFaceDirection = CharacterLocomotion::OVERRIDE_FACE_DIRECTION::Target;
    // The target is far to the left and equally far up. The body may turn only on the level and
    // ends facing left, while the aim rises by 45 degrees, a y of about 0.707.
    stage.locomotion.overrideFaceDirectionTarget.targetPosition = {-1000, 1000, 0};
    stage.locomotion.SetDirectionalDirection(FORWARD);
    stage.Step(30);
    // Half a second at the full 4 units a second, so walking sideways costs no speed.
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(0, 2), 0.01f));
    EXPECT_THAT(stage.body.Forward(), IsNear(-RIGHT, 0.01f));
    EXPECT_GT(Normalized(stage.locomotion.GetAimDirection()).y, 0.7f);
}

TEST(Locomotion, JumpsAreLimitedByTheChainAndThePauseBetweenThem) {
    Stage stage(Joined(Hero(R"("jumpTimes": 2, "jumpForce": 9)"), Floor()));
    std::vector<float> landings;
    stage.hero.onLand.Add(&stage, [&](float speed) { landings.push_back(speed); });

    std::vector<int> answers;
    // The calls come at 0, 0.2, 0.6 and 1.2 seconds. The second is too soon after the first, and
    // the fourth finds both jumps of the chain used up. The answer is the jump's number in the
    // chain, or -1 when it is refused.
    for (const float wait : {0.2f, 0.4f, 0.6f, 4.0f}) {
        answers.push_back(stage.locomotion.Jump());
        stage.StepSeconds(wait);
    }
    EXPECT_THAT(answers, ElementsAre(1, -1, 2, -1));
    // There is one landing for the whole chain. It is faster than the 9 of a jump, because the
    // second one began in the air.
    EXPECT_THAT(landings, ElementsAre(testing::Lt(-9)));
    // Landing starts the chain again at 1.
    EXPECT_EQ(stage.locomotion.Jump(), 1);
}

TEST(Locomotion, JustOffALedgeItMayStillJumpAndAShortDropIsNoLanding) {
    Stage stage(Joined(Hero(R"("jumpTimes": 0)", R"("position": [0, 2, 0],)"), Floor(), Block({0, 1, 0}, {2, 2, 2})));
    int landings = 0;
    stage.hero.onLand.Add(&stage, [&](float) { ++landings; });
    stage.locomotion.SetDirectionalDirection(FORWARD);
    ASSERT_TRUE(stage.StepUntil([&] { return !stage.hero.IsGrounded(); }));
    // Even a chain of no jumps allows this one just past the edge. Its negative force sends the
    // hero down, so the drop of 2 is too short to count as a landing.
    EXPECT_EQ(stage.locomotion.Jump(-10), 1);
    stage.Step(60);
    EXPECT_NEAR(stage.body.Position().y, 0, 0.05f);
    EXPECT_EQ(landings, 0);
}

TEST(Locomotion, ADashSpendsItsImpulseAsDistanceEvenWhenBegunDuringAPause) {
    // Without drag a dash covers no distance at all, and a pause at its start may not turn that
    // into an endless one.
    const struct {
        bool paused;
        float drag, distance;
    } cases[] = {{false, 10, 4.25f}, {true, 10, 4.6f}, {false, 0, 0}, {true, 0, 0}};
    for (const auto& [paused, drag, distance] : cases) {
        Stage stage;
        Time::SetScale(paused ? 0 : 1);
        // Lets the new time scale take effect, so that the dash really begins while time stands
        // still.
        stage.Step();
        EXPECT_TRUE(stage.hero.Dash(RIGHT, 5, 0, drag));
        stage.Step(3);
        Time::SetScale(1);
        stage.Step(60);
        EXPECT_THAT(stage.Spot(), IsNear(Vector2(distance, 0), 0.1f)) << paused << " " << drag;
        EXPECT_THAT(stage.body.Forward(), IsNear(FORWARD));
    }
    Stage stage(Joined(Hero(R"("isBusy": true)"), Floor()));
    EXPECT_FALSE(stage.hero.Dash(RIGHT, 5, 0, 10));
}

TEST(Locomotion, ADashEndsEvenForACharacterThatCannotWalk) {
    Stage stage(Joined(Hero(R"("runSpeed": 0)"), Floor()));
    stage.hero.Dash(RIGHT, 5, 0, 10);
    stage.StepSeconds(2);
    EXPECT_FALSE(stage.locomotion.IsDashing());
}

TEST(Locomotion, RootMovementFollowsItsCurvesInTheCharactersSpace) {
    Stage stage(Joined(Hero({}, R"("rotation": [0, 90, 0],)"), Floor()));
    stage.hero.RootMovement(3, 1, 1, Curve::Linear(0, 0, 1, 1), Curve::Linear(0, 0, 1, 0.5f), {});
    stage.Step(90);
    // Turned by 90 degrees, the hero has its forward along x and its right along -z. The curves
    // end at 1 and 0.5, so an impulse of 3 gives 3 and -1.5.
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(3, -1.5f), 0.06f));
}

TEST(Locomotion, ItSlidesDownWhatIsTooSteepUnlessItIgnoresContacts) {
    // On a slope of 55 degrees the hero must slide more than a unit. With a push force of 0
    // contacts are ignored and it stays.
    for (const float pushForce : {1, 0}) {
        Stage stage(Joined(Hero(fmt::format(R"("pushForce": {})", pushForce), R"("position": [0, 1.2, 0],)"),
                           Block({}, {60, 1, 60}, {55, 0, 0})));
        stage.Step(60);
        EXPECT_EQ(stage.Spot().y > 1, pushForce > 0) << stage.Spot().y;
    }
}

TEST(Locomotion, ItPushesBodiesAndAPauseInTheMiddleOfThatIsHarmless) {
    Stage stage(Joined(Hero(), Floor(), R"({"name": "Crate", "position": [0, 0.5, 1.5], "components": [
        {"$type": "BoxCollider"}, {"$type": "Rigidbody", "mass": 2}]})"));
    stage.locomotion.SetDirectionalDirection(FORWARD);
    stage.Step(12);
    // The scale counts from the next frame, but the physics step is 0 at once.
    Time::SetScale(0);
    // Drives the hero into the crate by hand while the step is zero, when a push worked out by
    // dividing by the step would not be finite. The crate must still move on normally afterwards.
    stage.locomotion.characterController->Move(FORWARD);
    stage.Step(5);
    Time::SetScale(1);
    stage.Step(90);
    EXPECT_GT(stage.Find("Crate").GetTransform().Position().z, 2.5f);
}

TEST(Locomotion, AWalkEndsOnItsPointFacingAsAskedAndCallsBackOnce) {
    // At speed 20 a frame covers a third of a unit, and 9.1 is no multiple of that, so a walker
    // that did not shorten its last step would miss the point. The navigating hero has to go round
    // the wall instead.
    for (const std::string_view settings : {std::string_view(R"("runSpeed": 20)"), NAVIGATES}) {
        Stage stage(Joined(Hero(settings), Floor(), settings == NAVIGATES ? WALL : Floor()));
        int arrivals = 0;
        stage.locomotion.SetTarget({0, 0, 9.1f}, {true, -RIGHT}, 0, {&stage, [&] { ++arrivals; }});
        stage.StepSeconds(6);
        EXPECT_THAT(stage.Spot(), IsNear(Vector2(0, 9.1f), 0.06f)) << settings;
        EXPECT_THAT(stage.body.Forward(), IsNear(-RIGHT));
        // The six seconds go far beyond the arrival, so a callback repeated while standing on the
        // point would be counted.
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(stage.hero.GetCharacterMotion(), 0);
    }
}

TEST(Locomotion, AnArrivalMayGiveTheNextOrder) {
    Stage stage;
    const Listener<> walkOn{&stage, [&] { stage.locomotion.SetDirectionalDirection(RIGHT); }};
    // Each callback gives a new order while the old one is just ending, and that ending must not
    // wipe the new order out. The two targets take about half a second, which leaves enough time
    // to walk right by more than 3.
    stage.locomotion.SetTarget({0, 0, 1}, {}, 0, {&stage, [&] {
                                                      stage.locomotion.SetTarget({0, 0, 2}, {}, 0, walkOn);
                                                  }});
    stage.StepSeconds(2);
    EXPECT_NEAR(stage.Spot().y, 2, 0.06f);
    EXPECT_GT(stage.Spot().x, 3);
}

TEST(Locomotion, AFollowerSetsOffBeyondTheOuterRadiusAndStopsAtTheInner) {
    for (const std::string_view settings : {std::string_view(), NAVIGATES}) {
        Stage stage(Joined(Hero(settings), Floor()));
        Transform& leader = stage.Add(R"({"position": [0, 0, 3.9]})")->GetTransform();
        // The hero stops within 2 of the leader and sets off beyond 4. At 3.9 it must stay. At 4.1
        // it goes and comes to rest near 4.1 - 2 = 2.1.
        stage.locomotion.FollowTarget(leader, 2, 4);
        stage.Step(30);
        EXPECT_NEAR(stage.Spot().y, 0, 0.01f);
        leader.SetPosition({0, 0, 4.1f});
        stage.Step(120);
        EXPECT_NEAR(stage.Spot().y, 2.25f, 0.2f) << settings;
        EXPECT_EQ(stage.hero.GetCharacterMotion(), 0);
    }
}

TEST(Locomotion, ATeleportWithARotationWalksOnUntilControlIsTaken) {
    Stage stage;
    int changes = 0;
    stage.hero.onIsControllable.Add(&stage, [&](bool) { ++changes; });
    stage.locomotion.Teleport({5, 0, 5}, LookRotation(RIGHT));
    stage.Step(30);
    // Taking control away ends the walk: the 30 frames before it cover 2 units, and the 30 after
    // it none. The second call changes nothing and must not be announced.
    stage.locomotion.SetIsControllable(false);
    stage.locomotion.SetIsControllable(false);
    stage.Step(30);
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(7, 5), 0.01f));
    EXPECT_EQ(changes, 1);
}

TEST(Locomotion, WithoutGravityItRidesOnItsParentEvenInsideTheHull) {
    // Runs with a controller given in the scene and without one, because neither may be pushed out
    // by the box around the gunner.
    for (const char* controller : {R"({"$type": "CharacterController"},)", ""}) {
        World world;
        Transform& rig = world
                             .Add(fmt::format(R"({{"components": [{{"$type": "BoxCollider", "size": [4, 4, 4]}}],
            "children": [{{"name": "Gunner", "position": [1, 0, 0], "rotation": [0, 30, 0], "components": [
                {} {{"$type": "Character", "characterLocomotion": {{"useGravity": false}}}}]}}]}})",
                                              controller))
                             ->GetTransform();
        const Transform& gunner = world.Find("Gunner").GetTransform();
        const Quaternion seated = gunner.LocalRotation();
        for (float frame = 0; frame < 200; ++frame) {
            rig.SetPose({frame, 40, frame / 3}, FromEuler({10, frame * 2, -15}));
            world.Step();
        }
        // Compared exactly, since over 200 frames of moving and turning even a tiny error in each
        // would add up to a drift.
        EXPECT_EQ(gunner.LocalPosition(), RIGHT);
        EXPECT_EQ(gunner.LocalRotation(), seated);
        EXPECT_EQ(world.Get<Character>("Gunner").GetCharacterMotion(), 0);
    }
}

TEST(Character, AProfileRestoresItsPoseAndOneWithoutItResetsIt) {
    Stage stage(R"({"position": [1, 0, 0], "components": [{"$type": "Character", "gid": "abc", "save": true}]})");
    EXPECT_EQ(stage.hero.GetUniqueName(), "character:abc");
    stage.body.SetPose({3, 0, 4}, LookRotation(RIGHT));
    ASSERT_TRUE(SaveLoadManager::Instance()->Save(1));
    // Goes back to where the object was placed, at x = 1, away from the pose that was just saved.
    stage.hero.ResetData();
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(1, 0)));
    stage.hero.OnLoad(5);
    // The data has a position and no rotation, and the position must be taken all the same.
    stage.hero.OnLoad(stage.hero.GetSaveDataType().FromJson(R"({"position": {"x": 3, "y": 0, "z": 4}})"));
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(3, 4)));
}

TEST(Character, AWalkingFrameAllocatesNothing) {
    for (const std::string_view settings : {std::string_view(), NAVIGATES}) {
        Stage stage(Joined(Hero(settings), Floor()));
        stage.locomotion.SetTarget({20, 0, 20});
        // The first 90 frames let buffers grow to their size before anything is counted. The
        // target is some 28 units away, about 7 seconds, so the hero is still walking throughout
        // the counted frames.
        stage.Step(90);
        EXPECT_EQ(CountAllocations([&] { stage.Step(90); }), 0) << settings;
    }
}

}  // namespace
}  // namespace Testing
