/*
 * Lets characters fall, lie, get up, be destroyed and come back from a pool, and checks that body
 * and model agree again afterwards. While a character lies as a ragdoll, its model has no parent
 * and its animator is disabled. Getting up enables the animator again, but IsRagdoll stays true
 * until the character is back on its feet. The tests therefore step past the recovery before
 * ExpectStanding compares the bones with the body.
 */
#include "core/pool/pool_manager.h"
#include "modules/characters/ik/character_foot_ik.h"
#include "modules/characters/ik/character_hand_ik.h"
#include "modules/characters/ik/character_head_track.h"
#include "platform/content/assets.h"
#include "platform/content/scenes.h"
#include "platform/physics/rigidbody.h"
#include "tests/modules/characters/stage.h"

namespace Testing {
namespace {

using enum HumanBone;

/// Upright, in one piece, and where its character is.
void ExpectStanding(const Character& character) {
    Animator& model = *character.GetCharacterAnimator()->animator;
    const Transform& body = character.GetTransform();
    EXPECT_FALSE(character.IsRagdoll());
    EXPECT_FALSE(character.characterLocomotion.isBusy);
    // A fallen model has no parent, so this shows that it is back under its character.
    EXPECT_EQ(model.Owner().Parent().Get(), &character.Owner());
    EXPECT_THAT(body.PointToLocal(model.Bone(Head)->Position()), IsNear(UP * 1.38f, 0.1f));
    EXPECT_THAT(body.PointToLocal(model.Bone(LeftFoot)->Position()), IsNear(Vector3(-0.13f, 0.1f, 0), 0.1f));
}

/// How far a limb's lower half is folded toward the front of its upper half.
float ForwardBend(const Stage& stage, HumanBone upper, HumanBone lower) {
    // The lower bone's downward direction as the upper bone sees it: a straight limb gives -UP,
    // and so an angle of 0. The x part is the sideways lean, which a knee or elbow should hardly
    // have.
    const Vector3 down = stage.Bone(upper).DirectionToLocal(-stage.Bone(lower).Up());
    EXPECT_LT(std::abs(down.x), 0.2f) << EnumName(lower) << " bends sideways";
    return SignedAngle(down, -UP, RIGHT);
}

TEST(Ragdoll, FallsLikeAPersonComesToRestAndGetsUpWhereItLay) {
    for (const Vector3 shove : {Vector3(0, 0, 150), Vector3(0, 0, -150), Vector3(150, 60, 0), Vector3()}) {
        SCOPED_TRACE(ToText(shove));
        Stage stage;
        stage.Do(R"({"$type": "ActionCharacterRagdoll", "character": "Invoker", "autoRecover": true})");
        stage.Bone(Spine).GetComponent<Rigidbody>()->AddForce(shove, ForceMode::Impulse);
        EXPECT_FALSE(stage.Model().Owner().Parent());
        EXPECT_TRUE(stage.locomotion.isBusy);

        Vector3 head;
        // Runs until the animator is enabled, which marks the start of getting up. Till then
        // `head` follows the bone, so it ends as the last position lying down. A failure ends the
        // wait early instead of repeating at each step.
        const auto getsUp = [&] {
            if (stage.Model().IsEnabled()) return true;
            head = stage.Bone(Head).Position();
            // The knee may fold back and the elbows forward, with 15 degrees of give the other
            // way.
            EXPECT_LT(ForwardBend(stage, LeftUpperLeg, LeftLowerLeg), 15);
            EXPECT_GT(ForwardBend(stage, LeftUpperArm, LeftLowerArm), -15);
            EXPECT_GT(ForwardBend(stage, RightUpperArm, RightLowerArm), -15);
            return HasFailure();
        };
        ASSERT_TRUE(stage.StepUntil(getsUp));
        EXPECT_LT(head.y, 0.5f);

        // It never jumps on its way up.
        for (int frame = 0; frame < 120; ++frame, stage.Step()) {
            // exchange returns the previous head position and stores the present one. The first
            // pass compares with the last lying position, so a jump at the switch to animation is
            // caught too.
            EXPECT_LT(glm::distance(std::exchange(head, stage.Bone(Head).Position()), stage.Bone(Head).Position()),
                      0.1f);
        }
        ExpectStanding(stage.hero);
        // On the ground the body must not end up against the push. With no shove the product is 0
        // and passes.
        EXPECT_GE(glm::dot(stage.body.Position(), shove * Vector3(1, 0, 1)), 0);
    }
}

TEST(Ragdoll, KeepsItsMomentumDoesNotWalkOnAndResumesItsWalkOnceUp) {
    Stage stage(Joined(Hero(NAVIGATES), Floor()));
    stage.locomotion.SetTarget({0, 0, 20});
    stage.Step(60);
    const float fell = stage.Spot().y;
    stage.hero.SetRagdoll(true);
    stage.StepSeconds(5);
    EXPECT_TRUE(stage.hero.IsRagdoll());
    // Between 0.7 and 4.3 further on: momentum carries the body some way, but five seconds of
    // walking would take it much farther.
    EXPECT_NEAR(stage.Spot().y, fell + 2.5f, 1.8f);
    EXPECT_GT(stage.hero.characterState.forwardSpeed.z, 1) << "the state that it fell in";
    EXPECT_EQ(stage.hero.GetCharacterMotion(), 2);

    stage.hero.SetRagdoll(false);
    stage.StepSeconds(7);
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(0, 20), 0.06f));
}

TEST(Ragdoll, OnlyTheFeetAndHandsRestWhileItGetsUp) {
    Stage stage;
    std::map<std::string, int> passes;
    const auto count = [&](CharacterIK& helper, std::string name) {
        helper.eventBeforeIK.Add(&stage, [&passes, name](int) { ++passes[name]; });
    };
    count(*stage.hero.GetHeadTracker(), "head");
    count(*stage.Model().GetComponent<CharacterFootIK>(), "feet");
    count(*stage.Model().GetComponent<CharacterHandIK>(), "hands");
    stage.hero.SetRagdoll(true);
    stage.StepSeconds(1);
    EXPECT_THAT(passes, IsEmpty()) << "lying, its model has no pass";

    stage.hero.SetRagdoll(false);
    stage.Step(20);
    EXPECT_TRUE(stage.hero.IsRagdoll());
    // A helper gets an entry only with its first pass, so the lone head entry proves that feet and
    // hands had none.
    EXPECT_THAT(passes, ElementsAre(testing::Pair("head", 20)));
}

TEST(Ragdoll, ACharacterWithoutOneIgnoresTheOrder) {
    for (const std::string& character :
         {std::string(R"({"components": [{"$type": "Character"}]})"),
          Hero({}, R"("$set": {"CharacterAnimator": {"autoInitializeRagdoll": false}},)")}) {
        Stage stage(Joined(character, Floor()));
        stage.hero.SetRagdoll(true);
        stage.Step();
        EXPECT_FALSE(stage.hero.IsRagdoll());
    }
}

TEST(Ragdoll, ItsModelGoesWithItsCharacterOrItsScene) {
    for (const bool withScene : {false, true}) {
        Stage stage(Joined(Hero(), Floor()), {{"Scenes/Empty.json", R"({"objects": []})"}});
        // The Ref turns false once the model is destroyed. A fallen model is no longer a child of
        // its character, so the hierarchy alone would not take it along.
        const Ref<Animator> model = stage.Model();
        stage.hero.SetRagdoll(true);
        stage.Step(10);
        withScene ? void(Scenes::Load("Empty", LoadSceneMode::Single, Work::Own)) : Destroy(stage.hero.Owner());
        stage.Step(2);
        EXPECT_FALSE(model);
    }
}

TEST(Ragdoll, OneFromAPoolComesBackWholeOnTheNextLevel) {
    // The floor is 1 thick and lowered by half, which puts its top at `center`. The wall stands 4
    // units ahead, across the straight way of the walks.
    const auto level = [](Vector3 center) {
        return fmt::format(R"({{"objects": [{}, {}]}})", Block(center - UP * 0.5f, {40, 1, 40}),
                           Block(center + Vector3(0, 1, 4), {8, 2, 1}));
    };
    const Vector3 start(100, 6, 0);
    for (const bool wasGettingUp : {false, true}) {
        World world({.shipped = {"Characters", "Tessera"},
                     .files = {{"Soldier.json", Hero(NAVIGATES)},
                               {"Scenes/One.json", level({})},
                               {"Scenes/Two.json", level(start)}},
                     .scene = "One"});
        const auto pick = [] { return PoolManager::Instance()->Pick(Assets::Load<SceneObject>("Soldier")); };
        const Ref<SceneObject> soldier = pick();
        Character& character = *soldier->GetComponent<Character>();
        const Ref<Animator> model = character.GetCharacterAnimator()->animator;

        RunActions(world, R"({"$type": "ActionCharacterMoveTo", "target": "Invoker", "position": [0, 0, 15]})",
                   soldier);
        world.Step(30);
        RunActions(world, R"({"$type": "ActionCharacterRagdoll", "character": "Invoker"})", soldier);
        world.Step(120);
        // The soldier is already lying. He either stays down or starts to get up, and is switched
        // off 5 steps later, before he has finished.
        character.SetRagdoll(!wasGettingUp);
        world.Step(5);
        soldier->SetActive(false);
        EXPECT_FALSE(model->Owner().IsActiveInScene());
        Scenes::Load("Two", LoadSceneMode::Single, Work::Own);
        world.StepSeconds(2);

        ASSERT_EQ(pick(), soldier);
        soldier->GetTransform().SetPose(start, LookRotation(RIGHT));
        // Recovery is ordered for a soldier who should already be whole, and must leave his place
        // and control as they are.
        RunActions(world, R"({"$type": "ActionCharacterRagdoll", "character": "Invoker", "turnTo": "Recover"})",
                   soldier);
        world.Step(2);
        ExpectStanding(character);
        EXPECT_THAT(soldier->GetTransform().Position(), IsNear(start, 0.05f));
        EXPECT_TRUE(character.IsControllable());

        Finish(world, RunActions(world, R"({"$type": "ActionCharacterMoveTo", "target": "Invoker",
                                            "position": [100, 6, 9]})",
                                 soldier));
        EXPECT_THAT(soldier->GetTransform().Position(), IsNear(start + FORWARD * 9.0f, 0.15f));
        character.SetRagdoll(true);
        world.StepSeconds(3);
        // Falling must work again after the pool: the head lies between 6 and 6.5, on the second
        // level's floor.
        EXPECT_NEAR(model->Bone(Head)->Position().y, start.y + 0.25f, 0.25f);
    }
}

}  // namespace
}  // namespace Testing
