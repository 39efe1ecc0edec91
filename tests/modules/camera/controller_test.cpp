/*
 * Drives the camera controller through small worlds and checks where the view ends up when motors
 * change, when the lens is blended and when shake is added. A test describes its motors as JSON
 * and hands them to a Rig, whose constructor has already run one frame on motor "A". It then
 * changes motor or runs actions, steps frames at 60 a second and reads the view, which is the
 * controller's own transform and so holds motor, blend, smoothing and shake together. The last
 * tests run whole action lists and a scene, so that motors, actions and waiting are checked in one
 * go.
 */
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "tests/modules/camera/rig.h"
#include "tests/modules/documented.h"

namespace Testing {
namespace {

// The posts stand 8 units and 80 degrees apart, so the progress of a blend can be read off either
// number: a quarter of the way is x = 2 and a yaw of 20.
const std::string TWO_POSTS = Joined(Motor("A", "Fixed", "", {0, 2, 0}), Motor("B", "Fixed", "", {8, 2, 0}, 80));
/// Unsmoothed, so that whatever the camera is away from the origin is this frame's shake.
const std::string RIGID = Motor("A", "FirstPerson");

float Yaw(const Rig& rig) { return SignedAngle(FORWARD, rig.view.Forward(), UP); }

// Gives the largest offset on a single axis, so it means shake only while the motor rests at the
// origin. It moves the world on as it measures: 0.3 seconds are 18 frames, and whatever is read
// afterwards belongs to the last of them.
float FarthestShake(Rig& rig, float seconds) {
    float farthest = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        rig.Step();
        const Vector3 offset = glm::abs(rig.view.Position());
        farthest = std::max({farthest, offset.x, offset.y, offset.z});
    }
    return farthest;
}

TEST(CameraController, CutsOrBlendsToAnotherMotorAndThenSmoothsAfterIt) {
    Rig rig(TWO_POSTS);
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(0, 2, 0)));

    rig.ChangeTo("B", 1);
    rig.Step(15);
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(2, 2, 0)));
    EXPECT_NEAR(Yaw(rig), 20, 0.01f);
    // Asked for without a time, a real change would cut to x = 8. The blend has to carry on
    // instead, and 30 of its 60 frames give x = 4.
    rig.ChangeTo("B");
    rig.Step(15);
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(4, 2, 0))) << "a change to the current motor is none";

    // No frame is stepped between the change and the checks, because a change without a time must
    // place the view at once.
    rig.ChangeTo("A");
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(0, 2, 0)));
    EXPECT_NEAR(Yaw(rig), 0, 0.01f);

    // Setting the field goes round ChangeCameraMotor, so there is neither a cut nor a blend and
    // the ordinary smoothing has to close the gap. Five frames bring it about half way.
    rig.controller.currentCameraMotor = rig.Get<CameraMotor>("B");
    rig.Step(5);
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(4, 2, 0), 1));
    EXPECT_NEAR(Yaw(rig), 40, 10);
    RunActions(rig, R"({"$type": "ActionCameraDamping", "dampingTranslation": 0, "dampingRotation": 0})");
    rig.Step(2);
    EXPECT_THAT(rig.view.Position(), IsNear(Vector3(8, 2, 0)));
    EXPECT_NEAR(Yaw(rig), 80, 0.01f);
}

TEST(CameraController, TurnsRightRoundAlongTheHorizon) {
    for (const float yaw : {0.0f, 90.0f}) {
        Rig rig(Joined(Motor("A", "Fixed", "", {}, yaw), Motor("B", "Fixed", "", {}, yaw + 180)));
        rig.ChangeTo("B", 1);
        // Halfway through the half turn is where a blend that went over the top or underneath
        // would be farthest from level.
        rig.Step(30);
        EXPECT_NEAR(rig.view.Forward().y, 0, 1e-3f);
    }
}

TEST(CameraController, BlendsTheLensUnlessTheProjectionChanges) {
    Rig rig(
        Joined(Motor("A", "Fixed", R"("fieldOfView": 10,)"),
               Motor("B", "Fixed", R"("setCameraProperties": true, "fieldOfView": 30,)"),
               Motor("C", "Fixed", R"("setCameraProperties": true, "projection": "Orthographic", "cameraSize": 9,)")));
    const Camera& lens = rig.Get<Camera>("Camera");
    // Motor "A" has a field of view of 10 but does not set the camera properties, so the lens
    // keeps its 60.
    EXPECT_EQ(lens.fieldOfView, 60);
    rig.ChangeTo("B", 1);
    rig.Step();
    // One frame is a sixtieth of the blend from 60 to 30, which takes off 0.5.
    EXPECT_NEAR(lens.fieldOfView, 59.5f, 0.01f);
    rig.StepSeconds(1.1f);
    EXPECT_EQ(lens.fieldOfView, 30);

    rig.ChangeTo("C", 1);
    // The change asks for a second, yet the first frame must already have the whole new projection
    // and its size.
    rig.Step();
    EXPECT_TRUE(lens.orthographic);
    EXPECT_EQ(lens.orthographicSize, 9);

    RunActions(rig, R"({"$type": "ActionCameraCullingMask", "cullingMask": ["UI"]})");
    EXPECT_EQ(lens.cullingMask, LayerMask::FromNames({"UI"}));
}

TEST(CameraShake, ABurstIsFeltWithinItsRadiusAndFades) {
    // The settings stand in front of "$type" in the JSON, so each ends with a comma. The invoker
    // is 5 units from the camera: a radius of 40 reaches it and one of 4 does not. The row with a
    // radius of 4 but without "setOrigin" still shakes, since the radius counts only when that is
    // set.
    const struct {
        std::string settings;
        bool moves, turns;
    } cases[] = {
        {"", true, true},
        {R"("shakeRotation": false,)", true, false},
        {R"("shakePosition": false,)", false, true},
        {R"("origin": "Invoker", "radius": 4,)", true, true},
        {R"("setOrigin": true, "origin": "Invoker", "radius": 40,)", true, true},
        {R"("setOrigin": true, "origin": "Invoker", "radius": 4,)", false, false},
        {R"("setOrigin": true, "radius": 0,)", false, false},
        {R"("duration": 0,)", false, false},
    };
    for (const auto& [settings, moves, turns] : cases) {
        Rig rig(RIGID);
        RunActions(rig, "{" + settings + R"("$type": "ActionCameraShakeBurst"})", R"({"position": [5, 0, 0]})");
        const float farthest = FarthestShake(rig, 0.3f);
        EXPECT_EQ(farthest > 0.01f, moves) << settings;
        EXPECT_LE(farthest, 0.25f) << settings;
        // The rotation is sampled on the last of the 18 frames, while the position above is the
        // greatest of them all.
        EXPECT_EQ(Angle(rig.view.Rotation(), Quaternion()) > 0.01f, turns) << settings;
        rig.StepSeconds(0.75f);
        // After 1.05 seconds the offset has to be exactly zero, so a shake that only dwindles
        // would fail.
        EXPECT_EQ(FarthestShake(rig, 0.2f), 0) << settings;
    }
}

TEST(CameraShake, ASustainedOneIsReplacedAndFadesWhenStopped) {
    Rig rig(RIGID);
    // Both actions are in one list, and the second has to take the place of the first. The 0.02 to
    // 0.1 expected below would not hold if the magnitude of 50 were still at work.
    RunActions(rig, R"({"$type": "ActionCameraShakeSustain", "magnitude": 50}, {"$type": "ActionCameraShakeSustain"})");
    rig.StepSeconds(5);
    EXPECT_NEAR(FarthestShake(rig, 1), 0.06f, 0.04f);

    RunActions(rig, R"({"$type": "ActionCameraShakeSustain", "type": "StopShake"})");
    EXPECT_NEAR(FarthestShake(rig, 1), 0.06f, 0.04f);
    rig.StepSeconds(1.5f);
    // The shake is still faintly there 2.5 seconds after the stop, between 0.0001 and 0.0079, and
    // is gone altogether 0.6 seconds later.
    EXPECT_NEAR(FarthestShake(rig, 0.6f), 0.004f, 0.0039f);
    EXPECT_EQ(FarthestShake(rig, 0.2f), 0);
}

TEST(CameraShake, BuildsUpUnderASmoothedMotorButNotInAPause) {
    Rig rig(Motor("A", "Fixed"));
    RunActions(rig, R"({"$type": "ActionCameraShakeSustain", "roughness": 1})");
    EXPECT_GT(FarthestShake(rig, 2), 0.1f) << "more than any one sample";

    Time::SetScale(0);
    // A new time scale counts from the next frame, so one frame is let through before the resting
    // position is taken. After that a hundred paused frames may not move the view by a single bit.
    rig.Step();
    const Vector3 paused = rig.view.Position();
    rig.Step(100);
    EXPECT_EQ(rig.view.Position(), paused);
}

TEST(CameraRig, AnAuthoredListToursAllSevenMotors) {
    // The player is at (10, 0, 0) and the motors are at the origin. The railway's player is
    // halfway between points 0 and 20, so its head is halfway along a rail of 5, at 2.5. The
    // Target motor stands 3 units behind the player as seen from the target at x = 20, which gives
    // x = 7, and half a unit to the side.
    const struct {
        std::string type, settings;
        Vector3 position, direction;
    } stops[] = {
        {"Adventure", "", {10, 1, -3}, FORWARD},
        {"FirstPerson", "", {10, 2, 0}, FORWARD},
        {"Fixed", R"("lookAt": "Player",)", {}, RIGHT},
        {"Follow", "", {10, 2, -3}, {0, -2, 3}},
        {"Target", R"("target": {"target": "Position", "targetPosition": [20, 0, 0]},)", {7, 0, -0.5f}, RIGHT},
        {"Tween", R"("duration": 1,)", {5, 0, 0}, FORWARD},
        {"Railway", R"("targetPoints": [[0, 0, 0], [20, 0, 0]],)", {2.5f, 0, 0}, RIGHT},
    };
    // The tour waits out each one-second transition before it starts a burst of 0.3 seconds.
    // "shaken" is said 0.1 seconds into the burst and "settled" well after it. A motor's type is
    // also its id, which is how "@" finds it.
    std::string objects = PlayerAt({10, 0, 0}), tour = Wait(0);
    for (const auto& stop : stops) {
        objects = Joined(objects, Motor(stop.type, stop.type, stop.settings));
        tour = Joined(tour,
                      R"({"$type": "ActionCameraChange", "transitionTime": 1, "cameraMotor": "@)" + stop.type + "\"}",
                      Wait(1.1f), R"({"$type": "ActionCameraShakeBurst", "duration": 0.3, "shakeRotation": false})",
                      Wait(0.1f), Say("shaken"), Wait(1.5f), Say("settled"), Wait(0));
    }
    // The start is 50 units above the stops, so even the first change has a long way to go.
    Rig rig(Motor("A", "Fixed", "", {0, 50, 0}));
    RunActions(rig, tour, objects);
    for (const auto& [type, settings, position, direction] : stops) {
        ASSERT_TRUE(rig.StepUntil([&] { return Said(rig) == "shaken"; }));
        EXPECT_GT(glm::distance(rig.view.Position(), position), 0.01f) << type;
        ASSERT_TRUE(rig.StepUntil([&] { return Said(rig) == "settled"; }));
        EXPECT_THAT(rig.view.Position(), IsNear(position)) << type;
        EXPECT_THAT(rig.view.Forward(), IsNear(Normalized(direction))) << type;
    }
}

TEST(CameraRig, TheGuidesExampleEndsOnTheMainMotor) {
    World world({.files = {Documented("camera.md", "Scenes/Tour.json")}, .scene = "Tour"});
    world.StepSeconds(4);
    EXPECT_THAT(world.Find("Camera").GetTransform().Position(), IsNear(Vector3(0, 3, -6)));
    EXPECT_EQ(world.Get<Camera>("Camera").fieldOfView, 45);
}

TEST(CameraRig, ChangesToTheMotorInAVariable) {
    Rig rig(TWO_POSTS);
    const Ref<SceneObject> holder =
        rig.Add(R"({"components": [)" + Locals({R"({"name": "next", "type": "SceneObject"})"}) + "]}");
    // The order matters. "B" moves the view, and "Camera" then names an object that has no motor,
    // which must leave the view on "B".
    for (const std::string_view name : {"B", "Camera"}) {
        VariablesManager::SetLocal(holder, "next", Ref(rig.Find(name)));
        RunActions(rig, R"({"$type": "ActionCameraChangeVariable",
            "variable": {"variableType": "LocalVariable", "local": {"name": "next", "targetType": "Invoker"}}})",
                   holder);
        EXPECT_THAT(rig.view.Position(), IsNear(Vector3(8, 2, 0))) << name;
    }
}

}  // namespace
}  // namespace Testing
