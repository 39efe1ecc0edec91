/*
 * Drives a shooter that holds one weapon in each hand and a third for throwing, and checks which
 * hand fires, which clip pays for it and what the display shows. Orders are built as strings by
 * small helpers and run through DualRange, whose Work waits for the start-up of dual wielding
 * before it gives them. A hit on the mark in front of a hand logs "R" or "L", so the log tells
 * which hand fired. Clip 0, "rounds0", feeds the right hand and clip 1, "rounds1", the left, and
 * both draw on one storage.
 */
#include "core/saveload/save_load_manager.h"
#include "modules/shooter/dual/ammo_clips.h"
#include "platform/ui/text.h"
#include "tests/modules/shooter/range.h"

namespace Testing {
namespace {

using testing::Pair;

// Two clips make two copies of the ammunition, known by the ids "rounds0" and "rounds1".
constexpr std::string_view WITH_CLIPS = R"({"$type": "HookPlayer"},
                                           {"$type": "AmmoClips", "ammo": [{"ammoType": "Rounds", "Clips": 2}]})";

/// "Pair" is the gun for either hand. In the left it sits two units further left.
const std::vector<WorldOptions::File> FILES = {
    {"Pair.json", R"({"$type": "DualShooterWeapon", "Weapon": "Gun", "primaryAmmo": "Rounds", "primaryClipLeft": 1,
        "secondaryAmmo": "Flares",
        "LeftAdjuster": {"attachment": "Root", "templatePosition": [-2, 1, 0], "templateScale": [2, 2, 2],
                         "pitchOffset": 3, "shootAnimation": "Characters/Clips/Jump",
                         "secondary": {"shootAnimation": "Characters/Clips/Land"}}})"},
    {"Flares.json", R"({"$type": "Ammo", "ammoID": "flares", "ammoName": "Flares", "minSpread": 0, "maxSpread": 0})"},
    {"Tessera/Databases/DatabaseGeneral.json", R"({"$type": "DatabaseGeneral", "saveScenes": false})"}};

// Fields that are passed replace the default, so a caller who gives some must name the weapon as
// well if the order needs one.
std::string Draw(std::string_view hand, std::string_view fields = R"("DualWeapon": "Pair")") {
    return Order("ActionDualShooterDraw", fmt::format(R"("hand": "{}"{})", hand, And(fields)));
}
// Names no weapon, because a switch only changes which of the held ones is active.
std::string Switch(std::string_view hand, std::string_view fields = {}) {
    return Draw(hand, R"("mode": "Switch")" + And(fields));
}
std::string Holster(std::string_view hand) {
    return Order("ActionDualShooterHolster", fmt::format(R"("hand": "{}")", hand));
}
// The clip is an index from 0. An operation on the storage reaches the shared one, whichever clip
// is named.
std::string ChangeClip(int clip, std::string_view operation, int amount) {
    return Order("ActionAmmoClipsAmmo",
                 fmt::format(R"("ammoType": "Rounds", "ammoClips": {}, "operation": "{}", "amount": {})", clip,
                             operation, amount));
}

Ref<AnimationClip> Clip(std::string_view name) {
    return Assets::Load<AnimationClip>("Characters/Clips/" + std::string(name));
}

/// A dual wielder that has not yet started up, with a mark in front of each hand.
struct DualRange : Range {
    // The base finds the component as a CharacterShooter, and the dual type is then looked up on
    // the same object, so shooter and dual are one component seen through two types.
    explicit DualRange(bool humanoid = true, std::string ammo = {})
        : Range({.ammo = std::move(ammo),
                 .humanoid = humanoid,
                 .shooterType = "DualPlayerShooter",
                 .components = std::string(WITH_CLIPS),
                 .files = FILES}),
          dual(*shooter->GetComponent<DualPlayerShooter>()) {
        // The marks share the x of the muzzles, 0 for the right and -2 for the left, so a shot
        // straight ahead hits the mark of its own hand.
        Add(Joined(Mark("R", {0, 1, 6}), Mark("L", {-2, 1, 6})));
    }

    /// Runs actions once it has started up, and gives the hands time to move.
    void Work(std::string_view actions) {
        // A failed assertion returns from Work only. The calling test goes on, without the orders
        // having been run.
        ASSERT_TRUE(StepUntil([&] { return dual.DualWieldActive; }));
        Do(actions);
        StepSeconds(0.6f);
    }

    /// Both at once, with 5 rounds in the right and 3 in the left, which ends up active and aiming.
    void DrawBoth() {
        // The left is drawn last, which makes it the active hand.
        Work(Joined(Draw("Right"), Draw("Left"), ChangeClip(0, "SetMagazine", 5), ChangeClip(1, "SetMagazine", 3),
                    Order("ActionAmmo", R"("ammo": "Rounds", "amount": 20)")));
        // Aiming waits until both draws have settled, since a draw can end it, as that of a
        // throwing weapon does.
        Do(Order("ActionWeaponAim", R"("aim": "AimMuzzleForward")"));
    }

    DualPlayerShooter& dual;
};

// From 5 and 3 rounds, one shot on the left and two on the right leave 3 in clip 0 and 2 in clip
// 1, with the storage of 20 untouched.
TEST(DualShooter, SwitchesHandsWithSeparateClipsAndOneStorage) {
    for (const bool humanoid : {true, false}) {
        DualRange range(humanoid);
        range.DrawBoth();
        range.Fire();
        range.Work(Switch("Right"));
        EXPECT_TRUE(range.dual.Right.isActive && !range.dual.Left.isActive);
        range.Fire();
        // Without this pause the second shot of the same hand could come too soon for the fire
        // rate.
        range.StepSeconds(0.3f);
        range.Fire();
        EXPECT_EQ(Said(range), "LRR");
        EXPECT_THAT(range.Rounds("rounds0"), Pair(3, 20));
        EXPECT_THAT(range.Rounds("rounds1"), Pair(2, 20));

        // The rounds go to the hand that began the reload.
        range.Do(Joined(Order("ActionWeaponReload"), Switch("Left"), Wait(1.2f)));
        // The right hand fills up from 3 to 10 although the left is active by then. The 7 rounds
        // leave 13 in storage, which all ids report, even the plain "rounds" that has nothing in
        // its clip.
        EXPECT_THAT(range.Rounds("rounds0"), Pair(10, 13));
        EXPECT_THAT(range.Rounds("rounds1"), Pair(2, 13));
        EXPECT_THAT(range.Rounds("rounds"), Pair(0, 13));
        EXPECT_THAT(range.dual.Left.myModel->GetTransform().LocalScale(), IsNear(Vector3(2)));
    }
}

// The current weapon and ammunition take their values from the hands. One hand alone uses its own
// pitch and clip, two hands together use the dual settings, and a throwing weapon brings its own.
TEST(DualShooter, TheShellsFollowWhatTheHandsHold) {
    DualRange range;
    const DualPlayerShooter& dual = range.dual;
    range.Work(Joined(Order("ActionChangeDualShooterState", R"("dualPitchOffset": 7,
        "dualEase": {"state": "Characters/RifleEase"}, "DualShootAnim": "Characters/Clips/RifleShoot")"),
                      Draw("Left")));
    const auto expect = [&](float pitchOffset, std::string_view clip, Ref<BodyMask> mask, std::string_view ammoID) {
        EXPECT_EQ(dual.currentWeapon->pitchOffset, pitchOffset) << clip;
        EXPECT_TRUE(dual.currentAmmo->animationShoot == Clip(clip)) << clip;
        EXPECT_TRUE(dual.currentAmmo->maskShoot == mask) << clip;
        EXPECT_EQ(dual.currentAmmo->ammoID, ammoID) << clip;
    };
    // The dual pitch of 7 is already set here, but must not count while only the left hand holds
    // something.
    expect(3, "Jump", {}, "rounds1");
    range.Work(Switch("Left", R"("secondaryFire": true)"));
    expect(3, "Land", {}, "flares");

    range.Work(Draw("Right"));
    // With both hands full the dual clip plays under the mask of the active hand.
    expect(7, "RifleShoot", dual.Right.mask, "rounds0");
    EXPECT_THAT(dual.Right.mask->parts, ElementsAre(BodyPart(6), BodyPart(8), BodyPart(12)));
    const Ref<CharacterState> ease = dual.animator->GetState(Weapon::STATE_LAYER_IDLE);
    ASSERT_TRUE(ease && ease == dual.dualEase.state);
    EXPECT_TRUE(ease->enterClip && ease->exitClip);

    // With this flag the hand's own clip wins over the dual one, without a mask. The pitch stays
    // the dual 7.
    range.dual.Left.overrideShootAnim = true;
    range.Work(Switch("Left"));
    expect(7, "Jump", {}, "rounds1");

    range.Do(Order("ActionWeaponAim", R"("aim": "AimMuzzleForward")"));
    range.Work(Draw("Throw", R"("weapon": "Characters/Rifle")"));
    // The clip is the same as DualShootAnim, so it is the pitch of 0, the missing mask and the id
    // that show the change.
    expect(0, "RifleShoot", {}, "rifle");
    EXPECT_FALSE(dual.isAiming);
    EXPECT_TRUE(dual.Left.isActive && dual.Throw.myModel);
}

// Drawing what a hand already holds puts it away. The first draw here therefore empties the left
// hand and destroys its model, and the next shot comes from the right.
TEST(DualShooter, HolsteringFallsBackOnTheOtherHandAndThenOnTheThrowingOne) {
    DualRange range;
    range.DrawBoth();
    const Ref<SceneObject> model = range.dual.Left.myModel;
    range.Work(Draw("Left"));
    EXPECT_FALSE(model || range.dual.Left.isEquip);
    range.Fire();
    EXPECT_EQ(Said(range), "R");

    range.Work(Holster("Right"));
    range.Do(Order("ActionWeaponAim", R"("aim": "AimMuzzleForward")"));
    range.Fire();
    // Reading the log also empties it, so this means that no shot has hit since the "R" above.
    EXPECT_EQ(Said(range), "");
    EXPECT_EQ(range.dual.currentAmmo->ammoID, range.dual.DualAmmoId);
    EXPECT_EQ(range.dual.DualAmmoId, Make<Ammo>()->ammoID) << "a new ammunition's";

    // The last order holds.
    range.Work(Joined(Draw("Right"), Holster("Right"), Draw("Left"), Holster("Left"), Draw("Left")));
    // Five orders arrive in one list with no wait. The right ends on a holster and has no model,
    // the left ends on a draw and has one.
    EXPECT_FALSE(range.dual.Right.myModel);
    EXPECT_TRUE(range.dual.Left.myModel);
    EXPECT_EQ(range.dual.currentAmmo->ammoID, "rounds1");
}

// The charge is let go as a shot of the hand that held it, hence "L" and not "R". A busy character
// may not fire, so the second switch drops the charge without a shot.
TEST(DualShooter, ASwitchReleasesTheChargeOrElseEndsIt) {
    DualRange range(true, R"("chargeType": "RequireCharge")");
    range.DrawBoth();
    range.Work(Order("ActionWeaponStartChargedShot"));
    range.Work(Switch("Right"));
    EXPECT_EQ(Said(range), "L");

    range.Work(Order("ActionWeaponStartChargedShot"));
    range.dual.character->characterLocomotion.isBusy = true;
    range.Work(Switch("Left", R"("secondaryFire": true)"));
    EXPECT_EQ(Said(range), "");
    EXPECT_FALSE(range.dual.isChargingShot);
}

TEST(DualShooter, OutlastsBeingDeactivatedOrOutOfControl) {
    DualRange range(false);
    SceneObject& gunner = range.dual.Owner();
    // Off and on again with no frame between, which still interrupts what the shooter had under
    // way.
    const auto blink = [&] {
        gunner.SetActive(false);
        gunner.SetActive(true);
    };
    blink();
    const Ref<Character> character = gunner.AddComponent<Character>();
    character->characterLocomotion.isControllable = false;
    // The turret was made without a character, so the new one has to be handed to it.
    range.dual.character = character;
    range.StepSeconds(1);
    EXPECT_FALSE(range.dual.DualWieldActive);
    character->characterLocomotion.isControllable = true;

    range.Work(Wait(0));
    // No hand has drawn yet; the start-up alone makes it count as armed.
    EXPECT_TRUE(range.dual.IsArmed());
    range.Do(Draw("Right"));
    blink();
    // A draw of a weapon already held would put it away. The hand must end up equipped, so the
    // interrupted draw may not count as done.
    range.Work(Draw("Right"));
    EXPECT_TRUE(range.dual.Right.isEquip && range.dual.Right.myModel);
}

TEST(AmmoClips, StorageIsStillSharedAndShownAfterALoad) {
    DualRange range;
    const auto display = range.Add(R"({"components": [{"$type": "DualShooterAmmoUI",
        "rightPrimary": {"ammoInClip": {}, "ammoInStorage": {}}, "leftPrimary": {"ammoInClip": {}},
        "leftSecondary": {"ammoName": {}}, "throwing": {"ammoName": {"text": "none"}}}]})");
    // The labels come in the order of the fields above: right clip, storage, left clip, name of
    // the left secondary, name of the throwing weapon. The last starts as "none" and is blanked,
    // as nothing is there to throw.
    const auto shown = [&] {
        std::string all;
        for (const Ref<Text> label : display->GetComponents<Text>()) all += label->text + "|";
        return all;
    };
    range.DrawBoth();
    EXPECT_EQ(shown(), "5|20|3|Flares||");
    ASSERT_TRUE(SaveLoadManager::Instance()->Save(0));
    range.Fire();
    EXPECT_EQ(shown(), "5|20|2|Flares||");

    SaveLoadManager::Instance()->Load(0);
    range.Do(ChangeClip(1, "AddToStorage", 4));
    // The left is back at the saved 3. The 4 rounds were added through clip 1 and appear in the
    // storage shown for the right, so the sharing has outlasted the load.
    EXPECT_EQ(shown(), "5|24|3|Flares||");

    AmmoClips& clips = *range.dual.GetComponent<AmmoClips>();
    const Ref<Ammo> rounds = Assets::Load<Ammo>("Rounds");
    // An index outside the existing copies gives null. The copy added next gets index 2, an empty
    // clip and the shared 24.
    EXPECT_FALSE(clips.GetCopy(rounds, 2) || clips.GetCopy(rounds, -1));
    EXPECT_THAT(range.Rounds(clips.addCopy(rounds)->ammoID), Pair(0, 24));
    EXPECT_EQ(clips.GetCopy(rounds, 2)->ammoID, "rounds2");
}

TEST(ActionChangeWeaponState, PlaysTheActiveHandsClip) {
    DualRange range;
    range.DrawBoth();
    // Measures the same right elbow for either hand, so a difference can come only from the clip
    // that was chosen. The angle is that of the whole local rotation, whatever its axis.
    const auto bendOfRightArm = [&](std::string_view hand) {
        range.Work(Joined(Switch(hand), Order("ActionChangeWeaponState", R"("layer": "Layer3",
            "stateClipR": "Characters/Clips/RifleAim", "stateClipL": "Characters/Clips/Idle")")));
        return glm::degrees(glm::angle(range.dual.animator->Bone(HumanBone::RightLowerArm)->LocalRotation()));
    };
    EXPECT_NEAR(bendOfRightArm("Right"), 88, 1);
    EXPECT_LT(bendOfRightArm("Left"), 45);
}

}  // namespace
}  // namespace Testing
