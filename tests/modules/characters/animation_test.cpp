/*
 * Checks how a character's animation is blended and how attachments, hands, feet and head are
 * placed on its model. Most blend tests load clips that each hold one parameter at a known number,
 * so that after some frames that number tells which clips are playing and in what shares. The rest
 * step a stage and measure bones directly. Frames are 1/60 of a second, and since a stage keeps
 * running between checks, the frame counts within a test add up.
 */
#include "modules/characters/animation/character_attachments.h"
#include "modules/characters/ik/character_hand_ik.h"
#include "modules/characters/ik/character_head_track.h"
#include "platform/content/assets.h"
#include "tests/modules/characters/stage.h"

namespace Testing {
namespace {

using enum HumanBone;

/// A clip that holds the parameter "Mark" at `mark`, so that the blend can be read off.
WorldOptions::File Marked(std::string name, int mark, float length = 1) {
    return {name + ".json", fmt::format(R"({{"$type": "AnimationClip", "length": {},
        "numbers": [{{"parameter": "Mark", "keys": [[0, {}]]}}]}})",
                                        length, mark)};
}

// The marks are far enough apart for a mixture to be read: 25 is half of "B" over "C", and 15 is
// half of "B" over "A". The stance is entered through "A", holds "B" and is left through "C".
struct Blends : Stage {
    Blends()
        : Stage(Joined(Hero(), Floor()),
                {Marked("A", 10),
                 Marked("B", 20),
                 Marked("C", 30),
                 {"Hat.json", R"({"name": "Hat"})"},
                 {"Stance.json", R"({"$type": "CharacterState", "type": "Other", "enterClip": "A", "exitClip": "C",
                    "rtcOther": {"$type": "AnimatorController", "layers": [{"states": [{"clips": ["B"]}]}]}})"}}) {}

    static Ref<AnimationClip> Clip(std::string_view name) { return Assets::Load<AnimationClip>(name); }
    float Read(std::string_view parameter) const { return Model().GetFloat(ParameterId(parameter)); }
    // Steps before it reads, so two calls in a row look at two later moments of the same blend.
    float MarkAfter(int frames) {
        Step(frames);
        return Read("Mark");
    }
};

TEST(CharacterAnimation, ParametersFollowTheMovementAndSettleAtZero) {
    Blends stage;
    // Facing the camera's way keeps the hero from turning into its direction of movement, which
    // would make all of the movement forward.
    stage.locomotion.faceDirection = CharacterLocomotion::FACE_DIRECTION::CameraDirection;
    stage.locomotion.SetDirectionalDirection({0.3f, 0, 0.4f});
    stage.Step(60);
    EXPECT_NEAR(stage.Read("MoveSides"), 0.3f, 0.01f);
    EXPECT_NEAR(stage.Read("MoveForward"), 0.4f, 0.01f);
    // The length of (0.3, 0.4) is 0.5.
    EXPECT_NEAR(stage.Read("Movement"), 0.5f, 0.01f);
    stage.locomotion.runSpeed = 0;
    stage.Step(25);
    // Exactly zero is asked for, so the damping may not leave a small remainder behind.
    EXPECT_EQ(stage.Read("Movement"), 0);
}

TEST(CharacterAnimation, AJumpGoesThroughTheAirAndALandingAsHardAsTheFall) {
    Blends stage;
    stage.hero.Jump(5);
    std::vector<std::string_view> states;
    float force = 0;
    for (int frame = 0; frame < 120; ++frame) {
        stage.Step();
        const std::string_view state = stage.Model().BaseNode()->StateName(0);
        // Only changes of state are noted, so the list shows the path and not the time spent in
        // each state.
        if (states.empty() || states.back() != state) states.push_back(state);
        // The force belongs to the moment of landing, so the greatest reading is kept.
        force = std::max(force, stage.Read("LandForce"));
    }
    EXPECT_THAT(states, ElementsAre("Air", "Land", "Move"));
    EXPECT_NEAR(force, 0.5f, 0.03f);
}

TEST(CharacterAnimation, HigherLayersCoverLowerOnesWhateverOrderTheyCameIn) {
    Blends stage;
    // The last argument is the layer. The upper one is filled first, and the lower one that comes
    // later must not cover it.
    stage.Animation().SetState(Blends::Clip("C"), {}, 1, 0, 1, 2);
    stage.Animation().SetState(Blends::Clip("A"), {}, 1, 0, 1, 0);
    EXPECT_EQ(stage.MarkAfter(1), 30);
    stage.Animation().SetState(Blends::Clip("B"), {}, 1, 0.5f, 1, 2);
    // Fifteen frames are half of the 0.5 second fade from 30 to 20.
    EXPECT_NEAR(stage.MarkAfter(15), 25, 0.4f);
    stage.Step(20);
    // "Layer3" is the layer with the index 2. At half weight it mixes its 20 with the 10 beneath
    // it.
    stage.Do(R"({"$type": "ActionCharacterStateWeight", "character": "Invoker", "layer": "Layer3", "weight": 0.5})");
    EXPECT_NEAR(stage.MarkAfter(1), 15, 0.01f) << "the replaced state is gone, and the lowest shows through";
    stage.Animation().ResetState(0, 2);
    EXPECT_EQ(stage.MarkAfter(1), 10);
}

TEST(CharacterAnimation, AStateAssetIsEnteredAndLeftThroughItsGestures) {
    Blends stage;
    stage.Do(R"({"$type": "ActionCharacterState", "character": "Invoker", "stateAsset": "Stance"})");
    // The clips last a second. After 30 frames the entering gesture still covers the state, and
    // after 70 the state's own clip is left.
    EXPECT_EQ(stage.MarkAfter(30), 10);
    EXPECT_EQ(stage.MarkAfter(40), 20);
    EXPECT_EQ(stage.Animation().GetState(0), Assets::Load<CharacterState>("Stance"));
    stage.Do(R"({"$type": "ActionCharacterState", "character": "Invoker", "action": "Reset"})");
    // Leaving goes the same way: "C" covers everything at first, and when it is over no state
    // remains beneath it.
    EXPECT_EQ(stage.MarkAfter(30), 30);
    EXPECT_EQ(stage.MarkAfter(40), 0);
    EXPECT_FALSE(stage.Animation().GetState(0));

    stage.Do(R"({"$type": "ActionCharacterDefaultState", "character": "Invoker", "state": "Stance"})");
    // A default state is there on the first frame, without the entering gesture.
    EXPECT_EQ(stage.MarkAfter(1), 20);
}

TEST(CharacterAnimation, ACrossFadeHoldsTheOldGestureAndAPlayCutsIt) {
    for (const bool crossFade : {true, false}) {
        Blends stage;
        stage.Animation().PlayGesture(Blends::Clip("A"), 1, {}, 0, 0);
        // The second gesture starts 55 frames into a clip of 60, so 16 frames later the first
        // would be over if nothing held it.
        EXPECT_EQ(stage.MarkAfter(55), 10);
        crossFade ? stage.Animation().CrossFadeGesture(Blends::Clip("B"), 1, {}, 0.5f, 0)
                  : stage.Animation().PlayGesture(Blends::Clip("B"), 1, {}, 0.5f, 0);
        // Halfway through the fade, the cross-fade has 10 and 20 in equal parts, which is 15. The
        // plain play has cut "A" off, so "B" mixes with nothing and reads 10.
        EXPECT_NEAR(stage.MarkAfter(16), crossFade ? 15 : 10, 0.1f);
        // Lets the fade of "B" finish, so that the stop below begins from the full 20 and is half
        // done at 10.
        stage.Step(20);
        stage.Do(R"({"$type": "ActionCharacterStopGesture", "character": "Invoker"})");
        EXPECT_NEAR(stage.MarkAfter(7), 10, 0.1f);
        EXPECT_EQ(stage.MarkAfter(10), 0);
    }
}

TEST(CharacterAnimation, FadesOfNoLengthAreSoundDuringAPause) {
    Blends stage;
    // With time stopped and fades of length 0, both the elapsed time and the length are zero. A
    // share taken as their quotient would not be a number, yet each change has to be complete.
    Time::SetScale(0);
    stage.Animation().SetState(Blends::Clip("A"), {}, 1, 0, 1, 0);
    stage.Animation().CrossFadeGesture(Blends::Clip("B"), 1, {}, 0, 0);
    EXPECT_EQ(stage.MarkAfter(2), 20);
    stage.Animation().StopGesture(0);
    EXPECT_EQ(stage.MarkAfter(2), 10);
    stage.Animation().ResetState(0, 0);
    EXPECT_EQ(stage.MarkAfter(2), 0);
}

TEST(CharacterAnimation, AGestureActionWaitsForItsClipUnlessStopped) {
    Blends stage;
    const auto wave = R"({"$type": "ActionCharacterGesture", "character": "Invoker", "clip": "A", "speed": 2,
                          "waitTillComplete": true})";
    // A clip of one second at speed 2 takes half a second, about 30 frames.
    EXPECT_NEAR(Finish(stage, stage.Do(wave)), 31, 2);
    const Ref<Actions> list = stage.Do(wave);
    stage.Step(5);
    list->Stop();
    // Stopped after 5 frames, the list may not wait for the other 25 or so. The gesture itself has
    // to fade as well, which the last check sees.
    EXPECT_LE(Finish(stage, list), 2);
    EXPECT_EQ(stage.MarkAfter(8), 0);
}

TEST(CharacterAnimation, MissingPiecesAreReported) {
    // Each row supplies the piece whose lack the row before reported: first no character, then no
    // animator, then an animator without a controller. A single matcher in ElementsAre also means
    // that exactly one error may be raised.
    const struct {
        std::string_view components, error;
    } cases[] = {
        {R"({"$type": "CharacterAnimator"})", CharacterAnimator::EXC_NO_CHARACTER},
        {R"({"$type": "CharacterAnimator"}, {"$type": "Character"})", CharacterAnimator::EXC_NO_ANIMATOR},
        {R"({"$type": "CharacterAnimator", "animator": {}}, {"$type": "Character"})", CharacterAnimation::ERR_NORTC}};
    for (const auto& [components, error] : cases) {
        World world;
        world.AddWith<CharacterAnimator>(components);
        world.Step();
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST(CharacterAnimation, AStiffBodyStaysUprightUnlessTheLateStepIsTakenOver) {
    Stage stage;
    stage.Animation().SetStiffBody(true);
    stage.locomotion.SetDirectionalDirection(FORWARD);
    stage.Step(40);
    EXPECT_LT(Angle(stage.Bone(Chest).Up(), UP), 5);
    // Straightening the body is part of the late step. With an empty function in its place the
    // chest leans with the walk again, from under 5 degrees to over 12.
    stage.Animation().overrideLateStep = {&stage, [] {}};
    stage.Step();
    EXPECT_GT(Angle(stage.Bone(Chest).Up(), UP), 12);
}

TEST(CharacterAttachments, TemplatesAreCopiedLiveObjectsMovedAndBothSurviveANewModel) {
    Blends stage;
    // The sword is an object already in the world, while the hat is an asset to be copied.
    const Ref<SceneObject> sword = stage.Add(R"({"name": "Sword"})");
    const Ref<Animator> oldModel = stage.Model();
    stage.Do(R"({"$type": "ActionCharacterAttachment", "character": "Invoker", "bone": "Head",
                 "instance": {"sceneObject": "Hat"}, "position": [0, 0.4, 0]})");
    stage.Animation().GetCharacterAttachments()->Attach(Head, sword, {}, {});
    // The model is exchanged while the ragdoll is on. The character must not stay busy afterwards.
    stage.hero.SetRagdoll(true);
    stage.Step(10);
    stage.Do(R"({"$type": "ActionCharacterModel", "character": "Invoker",
                 "templateModel": {"sceneObject": "Characters/Humanoid"}})");
    stage.Step(30);

    EXPECT_FALSE(oldModel);
    EXPECT_FALSE(stage.locomotion.isBusy);
    // Found by way of the new model's head, which shows that the attachments were carried across
    // with their offsets.
    const Ref<SceneObject> hat = stage.Bone(Head).Owner().FindChild("Hat");
    EXPECT_THAT(hat->GetTransform().LocalPosition(), IsNear(UP * 0.4f));
    EXPECT_EQ(sword->Parent(), hat->Parent());

    CharacterAttachments& attachments = *stage.Animation().GetCharacterAttachments();
    std::vector<bool> destroyed;
    attachments.onDetach.Add(&stage, [&](const auto& event) { destroyed.push_back(event.isDestroy); });
    EXPECT_TRUE(attachments.Detach(sword));
    // The sword is no longer attached, so this answers false and raises no second event.
    EXPECT_FALSE(attachments.Detach(sword));
    // Only the hat is left on the head. It is destroyed, so there is nothing to hand back.
    EXPECT_THAT(attachments.Remove(Head), IsEmpty());
    stage.Step();
    EXPECT_THAT(destroyed, ElementsAre(false, true));
    // Looked at after a step, by which time the destruction has taken effect.
    EXPECT_FALSE(hat);
    EXPECT_FALSE(sword->Parent());
}

TEST(CharacterIK, FeetArePlantedOnLevelGroundAndAcrossASlope) {
    // The ground is tilted about the forward axis, so the feet stand at different heights and each
    // needs its own correction.
    for (const float slope : {0, 20, -25}) {
        Stage stage(Joined(Hero({}, R"("position": [0, 0.3, 0],)"), Block({}, {20, 0.01f, 20}, {0, 0, slope})));
        stage.Step(30);
        const Vector3 normal = AngleAxis(slope, FORWARD) * UP;
        for (const HumanBone foot : {LeftFoot, RightFoot}) {
            // Measures the height of the sole, 0.1 below the foot bone, along the ground's normal.
            // The slab is 0.01 thick and centred on the origin, so its surface is at 0.005.
            EXPECT_NEAR(glm::dot(stage.Bone(foot).PointToWorld(-UP * 0.1f), normal), 0.005f, 0.015f) << slope;
            EXPECT_LT(Angle(stage.Bone(foot).Up(), normal), 2);
        }
    }
}

TEST(CharacterIK, TheNearestHandReachesAndLetsGo) {
    for (const auto& [x, hand, other] : {std::tuple(-0.3f, LeftHand, RightHand), {0.3f, RightHand, LeftHand}}) {
        Stage stage;
        const Ref<SceneObject> handle = stage.Add(fmt::format(R"({{"position": [{}, 1.3, 0.35]}})", x));
        // The reach has a duration of 0 and must be complete after the one step that follows.
        stage.Animation().GetCharacterHandIK()->Reach(CharacterHandIK::Limb::NearestHand, handle->GetTransform(), 0);
        stage.Step();
        EXPECT_THAT(stage.Bone(hand).Position(), IsNear(handle->GetTransform().Position(), 0.01f));
        EXPECT_LT(stage.Bone(other).Position().y, 1);
        // Letting go with both hands has to work although only one of them is reaching.
        stage.Do(R"({"$type": "ActionCharacterHand", "character": "Invoker", "action": "LetGo", "hand": "BothHands"})");
        stage.Step(30);
        EXPECT_LT(stage.Bone(hand).Position().y, 1);
    }
}

TEST(CharacterIK, AHeadTrackerThatIsThereAlreadyIsTakenBeforeOneIsMade) {
    {
        Stage stage(
            Joined(Hero({}, R"("children": [{"name": "Tracker", "components": [{"$type": "CharacterHeadTrack"}]}],)"),
                   Floor()));
        // The tracker sits on a child of the hero. It must be found there, and no second one may
        // be made on the model.
        EXPECT_EQ(stage.hero.GetHeadTracker(), stage.Find("Tracker").GetComponent<CharacterHeadTrack>());
        EXPECT_FALSE(stage.Model().GetComponent<CharacterHeadTrack>());
    }
    Stage beastly(Joined(Hero({}, R"("$set": {"CharacterAnimator": {"useSmartHeadIK": false}},)"), Floor()));
    beastly.Model().humanoid = false;
    EXPECT_FALSE(beastly.hero.GetHeadTracker()) << "nothing is made for a model that is not a humanoid";
}

TEST(CharacterIK, OnlyListedCharactersLookAtAHotspotAndOnlyWhileNear) {
    for (const bool listed : {true, false}) {
        Stage stage(Joined(Hero(), Floor(),
                           fmt::format(R"({{"position": [2, 1.4, 2], "components": [{{"$type": "Hotspot",
            "headTrackData": {{"enabled": true, "characters": [{}]}}}}]}})",
                                       listed ? R"({"character": "@hero"})" : "")));
        // The hotspot is 45 degrees to the side, and the head is expected to turn about 36 of
        // them. With an empty list it stays straight.
        stage.Step(90);
        EXPECT_NEAR(SignedAngle(FORWARD, stage.Bone(Head).Forward(), UP), listed ? 36 : 0, 3);
        stage.locomotion.Teleport({-10, 0, 0});
        stage.Step(60);
        EXPECT_NEAR(SignedAngle(FORWARD, stage.Bone(Head).Forward(), UP), 0, 3);
    }
}

}  // namespace
}  // namespace Testing
