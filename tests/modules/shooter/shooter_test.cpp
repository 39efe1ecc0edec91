/*
 * Follows a single-weapon shooter through drawing, aiming, firing, reloading and holstering, and
 * then through interruptions, saves and the player's displays. Orders run with the gunner as their
 * invoker, and triggers and marks write to a log whose text gives the order of events. Reading the
 * log empties it, so each check sees only what came since the last one. Ammunition counts are
 * compared as pairs of clip and storage. Several tests switch off or destroy the shooter in the
 * middle of an action, to check that no half-finished state is left and that waiting action lists
 * still end.
 */
#include "core/saveload/save_load_manager.h"
#include "modules/shooter/player_shooter.h"
#include "modules/shooter/weapon_crosshair.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/modules/shooter/range.h"

namespace Testing {
namespace {

using testing::Pair;

constexpr const char* PLAYER = R"({"$type": "HookPlayer"})";

/// A trigger that says `message` when the igniter, which watches the gunner, fires.
std::string Announce(std::string_view igniter, std::string_view message, std::string_view fields = {}) {
    // Order writes the igniter too, because an igniter names its shooter in the same field as an
    // action does.
    return fmt::format(R"({{"$type": "Trigger", "igniters": {{"keys": [-1], "values": [{}]}},
                           "items": [{{"actions": [{}]}}]}})",
                       Order(igniter, fields), Say(message));
}

// The same log is expected of a humanoid and of a bare turret. Messages end in a space, so that
// the log reads as separate words.
TEST(Shooter, ACharacterAndATurretDrawAimFireRunDryAndReload) {
    for (const bool humanoid : {true, false}) {
        SCOPED_TRACE(humanoid);
        Range range({.ammo = R"("clipSize": 3)",
                     .humanoid = humanoid,
                     .components = Joined(Announce("IgniterOnHolster", "holster "), Announce("IgniterOnDraw", "draw "),
                                          Announce("IgniterOnAim", "aim "), Announce("IgniterOnShoot", "bang "),
                                          Announce("IgniterOnAim", "lower ", R"("aim": "OnStopAiming")"),
                                          Announce("IgniterOnReload", "reload "))});
        range.Add(Mark("hit ", {0, 1, 10}));
        const auto is = [&](std::string_view condition) {
            return CheckCondition(range, condition, Ref(range.shooter->Owner()));
        };
        EXPECT_TRUE(is(Order("ConditionIsArmed", R"("type": "IsUnarmed")")));

        range.Arm(2, 4);
        EXPECT_TRUE(is(Order("ConditionIsArmed")));
        // The first draw announces a holster as well, although nothing was held before it.
        EXPECT_EQ(Said(range), "holster draw aim ");

        // A burst of 5 with 2 rounds in the clip stops after 2 shots. Each hit is logged before
        // the notice of its shot.
        range.Do(Order("ActionWeaponShoot", R"("mode": "Burst", "burstAmount": 5)"));
        EXPECT_EQ(Said(range), "hit bang hit bang ");
        EXPECT_TRUE(is(R"({"$type": "ConditionClipIsFull", "character": "Invoker", "state": "IsEmpty"})"));

        // Firing with an empty clip starts a reload instead of a shot.
        range.Do(Order("ActionWeaponShoot", R"("mode": "Burst", "burstAmount": 5)"));
        range.StepSeconds(0.8f);
        EXPECT_EQ(Said(range), "reload ");
        // The rounds move at the end of the reload and not at its start: after 0.8 seconds all 4
        // are still in storage. Then 3 fill the clip and 1 stays behind.
        EXPECT_THAT(range.Rounds(), Pair(0, 4));
        range.StepSeconds(0.3f);
        EXPECT_THAT(range.Rounds(), Pair(3, 1));
        EXPECT_TRUE(is(R"({"$type": "ConditionClipIsFull", "character": "Invoker"})"));

        range.Do(Order("ActionWeaponHolster"));
        // Holstering while aiming stops the aiming first.
        EXPECT_EQ(Said(range), "lower holster ");
        EXPECT_FALSE(range.shooter->currentWeapon || range.shooter->muzzle);
    }
}

// The clip takes 10. From 4 and 20 it needs 6, which leaves 14; from 4 and 2 it gets only the 2.
// An overfull 12 is left as it is, so no rounds flow back to storage.
TEST(Shooter, AReloadMovesWhatThereIs) {
    // Endless storage reports the largest int, even though 0 rounds were put in.
    constexpr int ENDLESS = std::numeric_limits<int>::max();
    const struct {
        std::string ammo;
        std::pair<int, int> before, after;
        bool takesTime;
    } cases[] = {
        {"", {4, 20}, {10, 14}, true},
        {"", {4, 2}, {6, 0}, true},
        {"", {4, 0}, {4, 0}, false},
        {"", {12, 5}, {12, 5}, false},
        {R"("infiniteAmmo": true)", {4, 0}, {10, ENDLESS}, true},
    };
    for (const auto& [ammo, before, after, takesTime] : cases) {
        Range range({.ammo = ammo});
        range.Arm(before.first, before.second);
        // The list waits for the reload, so its number of frames tells whether one took place or
        // was refused at once.
        const int frames = Finish(range, range.Begin(Order("ActionWeaponReload", R"("waitTillComplete": true)")));
        EXPECT_EQ(range.Rounds(), after);
        EXPECT_EQ(frames >= 60, takesTime);
        // An id that was never stored reads as empty.
        EXPECT_THAT(range.Rounds("unknown"), Pair(0, 0));
    }
}

// Each case arms with 5 and 5, adds one hindrance and fires. Unchanged counts show that the shot
// was refused and that it started no reload. A humanoid is needed, as two of the cases reach into
// its locomotion.
TEST(Shooter, ItRefusesToFireUnlessItIsReadyAndAiming) {
    const std::pair<std::string, std::function<void(Range&)>> cases[] = {
        {"not aiming", [](Range& range) { range.Do(Order("ActionWeaponAim")); }},
        {"reloading", [](Range& range) { range.Do(Order("ActionWeaponReload")); }},
        {"busy", [](Range& range) { range.shooter->character->characterLocomotion.isBusy = true; }},
        {"not in control", [](Range& range) { range.shooter->character->characterLocomotion.isControllable = false; }},
        {"switched off", [](Range& range) { range.shooter->Owner().SetActive(false); }},
        {"too soon", [](Range& range) { range.shooter->UpdateShootFireRate("rounds"); }},
        {"no fire rate", [](Range& range) { range.shooter->currentAmmo->fireRate = 0; }},
    };
    for (const auto& [why, hinder] : cases) {
        Range range({.humanoid = true});
        range.Arm(5, 5);
        hinder(range);
        range.Fire();
        EXPECT_THAT(range.Rounds(), Pair(5, 5)) << why;
    }
}

// The matcher wants exactly three errors in this order, so a lost muzzle may not be reported again
// in every frame. The last action has no invoker and therefore finds no shooter.
TEST(Shooter, WhatIsMissingIsReported) {
    Range range({});
    range.Arm();
    Destroy(range.shooter->muzzle);
    range.Step();
    range.Fire();
    range.Step();
    RunActions(range, Order("ActionWeaponShoot"));
    EXPECT_THAT(range.TakeErrors(),
                ElementsAre(HasSubstr("No Muzzle Component found!"), HasSubstr("Weapon does not have a muzzle"),
                            HasSubstr("does not have a CharacterShooter component")));
}

// Cuts the change to the rifle short at ten moments, from 0 to 54 frames after it began.
TEST(Shooter, SwitchedOffAtAnyMomentOfAWeaponChangeItWorksAgain) {
    for (int frames = 0; frames < 60; frames += 6) {
        SCOPED_TRACE(frames);
        Range range({.humanoid = true});
        CharacterShooter& shooter = *range.shooter;
        range.Arm();
        // Started as the shooter's own routine and not from an action list, so that switching the
        // shooter off affects the change itself.
        shooter.StartOwn(shooter.ChangeWeapon(Assets::Load<Weapon>("Characters/Rifle")));
        range.Step(frames);
        shooter.Owner().SetActive(false);
        range.Step();
        shooter.Owner().SetActive(true);
        // A weapon and its muzzle come and go together. One without the other would be a change
        // stopped halfway.
        EXPECT_EQ(bool(shooter.currentWeapon), bool(shooter.muzzle));

        range.Arm();
        range.Fire();
        // The 10 rounds of the new Arm less one shot, so drawing, aiming and firing all work
        // again.
        EXPECT_THAT(range.Rounds(), Pair(9, 0));
    }
}

// The shooter stays off for 1.5 seconds, longer than a reload takes, and the counts must still be
// those from before the action.
TEST(Shooter, SwitchedOffInAReloadOrAChargeItLosesThatAndNothingElse) {
    for (const char* action : {"ActionWeaponShoot", "ActionWeaponStartChargedShot"}) {
        Range range({.ammo = R"("chargeType": "OptionalCharge")"});
        // An empty clip turns the shot into a reload, while the charge needs a round to begin
        // with.
        range.Arm(action == std::string_view("ActionWeaponShoot") ? 0 : 1, 5);
        const auto before = range.Rounds();
        range.Do(Order(action));
        // Makes sure that there is something to interrupt; otherwise the checks below would pass
        // without proving anything.
        ASSERT_TRUE(range.shooter->isReloading || range.shooter->isChargingShot);
        range.shooter->Owner().SetActive(false);
        range.StepSeconds(1.5f);
        range.shooter->Owner().SetActive(true);
        EXPECT_FALSE(range.shooter->isReloading || range.shooter->isChargingShot) << action;
        EXPECT_EQ(range.Rounds(), before) << action;
    }
}

// The owner is destroyed 0, 10 or 35 frames into each action. The list must still reach its next
// entry, "done", and not wait for a shooter that is gone.
TEST(Shooter, AListOutlivesTheShooterItWorks) {
    for (const std::string& action : {Order("ActionWeaponDraw", R"("weapon": "Characters/Rifle")"),
                                      Order("ActionWeaponReload", R"("waitTillComplete": true)"),
                                      Order("ActionWeaponShoot", R"("mode": "Burst", "burstAmount": 5)")}) {
        for (const int frames : {0, 10, 35}) {
            Range range({.ammo = R"("delay": 0.3)", .humanoid = true});
            range.Arm(5, 5);
            const Ref<Actions> list = range.Begin(Joined(action, Say("done")));
            range.Step(frames);
            Destroy(range.shooter->Owner());
            Finish(range, list);
            // Longer than the shot delay of 0.3, so a shot still pending when the owner went has
            // time to show itself.
            range.StepSeconds(0.4f);
            EXPECT_EQ(Said(range), "done");
        }
    }
}

// No frame runs between adding the character and the draw, and its shooter is listed ahead of its
// Character. The draw must itself see to whatever the first frame would have set up.
TEST(Shooter, AWeaponCanBeDrawnBeforeTheShootersFirstFrame) {
    Range range({.humanoid = true});
    const auto late = range.Add(R"({"$template": "Characters/Body", "position": [3, 0, 0],
                                    "components": [{"$type": "CharacterShooter"}, {"$type": "Character"}]})");
    Finish(range, RunActions(range, Order("ActionWeaponDraw", R"("weapon": "Characters/Rifle")"), late));
    const auto shooter = late->GetComponent<CharacterShooter>();
    ASSERT_TRUE(shooter->aimIK && shooter->modelWeapon);
    EXPECT_EQ(shooter->modelWeapon->Parent()->Name(), "RightHand");
    EXPECT_EQ(shooter->animator->GetState(Weapon::STATE_LAYER_IDLE), shooter->currentWeapon->ease.state);
}

// The count goes from 7 to 6 before the save, and a shot right after the load makes it 5. That
// shot would be refused as too soon if the time of the earlier one had been kept, and the listener
// added before the load must not hear of it.
TEST(Shooter, RoundsSurviveASaveAndALoadButShotTimesAndListenersDoNot) {
    Range range({.files = {{"Tessera/Databases/DatabaseGeneral.json",
                            R"({"$type": "DatabaseGeneral", "saveScenes": false})"}}});
    range.Arm(7, 30);
    range.StepSeconds(1);
    range.Fire();
    int notices = 0;
    range.shooter->AddListenerClipChange({&range, [&](std::string_view, int) { ++notices; }});
    ASSERT_TRUE(SaveLoadManager::Instance()->Save(0));
    SaveLoadManager::Instance()->Load(0);
    range.Fire();
    EXPECT_THAT(range.Rounds(), Pair(5, 30));
    EXPECT_EQ(notices, 0);

    range.Restart();
    // The same gid lets the new shooter find what the old one saved. It gets 6, the count at the
    // save, and not the later 5.
    range.shooter = range.AddWith<CharacterShooter>(R"({"$type": "CharacterShooter", "gid": "gunner"})");
    SaveLoadManager::Instance()->Load(0);
    range.Step();
    EXPECT_THAT(range.Rounds(), Pair(6, 30));
}

// The rounds pass from one player shooter to the next. The one in between goes before it has
// started, with no rounds of its own, and must not replace the 30 with nothing.
TEST(PlayerShooter, OneThatGoesBeforeItsFirstFrameDoesNotLoseTheRoundsOfTheLast) {
    World world;
    const auto add = [&] { return world.AddWith<PlayerShooter>(R"({"$type": "PlayerShooter"})"); };
    const Ref<PlayerShooter> first = add();
    world.Step();
    first->SetAmmoToStorage("rounds", 30);
    Destroy(first->Owner());
    world.Step();

    const Ref<PlayerShooter> passing = add();
    passing->SetEnabled(false);
    Destroy(passing->Owner());
    world.Step();

    const Ref<PlayerShooter> heir = add();
    world.Step();
    // Read only after a frame, in which the heir has started up and taken over the rounds.
    EXPECT_EQ(heir->GetAmmoInStorage("rounds"), 30);
}

TEST(PlayerShooter, RecoilAndRunningOpenTheCrosshairAndKeepingStillClosesIt) {
    Range range({.ammo = R"("recoil": 0.6)", .humanoid = true, .shooterType = "PlayerShooter", .components = PLAYER});
    EXPECT_EQ(range.shooter->GetUniqueName(), "shooter:player");
    range.Arm();
    range.Do(Order("ActionWeaponAim", R"("aim": "AimMuzzleForward")"));
    range.StepSeconds(2);
    // Aiming was ordered twice, in Arm and again above, and must still leave a single crosshair.
    ASSERT_EQ(FindComponentsOfType<WeaponCrosshair>().size(), 1u);
    // The distance of the right-hand part from the middle stands for how far the crosshair is
    // open.
    const auto gap = [&] { return FindField(range.Get<RectTransform>("Right"), "position.x").Get().ToFloat(); };
    const float closed = gap();

    range.Fire();
    // The recoil of 0.6 counts as deviation at once, while the crosshair needs a frame to follow.
    EXPECT_NEAR(range.shooter->GetShootDeviation(), 0.6f, 0.01f);
    range.Step();
    EXPECT_GT(gap(), closed + 20);
    range.StepSeconds(1.5f);
    EXPECT_NEAR(gap(), closed, 1);

    CharacterLocomotion& locomotion = range.shooter->character->characterLocomotion;
    locomotion.SetDirectionalDirection(FORWARD);
    range.StepSeconds(1);
    EXPECT_NEAR(range.shooter->GetShootDeviation(), 1, 0.05f);
    // The direction to run in stays set, so it is the lack of speed that brings the deviation back
    // to 0.
    locomotion.runSpeed = 0;
    range.StepSeconds(2);
    EXPECT_NEAR(range.shooter->GetShootDeviation(), 0, 0.01f);

    range.Do(Order("ActionWeaponAim"));
    range.Step();
    EXPECT_FALSE(FindComponentOfType<WeaponCrosshair>());
}

TEST(AmmoUI, ShowsTheCurrentAmmunitionOnly) {
    Range range({.ammo = R"("ammoName": "Slugs", "ammoDesc": "Heavy")", .components = PLAYER});
    const auto display = range.Add(R"({"components": [{"$type": "AmmoUI",
        "ammoName": {}, "ammoDescription": {}, "ammoInClip": {}, "ammoMaxClip": {}, "ammoInStorage": {}}]})");
    // The labels come in the order of the fields above: name, description, clip, clip size,
    // storage.
    const auto shown = [&] {
        std::string all;
        for (const Ref<Text> label : display->GetComponents<Text>()) all += label->text + " ";
        return all;
    };
    range.Arm(7, 30);
    range.Fire();
    range.Do(Order("ActionAmmo", R"("ammo": "Characters/RifleAmmo", "operation": "AddToMagazine", "amount": 2)"));
    // One shot takes the clip from 7 to 6. The 2 rifle rounds added meanwhile must not show,
    // because they belong to ammunition that is not current.
    EXPECT_EQ(shown(), "Slugs Heavy 6 10 30 ");
    range.Do(Order("ActionWeaponChangeAmmo", R"("ammo": "Characters/RifleAmmo")"));
    EXPECT_EQ(shown(), "Rifle rounds Twelve to a magazine 2 12 0 ");

    // A load puts another table in place, which it follows.
    ASSERT_TRUE(SaveLoadManager::Instance()->Save(0));
    range.Do(Order("ActionAmmo", R"("ammo": "Characters/RifleAmmo", "operation": "SetMagazine", "amount": 9)"));
    SaveLoadManager::Instance()->Load(0);
    // The 9 set after the save gives way to the saved 2 without a frame in between.
    EXPECT_EQ(shown(), "Rifle rounds Twelve to a magazine 2 12 0 ");
    range.Do(Order("ActionAmmo", R"("ammo": "Characters/RifleAmmo", "operation": "AddToStorage", "amount": 5)"));
    // A display still listening to the old table would miss these 5 rounds and go on showing 0.
    EXPECT_EQ(shown(), "Rifle rounds Twelve to a magazine 2 12 5 ");
}

}  // namespace
}  // namespace Testing
