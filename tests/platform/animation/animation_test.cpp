/*
 * Checks animation from clip to pose: tracks, state machines, layers, inverse kinematics and timed
 * sequences. The fixture writes clips as JSON into the world's content and builds a small
 * humanoid, then a test gives its Animator a controller or a hand-made graph and steps the world.
 * Results are read from the transforms and from Puppeteer, which records what clips and events do
 * to it. Steps are sixtieths of a second, so 15 of them are 0.25 seconds.
 */
#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/content/assets.h"
#include "platform/object/methods.h"
#include "platform/scene/game_time.h"
#include "tests/support/allocations.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

// Stands in for a game component on the model. Clips can drive its glow, their events can call its
// Footstep, and a test can set onIk to move the goals during the IK pass.
class Puppeteer : public Component, public IkPassListener {
public:
    float glow = 0;
    std::vector<float> stepWeights;
    std::function<void(IkTargets&)> onIk;

    void IkPass(int) override {
        if (onIk) onIk(GetComponent<Animator>()->Ik());
    }
    void Describe(Fields& fields) override { fields("glow", glow); }
    static void DescribeMethods(Methods& methods) {
        // The argument is the weight of the clip that raised the event, so the list shows both how
        // often events came and how strongly each clip was playing.
        methods("Footstep", [](Puppeteer& puppeteer, float weight) { puppeteer.stepWeights.push_back(weight); });
    }
};

struct Animation : testing::Test {
    Animation() {
        // Must come before a model is added, because the model's JSON names this type.
        world.Register<Puppeteer>();
        // The three clips differ only in where they hold the Prop, at x = -1, 0 or 1. The Prop's
        // position thus shows directly how they are being mixed.
        for (const auto& [name, x] : {std::pair("Left", -1), {"Still", 0}, {"Right", 1}}) {
            world.content.Write(fmt::format("{}.json", name), fmt::format(R"({{"$type": "AnimationClip", "length": 1,
                "loop": true, "tracks": [{{"path": "Prop", "position": [[0, {}, 0, 0]]}}],
                "events": [{{"time": 0.5, "method": "Footstep"}}]}})",
                                                                          x));
        }
    }

    // The controller is pasted in as raw JSON, and null leaves the graph to the test. The leg is
    // two halves of 0.5 below hips at height 1, so the foot rests at the origin, and the head is
    // at height 1.7.
    Animator& MakeModel(std::string controller = "null") {
        model = world.Add(R"({"components": [{"$type": "Puppeteer"},
            {"$type": "Animator", "humanoid": true, "controller": )" +
                          controller + R"(}], "children": [{"name": "Prop"},
            {"name": "Hips", "position": [0, 1, 0], "children": [
                {"name": "Head", "position": [0, 0.7, 0]},
                {"name": "LeftUpperLeg", "children": [{"name": "LeftLowerLeg", "position": [0, -0.5, 0],
                    "children": [{"name": "LeftFoot", "position": [0, -0.5, 0]}]}]}]}]})");
        return *model->GetComponent<Animator>();
    }

    std::shared_ptr<ClipNode> Clip(std::string fields) {
        // A fresh name for every call keeps Load from finding an earlier clip under the same path.
        const std::string name = fmt::format("Clip{}", ++clipCount);
        world.content.Write(name + ".json", R"({"$type": "AnimationClip", )" + fields + "}");
        return std::make_shared<ClipNode>(Assets::Load<AnimationClip>(name));
    }

    Transform& Part(std::string_view name) { return world.Find(name).GetTransform(); }
    float PropX() { return Part("Prop").LocalPosition().x; }
    Puppeteer& Hands() { return *model->GetComponent<Puppeteer>(); }

    World world;
    Ref<SceneObject> model;
    int clipCount = 0;
};

// Side blends clips placed at -1, 0 and 2. The transition to Away names no source state and waits
// for Go, while the way back needs no trigger, only the end of the clip.
constexpr const char* MACHINE = R"({"$type": "AnimatorController", "$id": "machine",
    "parameters": ["Side", {"name": "Go", "type": "Trigger"}],
    "layers": [{"states": [{"name": "Blend", "x": "Side", "clips": [{"clip": "Left", "at": [-1, 0]}, "Still",
                                                                    {"clip": "Right", "at": [2, 0]}]},
                           {"name": "Away", "clips": ["Right"]}],
                "transitions": [{"to": "Away", "when": ["Go"], "duration": 0.5},
                                {"from": "Away", "to": "Blend", "exitTime": 1, "duration": 0}]}]})";

}  // namespace

TEST_F(Animation, AClipDrivesTransformsParametersAndFieldsAndHoldsItsEnd) {
    Animator& animator = MakeModel();
    animator.SetGraph(Clip(R"("smooth": false, "tracks": [{"path": "Prop", "rotation": [[0, 0, 0, 0], [1, 0, 360, 0]]},
        {"bone": "Hips", "position": [[0, 0, 0, 0], [1, 0, 4, 0]]}, {"bone": "Neck", "rotation": [[0, 1, 1, 1]]}],
        "numbers": [{"parameter": "Grip", "keys": [[0, 0], [1, 8]]},
                    {"component": "Puppeteer", "field": "glow", "keys": [[0, 4], [1, 0]]}])"));
    world.Step(15);
    // A track for a missing bone is reported once, and the rest of the clip still plays.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\"Neck\", which the model lacks")));
    // A quarter of the way to 360 degrees is 90. The keys must be interpolated as angles, since as
    // rotations 0 and 360 are the same and nothing would turn.
    EXPECT_THAT(Part("Prop").Forward(), IsNear(RIGHT));
    // The track counts from the bone's rest position: 1 + 4 * 0.25 = 2, and 1 + 4 = 5 once the end
    // is held.
    EXPECT_THAT(Part("Hips").Position(), IsNear(Vector3(0, 2, 0)));
    EXPECT_NEAR(animator.GetFloat(ParameterId("Grip")), 2, 1e-3);
    EXPECT_NEAR(Hands().glow, 3, 1e-3);
    world.Step(100);
    EXPECT_THAT(Part("Hips").Position(), IsNear(Vector3(0, 5, 0)));
}

TEST_F(Animation, SmoothKeysNeverOvershoot) {
    MakeModel().SetGraph(
        Clip(R"("tracks": [{"path": "Prop", "position": [[0, 0, 0, 0], [0.1, 0.9, 0, 0], [1, 1, 0, 0]]}])"));
    // The curve rises steeply to 0.9 and then has little left to climb, where a smooth curve could
    // easily swing past 1. Every frame must be no lower than the last and no higher than 1.
    for (float last = 0; Time::Now() < 1; last = PropX()) {
        world.Step();
        ASSERT_THAT(PropX(), testing::AllOf(testing::Ge(last), testing::Le(1)));
    }
}

TEST_F(Animation, AStateBlendsByItsParameterAndEventsCarryTheWeight) {
    Animator& animator = MakeModel(MACHINE);
    // Values beyond the outermost clips are clamped, so -5 acts like -1 and 9 like 2. At 0.5, a
    // quarter of the way from Still to Right, the Prop is at 0.25.
    for (const auto& [side, x] : {std::pair(-5.f, -1.f), {-0.5f, -0.5f}, {0, 0}, {9, 1}, {0.5f, 0.25f}}) {
        animator.SetFloat(ParameterId("Side"), side);
        world.Step();
        EXPECT_NEAR(PropX(), x, 1e-4) << side;
    }
    world.StepSeconds(2);
    // Two seconds cover two rounds of the one-second clips. In each round both Still and Right
    // raise their event, with their weights of 0.75 and 0.25.
    EXPECT_THAT(Hands().stepWeights, ElementsAre(0.75f, 0.25f, 0.75f, 0.25f));
    // Clearing keeps the vector's capacity, so the same four footsteps fit again without an
    // allocation that would be counted below.
    Hands().stepWeights.clear();
    EXPECT_EQ(CountAllocations([&] { world.StepSeconds(2); }), 0);
}

TEST_F(Animation, ATriggerIsUsedOnceAndTransitionsTakeTheirTime) {
    Animator& animator = MakeModel(MACHINE);
    animator.SetTrigger(ParameterId("Go"));
    world.Step(15);
    // Halfway through the transition of 0.5 seconds, the Prop is midway between 0 in Blend and 1
    // in Away.
    EXPECT_NEAR(PropX(), 0.5f, 1e-3);
    Time::SetScale(0);
    // With time scaled to zero, frames pass but the transition stands still.
    world.Step(15);
    EXPECT_NEAR(PropX(), 0.5f, 1e-3);
    Time::SetScale(1);
    world.Step(40);
    EXPECT_EQ(animator.BaseNode()->StateName(0), "Away");
    // In all 65 unfrozen frames have passed, so the clip's one second is over and the machine has
    // gone back. Had Go remained set, it would be leaving for Away again and the Prop would not be
    // at exactly 0.
    world.Step(10);
    EXPECT_EQ(animator.BaseNode()->StateName(0), "Blend");
    EXPECT_EQ(PropX(), 0);
}

TEST_F(Animation, AnOverrideControllerSwapsClips) {
    MakeModel(R"({"$type": "OverrideController", "overrides": [{"clip": "Still", "with": "Left"}], "controller": )" +
              std::string(MACHINE) + "}");
    world.Step();
    // Side is 0, which selects Still alone, so its replacement shows at full weight.
    EXPECT_EQ(PropX(), -1);
}

TEST_F(Animation, AMaskedLayerMovesOnlyItsBonesAndCanBeUnlinked) {
    const auto turnBoth = [&](int degrees) {
        return Clip(fmt::format(R"("tracks": [{{"bone": "Head", "rotation": [[0, 0, {0}, 0]]}},
                                              {{"bone": "LeftFoot", "rotation": [[0, 0, {0}, 0]]}}])",
                                degrees));
    };
    const auto mask = Make<BodyMask>();
    mask->parts = {BodyPart::Head};
    const auto layers = std::make_shared<LayerMixerNode>(2);
    const auto root = std::make_shared<MixerNode>(1);
    layers->Connect(0, turnBoth(10));
    layers->Connect(1, turnBoth(90), 0.5f);
    layers->SetMask(1, *mask);
    root->Connect(0, layers);
    MakeModel().SetGraph(root);
    world.Step();
    // The second layer turns the head half of the way from 10 to 90 degrees. The foot is outside
    // the mask and keeps the 10 of the first layer.
    EXPECT_NEAR(ToEuler(Part("Head").Rotation()).y, 50, 0.01f);
    EXPECT_NEAR(ToEuler(Part("LeftFoot").Rotation()).y, 10, 0.01f);

    // Connecting a node elsewhere takes it away from its old parent. The root's input is replaced
    // as well, which leaves the layer mixer with neither an output nor a first input.
    root->Connect(0, layers->Input(0));
    world.Step();
    EXPECT_NEAR(ToEuler(Part("Head").Rotation()).y, 10, 0.01f);
    EXPECT_FALSE(layers->Output() || layers->Input(0));
}

TEST_F(Animation, AFootReachesItsGoalWithTheKneeForwardForOneFrame) {
    MakeModel();
    Hands().onIk = [](IkTargets& ik) {
        // Goals start from the animated pose in every frame. If they carried over, three frames
        // would have raised the foot by 0.9 instead of 0.3.
        ik[IkGoal::LeftFoot].position += Vector3(0, 0.3f, -0.1f);
        ik[IkGoal::LeftFoot].positionWeight = ik[IkGoal::LeftFoot].rotationWeight = 1;
        ik.lookAtPosition = {5, 1.7f, 5};
        ik.lookAtWeight = 1;
    };
    world.Step(3);
    EXPECT_THAT(Part("LeftFoot").Position(), IsNear(Vector3(0, 0.3f, -0.1f)));
    EXPECT_THAT(Part("LeftFoot").Up(), IsNear(UP));
    // The goal is about 0.707 from the hips while the leg is 1 long, so the knee has to bend by a
    // right angle, and it must do so forwards.
    EXPECT_GT(Part("LeftLowerLeg").Position().z, 0.2f);
    // The target is at the height of the head, so the head turns sideways only and does not tilt.
    EXPECT_THAT(Part("Head").Forward(), IsNear(Normalized(Vector3(1, 0, 1))));

    Hands().onIk = nullptr;
    world.Step();
    // Without a new goal the leg returns to its animated pose, so the pass leaves nothing behind.
    EXPECT_THAT(Part("LeftFoot").Position(), IsNear(Vector3()));
}

namespace {

/// Appends its name to that of the bound object each time it starts.
class Stamp : public SequenceClipAsset {
    // OnPlay only sets a flag, as it is not given the bound object. The next ProcessFrame appends
    // the mark and clears the flag, so a clip that runs for many frames still leaves one mark.
    struct Behaviour : ClipBehaviour {
        explicit Behaviour(std::string mark) : mark(mark) {}
        void OnPlay() override { due = true; }
        void ProcessFrame(Ref<Object> bound) override {
            if (std::exchange(due, false)) bound.As<SceneObject>()->SetName(bound->Name() + mark);
        }

        std::string mark;
        bool due = false;
    };

    std::unique_ptr<ClipBehaviour> MakeBehaviour(SceneObject&) override { return std::make_unique<Behaviour>(Name()); }
};

}  // namespace

TEST(Director, PlaysPausesLoopsAndNeverSkipsAShortClip) {
    World world;
    world.Register<Stamp, SequenceTrack>();
    const auto director = world
                              .Add(R"({"$id": "me", "components": [{"$type": "Director", "playOnEnable": true,
        "loop": true, "bindings": {"Marks": "@me"}, "sequence": [{"name": "Marks", "clips": [
            {"start": 0.505, "duration": 0.001, "asset": {"$type": "Stamp", "$id": "b"}},
            {"asset": {"$type": "Stamp", "$id": "a"}}]}]}]})")
                              ->GetComponent<Director>();
    world.StepSeconds(1.2f);
    // The clip b lasts 0.001 seconds and falls between two frames, yet it must still start once.
    // The second a comes from the loop, and clips play by start time although b is listed first.
    EXPECT_EQ(director->Name(), "aba");
    director->Pause();
    world.StepSeconds(2);
    director->loop = false;
    director->Play();
    world.StepSeconds(2);
    // Play resumes where Pause stopped, after the a of the second round, so only b is left to
    // come. With looping off the director then stops by itself.
    EXPECT_EQ(director->Name(), "abab");
    EXPECT_FALSE(director->IsPlaying());
}

}  // namespace Testing
