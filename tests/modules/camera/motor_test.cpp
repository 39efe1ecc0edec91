/*
 * Checks where the different motor types put the view, how the steered ones answer mouse, touch
 * and wheel, and how actions change a motor while it runs. The tests feed input or run an action
 * on a Rig, step until things settle and read either the view or the motor's own state. Motor "A"
 * is both the current and the main one after construction, and the actions aim at the main one.
 * Tests that need a bare place to follow use PlayerAt, and those that need a walking character use
 * WALKER.
 */
#include "modules/camera/motor_actions.h"
#include "platform/input/input.h"
#include "tests/modules/camera/rig.h"
#include "tests/modules/characters/stage.h"
#include "tests/support/fingers.h"

namespace Testing {
namespace {

using Adventure = CameraMotorTypeAdventure;

constexpr std::string_view NO_RECOVERY = R"("autoRepositionBehind": false,)";

// The movement is fed before the step so that the motor meets it in that very frame.
void MoveMouse(Rig& rig, Vector2 pixels) {
    InputFeed::MouseMove({}, pixels);
    rig.Step();
}

/// `action` is its class less "Action", and `settings` are fields, each followed by a comma.
Ref<Actions> OnMainMotor(Rig& rig, std::string_view action, std::string_view settings) {
    // The action goes to the main motor, which the Rig sets to "A" once. It would still go to "A"
    // after a change to another motor. The doubled braces are fmt's way of writing single ones.
    return RunActions(rig, fmt::format(R"({{"$type": "Action{}", {} "mainCameraMotor": true}})", action, settings));
}

TEST(CameraMotor, WithNothingToFollowItStaysWhereItIs) {
    for (const std::string type : {"Adventure", "FirstPerson", "Follow", "Target", "Railway"}) {
        const std::string settings = type == "Target"    ? R"("anchor": "Camera",)"
                                     : type == "Railway" ? R"("targetPoints": [[-5, 0, 0], [5, 0, 0]],)"
                                                         : "";
        Rig rig(Motor("A", type, settings, {1, 2, 3}, 90));
        rig.StepSeconds(2);
        // The Adventure view circles the motor itself at its zoom of 3 when it has no target, so
        // its x is 1 + 3 = 4. The other types stay at x = 1.
        EXPECT_THAT(rig.view.Position(), IsNear(Vector3(type == "Adventure" ? 4 : 1, 2, 3))) << type;
        EXPECT_THAT(rig.Find("A").GetTransform().Forward(), IsNear(RIGHT)) << type;
    }
}

TEST(CameraMotor, ARailwaySlidesAsFarAsItsTargetHasCome) {
    // The target's place along the line between the two points becomes a share from 0 to 1 of a
    // rail 5 long. At 4 of 10 the head is at 2, while -3 and 30 are held to the ends. The player's
    // other coordinates, 7 and 7, must not count. Two equal points leave no length to divide by,
    // and the head then stays at the start.
    const struct {
        std::string secondPoint;
        float target, head;
    } cases[] = {{"[10, 0, 0]", -3, 0}, {"[10, 0, 0]", 4, 2}, {"[10, 0, 0]", 30, 5}, {"[0, 0, 0]", 4, 0}};
    for (const auto& [secondPoint, target, head] : cases) {
        Rig rig(Joined(PlayerAt({target, 7, 7}),
                       Motor("A", "Railway", R"("targetPoints": [[0, 0, 0], )" + secondPoint + "],")));
        EXPECT_THAT(rig.Find("Motor Head").GetTransform().Position(), IsNear(Vector3(head, 0, 0))) << target;
    }
    World world;
    // A railway with a single point is refused when it is loaded: Add gives nothing back and
    // exactly one error is reported.
    EXPECT_FALSE(world.Add(Motor("A", "Railway", R"("targetPoints": [[0, 0, 0]],)")));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("exactly two")));
}

TEST(CameraMotor, ATweenStartsOverEachTimeItBecomesCurrent) {
    Rig rig(Joined(Motor("A", "Tween", R"("easing": "QuadIn",)", {1, 0, 0}), Motor("B", "Tween", R"("duration": 0,)")));
    // Three seconds carry "A" away from its start, so finding it at x = 1 after the return shows
    // that it began again. "B" has a duration of 0 and is at its end at once.
    rig.StepSeconds(3);
    rig.ChangeTo("B");
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(5, 0, 0)));
    rig.ChangeTo("A");
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(1, 0, 0)));
    rig.Step(60);
    // Read from the motor's child, since the view is placed by the controller.
    EXPECT_THAT(rig.Find("A").Child(0).GetTransform().Position(), IsNear(Vector3(2, 0, 0)));
}

TEST(CameraMotor, FollowAndTargetKeepTheirHeadingWhenGivenNoOther) {
    // Follow is given as a world offset what Target arrives at by itself: facing right, 3 behind
    // is -3 on x and 0.5 to the right is -0.5 on z. One expectation therefore serves both.
    for (const auto& [type, settings] :
         {std::pair{"Follow", R"("lookAt": "CurrentDirection", "anchorOffset": [-3, 0, -0.5],)"}, {"Target", ""}}) {
        Rig rig(Joined(PlayerAt({}), Motor("A", type, settings, {}, 90)));
        rig.StepSeconds(2);
        EXPECT_THAT(rig.view.Position(), IsNear(Vector3(-3, 0, -0.5f))) << type;
        EXPECT_THAT(rig.view.Forward(), IsNear(RIGHT)) << type;
    }
}

TEST(AdventureMotor, StartsBehindItsTargetAtItsZoom) {
    Rig rig(Joined(PlayerAt({}, {-10, 90, 0}), Motor("A", "Adventure", NO_RECOVERY)));
    const Adventure& motor = rig.Get<Adventure>("A");
    // The x is the yaw and the y is the pitch. The yaw is the side on which the view orbits,
    // opposite to where the target faces: 90 + 180 = 270. The pitch is taken over as it is.
    EXPECT_THAT(motor.TargetRotation(), IsNear(Vector2(270, -10)));
    EXPECT_NEAR(glm::distance(rig.view.Position(), motor.GetTransform().Position()), 3, 1e-3f);
    // A pitch of 10 degrees shortens the level part of the zoom to 3 * cos 10, about 2.95.
    EXPECT_LT(rig.view.Position().x, -2.9f);
}

TEST(AdventureMotor, TurnsWithinItsLimitsAndSwingsBackWhenLeftAlone) {
    Rig rig(Joined(PlayerAt({}), Motor("A", "Adventure")));
    const Adventure& motor = rig.Get<Adventure>("A");
    MoveMouse(rig, {20, 0});
    EXPECT_THAT(motor.TargetRotation(), IsNear(Vector2(200, 0)));
    // Each turn adds to the result of the one before, so the rows cannot be reordered. The second
    // makes the yaw 200 + 170 = 370, which wraps to 10, and the pitch 100, which stops at 60. The
    // third makes them -370 and -140, which become -10 and -60.
    for (const auto& [turn, expected] : {std::pair{"", Vector2(200, 10)},
                                         {R"("yaw": 170, "pitch": 90,)", {10, 60}},
                                         {R"("yaw": -380, "pitch": -200,)", {-10, -60}}}) {
        RunActions(rig, fmt::format(R"({{{} "$type": "ActionCameraRotate"}})", turn));
        rig.Step();
        EXPECT_THAT(motor.TargetRotation(), IsNear(expected));
    }
    // For the first 1.3 seconds the turn has to stay as it was left. The swing back behind the
    // target comes after that.
    rig.StepSeconds(1.3f);
    EXPECT_THAT(motor.TargetRotation(), IsNear(Vector2(-10, -60)));
    rig.StepSeconds(15);
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(0, 1, -3), 0.01f));
}

TEST(AdventureMotor, HeedsTheMouseOnlyWhenItShould) {
    // The swing back is switched off, so that the yaw changes through the mouse alone. A pixel is
    // a degree here.
    Rig rig(Joined(PlayerAt({}),
                   Motor("A", "Adventure", R"("orbitInput": "HoldRightMouse", "autoRepositionBehind": false,)")));
    const auto yawAfterMove = [&] {
        MoveMouse(rig, {5, 0});
        return rig.Get<Adventure>("A").TargetRotation().x;
    };
    EXPECT_NEAR(yawAfterMove(), 180, 0.01f);
    InputFeed::Key(KeyCode::Mouse1, true);
    EXPECT_NEAR(yawAfterMove(), 185, 0.01f);
    Cursor::SetLockMode(CursorLockMode::Locked);
    // The first movement after the cursor is locked is not counted, and the next one is.
    EXPECT_NEAR(yawAfterMove(), 185, 0.01f);
    EXPECT_NEAR(yawAfterMove(), 190, 0.01f);
    OnMainMotor(rig, "AdventureCamera", R"("allowOrbitInput": false,)");
    EXPECT_NEAR(yawAfterMove(), 190, 0.01f);
}

TEST(SteeredMotor, AFingerTurnsTheViewOnlyOnTheRightHalf) {
    World world;
    Finger(world).Press(Vector2(100, 300)).Drag({128, 0});
    // A finger on the left half gives no value at all, which a caller can tell from a drag of
    // zero.
    EXPECT_FALSE(SteeredMotorType::ReadTouch());
    Finger(world, 1).Press(Vector2(800, 300)).Drag({128, 144});
    // The axes have different scales: 128 pixels across make 1, while 144 upwards make 2.
    EXPECT_THAT(SteeredMotorType::ReadTouch().value(), IsNear(Vector2(1, 2)));
}

TEST(AdventureMotor, ZoomsWithTheWheelButStaysInFrontOfWalls) {
    Rig rig(Joined(PlayerAt({}), Motor("A", "Adventure")));
    // The player is at the origin and faces forward, so the distance behind it is simply the
    // negated z.
    const auto settledZoom = [&] {
        rig.StepSeconds(1);
        return -rig.view.Position().z;
    };
    InputFeed::Scroll(-4);
    // Four notches add 2 to the zoom of 3, half a unit each. A hundred notches then stop at the
    // limit of 10.
    EXPECT_NEAR(settledZoom(), 5, 0.01f) << "the target's own collider is no wall";
    InputFeed::Scroll(-100);
    EXPECT_NEAR(settledZoom(), 10, 0.01f);
    rig.Add(Block({0, 0, -2.5f}, {9, 9, 1}));
    // The near face of the wall is at z = -2, and the view stops 0.4 in front of it.
    EXPECT_NEAR(settledZoom(), 1.6f, 0.01f);
    OnMainMotor(rig, "AdventureCamera", R"("avoidWallClip": false,)");
    // The wall only shortens the view. The zoom chosen with the wheel is kept, so without the
    // avoidance the view goes back to 10.
    EXPECT_NEAR(settledZoom(), 10, 0.01f);
}

TEST(AdventureMotor, ItsActionGlidesOnlyTheOffsetsItIsAskedTo) {
    Rig rig(Joined(PlayerAt({}), Motor("A", "Adventure")));
    const Adventure& motor = rig.Get<Adventure>("A");
    // With no change asked for there is nothing to wait for, and the list is over at once.
    EXPECT_FALSE(OnMainMotor(rig, "AdventureCamera", "")->IsExecuting());

    const std::string_view shift = R"("changePivotOffset": true, "pivotOffset": [2, 0, 0],)";
    const Ref<Actions> list = OnMainMotor(rig, "AdventureCamera", shift);
    rig.Step(6);
    EXPECT_THAT(motor.pivotOffset, IsNear(Vector3(1, 0, 0)));
    Finish(rig, list, 10);
    EXPECT_EQ(motor.pivotOffset, Vector3(2, 0, 0));
    EXPECT_EQ(motor.targetOffset, Vector3(0, 1, 0));

    const Ref<Actions> orphaned = OnMainMotor(rig, "AdventureCamera", shift);
    // The motor disappears while its offset is still gliding, and the list must come to its end
    // all the same.
    Destroy(rig.Find("A"));
    Finish(rig, orphaned, 4);
}

// Unlike PlayerAt this has a real character, whose control and speed the first-person motor takes
// into account.
const std::string WALKER = Joined(Floor(), R"({"$template": "Characters/Body", "name": "Hero", "rotation": [0, 90, 0],
                                               "components": [{"$type": "PlayerCharacter"}]})");

TEST(FirstPersonMotor, TurnsOnlyWhileThePlayerIsControllable) {
    Rig rig(Joined(WALKER, Motor("A", "FirstPerson")));
    EXPECT_THAT(rig.view.Forward(), IsNear(RIGHT));
    CharacterLocomotion& player = rig.Get<Character>("Hero").characterLocomotion;
    // The locked pass comes first, because the view must still point right after it. In the second
    // pass 150 pixels raise the view by 30 degrees, and 450 turn it by 90 from right to backwards,
    // which gives (0, 0.5, -0.866).
    for (const bool controllable : {false, true}) {
        player.SetIsControllable(controllable);
        MoveMouse(rig, {450, 150});
        rig.StepSeconds(1);
        EXPECT_THAT(rig.view.Forward(), IsNear(controllable ? Vector3(0, 0.5f, -0.866f) : RIGHT));
    }
}

TEST(FirstPersonMotor, BobsOnlyAtARun) {
    Rig rig(Joined(WALKER, Motor("A", "FirstPerson")));
    Character& hero = rig.Get<Character>("Hero");
    rig.StepSeconds(0.5f);
    for (const auto& [speed, bob] : {std::pair{1.0f, 0.0f}, {3, 0.025f}, {4, 0.05f}}) {
        float highest = 0;
        for (int frame = 0; frame < 100; ++frame) {
            rig.Step();
            // The hero stands still. Its speed is written in after the step and the motor is then
            // asked directly, so it answers as though the hero were running.
            hero.characterState.forwardSpeed = FORWARD * speed;
            const Vector3 head = rig.Get<ICameraMotorType>("A").GetPosition(rig.controller, false);
            // The unbobbed head is 2 above the character's position. The highest of a hundred
            // frames is kept, because the bob comes and goes.
            highest = std::max(highest, head.y - hero.GetTransform().Position().y - 2);
        }
        EXPECT_NEAR(highest, bob, 1e-3f) << speed;
    }
}

TEST(FirstPersonMotor, UndoesWhatItDidToTheModelWhateverItHasBeenSetToSince) {
    Rig rig(Joined(WALKER, Motor("A", "FirstPerson"), Motor("B", "Fixed")));
    const CharacterAnimator& model = rig.Get<CharacterAnimator>("Hero");
    EXPECT_FALSE(model.animator->Owner().IsActiveSelf());
    // The motor has already hidden the model when the action gives it a new setting. Leaving for
    // "B" must show the model again, so the undoing follows what was done and not what is set now.
    // Only the next turn of "A" stiffens the body.
    OnMainMotor(rig, "FPSCamera", "");
    rig.ChangeTo("B");
    EXPECT_TRUE(model.animator->Owner().IsActiveSelf());
    rig.ChangeTo("A");
    EXPECT_TRUE(model.stiffBody);
    rig.ChangeTo("B");
    EXPECT_FALSE(model.stiffBody);
}

TEST(MotorActions, SetUpAMotorOfTheirOwnTypeAndNoOther) {
    const std::string lookUp = R"("lookAt": {"target": "Point", "targetPoint": [0, 30, 40]},)";
    // The second row runs an action for another type, and the motor must stay as it was.
    // Directions are written as differences: from (0, 2, 1) the point (0, 30, 40) lies along (0,
    // 28, 39).
    const struct {
        std::string type, action, settings;
        Vector3 position, direction;
    } cases[] = {
        {"Fixed", "FixedCamera", lookUp, {}, {0, 3, 4}},
        {"Fixed", "FollowCamera", lookUp, {}, FORWARD},
        {"Follow", "FollowCamera", R"("anchor": "Player",)" + lookUp, {0, 2, 1}, {0, 28, 39}},
        {"Railway",
         "RailwayCamera",
         R"("target": {"target": "Position", "targetPosition": [3, 0, 0]},)",
         {3, 0, 0},
         {-3, 0, 4}},
        {"Target",
         "TargetCamera",
         R"("target": "Position", "anchorDistance": 2, "horizontalOffset": 1,)",
         {-1, 0, 6},
         -FORWARD},
        {"FirstPerson", "FPSCamera", R"("positionOffset": [1, 1, 0],)", {1, 1, 4}, FORWARD},
    };
    for (const auto& [type, action, settings, position, direction] : cases) {
        Rig rig(Joined(PlayerAt({0, 0, 4}), Motor("A", type)));
        // The action's object is destroyed straight after it has run, so the motor must hold what
        // it needs by itself.
        Destroy(OnMainMotor(rig, action, settings)->Owner());
        rig.StepSeconds(2);
        EXPECT_THAT(rig.view.Position(), IsNear(position)) << action;
        EXPECT_THAT(rig.view.Forward(), IsNear(Normalized(direction))) << action;
    }
}

TEST(MotorActions, ShareTheirReferencesWithTheMotor) {
    Rig rig(Joined(PlayerAt({4, 0, 0}), Motor("A", "Fixed")));
    // The look-at is changed on the action after it has run, and the motor turns to the player.
    // Both hold the same object, so a later change to the action's references reaches the motor
    // too.
    OnMainMotor(rig, "FixedCamera", "")->GetComponent<ActionFixedCamera>()->lookAt->target =
        TargetDirection::Target::Player;
    rig.StepSeconds(1);
    EXPECT_THAT(rig.view.Forward(), IsNear(RIGHT));
}

}  // namespace
}  // namespace Testing
