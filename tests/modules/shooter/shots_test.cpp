/*
 * Fires shots in small worlds and checks what they hit, in which order and with what
 * after-effects. A test hands Range its ammunition as a scrap of JSON, adds targets with Mark,
 * then calls Arm before Fire, or before Do with weapon actions. Said returns what has been logged
 * since it was last called, so "ABC" states both the hits and their order, and a second call shows
 * just what came later. Spawned objects are looked up by component type, so those checks count on
 * one such component being alive.
 */
#include "core/pool/pool_object.h"
#include "modules/shooter/shot_delivery.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/modules/shooter/range.h"

namespace Testing {
namespace {

using testing::Pair;

// Gravity is off so that the velocities read by the tests come from the shot alone; the crate and
// the shell could otherwise pick up a downward part as physics steps.
constexpr std::string_view WEIGHTLESS = R"({"$type": "Rigidbody", "useGravity": false})";

// The PoolObject component is there to be searched for: it is how the test finds the spawned copy.
const WorldOptions::File SPARK{"Spark.json", R"({"name": "Spark", "components": [{"$type": "PoolObject"}]})"};

/// A template whose list runs `action` and then removes it.
WorldOptions::File ListFile(std::string name, std::string_view action) {
    // Doubled braces come out as single ones. The action text goes in unchanged, so it must be
    // valid inside a JSON array. Ammunition refers to the template by the name without ".json".
    return {name + ".json", fmt::format(R"({{"components": [{{"$type": "Actions", "destroyAfterFinishing": true,
                                                              "actionsList": [{}]}}]}})",
                                        action)};
}

// Sets nothing but the name and leaves the property's other settings at their defaults, which read
// a global variable.
Value Global(std::string name) {
    VariableProperty variable;
    variable.global.name = std::move(name);
    return variable.Get();
}

// Needs a living trail, since the search result is dereferenced at once. The reference points into
// the renderer, so use it before the next step can destroy the trail.
const std::vector<Vector3>& TrailPoints() {
    return FindComponentOfType<ShootingTrailRenderer>()->lineRenderer->positions;
}

// The muzzle is at (0, 1, 1) and fires along z. A stands 0.8 to the side, so a ray misses it and a
// sphere does not. The targets are added out of order, which makes "ABC" prove sorting by
// distance. A distance of 10 ends at z 11, past B at 10 and short of C at 15. At a velocity of 7
// the arc drops about 1.2 units in the 0.5 s it needs to reach D, which sits low enough to be
// struck.
TEST(Shots, EachKindHitsWhatItShould) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("shootType": "Raycast")", "B"},
        {R"("shootType": "RaycastAll")", "BC"},
        {R"("shootType": "RaycastAll", "distance": 10)", "B"},
        {R"("shootType": "RaycastAll", "layerMask": ["UI"])", ""},
        {R"("shootType": "SphereCast")", "A"},
        {R"("shootType": "SphereCastAll")", "ABC"},
        {R"("shootType": "TrajectoryCast", "trajectory": {"mode": "Straight"})", "B"},
        {R"("shootType": "TrajectoryCast", "trajectory": {"minVelocity": 7})", "D"},
    };
    for (const auto& [ammo, hit] : cases) {
        for (const bool humanoid : {false, true}) {
            Range range({.ammo = ammo, .humanoid = humanoid});
            range.Add(Joined(Mark("C", {0, 1, 15}), Mark("A", {0.8f, 1, 4}), Mark("B", {0, 1, 10}),
                             Mark("D", {0, -0.1f, 5})));
            // D lies below the line of fire for the arc's sake; without it the sphere cases
            // concern A, B and C alone.
            if (ammo.find("Sphere") != ammo.npos) Destroy(range.Find("D"));
            range.Arm();
            range.Fire();
            EXPECT_EQ(Said(range), hit) << ammo << humanoid;
        }
    }
}

// The additional collider at z 3 stands between the muzzle and the crate, yet the shot must reach
// the crate. That is centred at 11.5 and is struck on its near face at 11, which is the position
// stored, the place of the spark and the end of the trail.
TEST(Shots, AHitRunsActionsPushesAndLeavesAnImpactAndATrail) {
    Range range(
        {.ammo = R"("pushForce": 3, "templateImpactEffect": "Spark", "actionsOnShoot": "Name",
                            "shootTrail": {"useShootingTrail": true, "duration": 0.1})",
         .components = R"({"$type": "BoxCollider", "center": [0, 1, 3]})",
         .files = {SPARK, ListFile("Name", R"({"$type": "ActionDebugName"})"),
                   Globals({R"({"name": "Who", "type": "SceneObject"})", R"({"name": "Where", "type": "Vector3"})"})}});
    range.Add(Mark("Crate", {0, 1, 11.5f}, Joined(WEIGHTLESS, LoggingTrigger(R"({"$type": "IgniterOnReceiveShot"})")),
                   R"("storeShooter": "Who", "storeImpactPosition": "Where")"));
    range.Arm();
    range.Fire();

    // Order matters here: both of the crate's lines come before the one from the actionsOnShoot
    // list.
    EXPECT_THAT(range.TakeInfos(), ElementsAre("Crate", "Crate", "Gunner"));
    EXPECT_EQ(Global("Who"), Value(Ref(range.shooter->Owner())));
    EXPECT_THAT(Global("Where").As<Vector3>(), IsNear(Vector3(0, 1, 11), 0.01f));
    EXPECT_THAT(range.Get<Rigidbody>("Crate").Velocity(), IsNear(Vector3(0, 0, 3), 0.01f));
    const Transform& spark = FindComponentOfType<PoolObject>()->GetTransform();
    EXPECT_THAT(spark.Position(), IsNear(Vector3(0, 1, 11), 0.01f));
    // The impact effect faces back along the shot, away from the surface.
    EXPECT_THAT(spark.Forward(), IsNear(-FORWARD));

    // The duration counts per unit of length: 0.1 s for each of the ten units from z 1 to 11 makes
    // 1 s. After 0.5 s the tail has covered half, 1 + 5 = 6, and after 1.1 s the trail is gone.
    range.StepSeconds(0.5f);
    EXPECT_THAT(TrailPoints(), ElementsAre(IsNear(Vector3(0, 1, 6), 0.2f), IsNear(Vector3(0, 1, 11), 0.01f)));
    range.StepSeconds(0.6f);
    EXPECT_FALSE(FindComponentOfType<ShootingTrailRenderer>());
}

TEST(Shots, ATrailOfNoDurationEndsAtOnce) {
    Range range({.ammo = R"("shootTrail": {"useShootingTrail": true})"});
    range.Arm();
    range.Fire();
    // Nothing is hit, so the trail ends 1000 units beyond the muzzle at z 1. With no duration its
    // tail is there from the start, and the next step removes it.
    EXPECT_THAT(TrailPoints(), testing::Each(IsNear(Vector3(0, 1, 1001))));
    range.Step();
    EXPECT_FALSE(FindComponentOfType<ShootingTrailRenderer>());
}

// The first target answers a hit by making the other shooter fire the same ammunition, so a second
// shot runs in full while the first is still going through its hits. X and Y therefore come before
// B. If both shots kept their hits in one shared place, the nested one would overwrite B.
TEST(Shots, ReturnFireWithTheSameAmmunitionDoesNotDisturbAPiercingShot) {
    Range range({.ammo = R"("shootType": "RaycastAll")"});
    const auto other =
        range.Add(R"({"$id": "other", "position": [5, 0, 0], "components": [{"$type": "CharacterShooter"}]},
        {"position": [0, 1, 5], "components": [{"$type": "BoxCollider"},
          {"$type": "Trigger", "igniters": {"keys": [-1], "values": [{"$type": "IgniterOnReceiveShot"}]},
           "items": [{"actions": [{"$type": "ActionWeaponShoot", "shooter": {"sceneObject": "@other",
                                                                             "target": "SceneObject"}}]}]}]})");
    range.Add(Joined(Mark("X", {5, 1, 5}), Mark("Y", {5, 1, 8}), Mark("B", {0, 1, 10})));
    // Arm works on range.shooter, so the other shooter is put there for one call and the first is
    // then restored. Both must be armed, or the return fire has nothing to shoot with.
    const auto first = std::exchange(range.shooter, other->GetComponent<CharacterShooter>());
    range.Arm();
    range.shooter = first;
    range.Arm();
    range.Fire();
    EXPECT_EQ(Said(range), "XYB");
}

TEST(Shots, ADelayedShotIsDroppedWhenItsAimHasGone) {
    const std::pair<std::string, std::function<void(Range&)>> cases[] = {
        {"A", [](Range&) {}},
        {"", [](Range& range) { range.shooter->StopAiming(); }},
        {"", [](Range& range) { range.shooter->Owner().SetActive(false); }},
        {"", [](Range& range) { range.shooter->SetEnabled(false), Destroy(range.shooter->muzzle); }},
    };
    // The round is already spent when Fire returns, though nothing has been hit yet. The 0.3 s
    // that follow outlast the delay of 0.2 s, so an empty result means the shot was dropped and
    // not that it is still due.
    for (const auto& [hit, meanwhile] : cases) {
        Range range({.ammo = R"("delay": 0.2)"});
        range.Add(Mark("A", {0, 1, 5}));
        range.Arm();
        range.Fire();
        EXPECT_THAT(range.Rounds(), Pair(9, 0));
        EXPECT_EQ(Said(range), "");
        meanwhile(range);
        range.StepSeconds(0.3f);
        EXPECT_EQ(Said(range), hit);
    }
}

// The expected spread grows from 1 to 15 as the deviation goes from 0 to 1: 1 + 14 * 0.5 = 8 in
// the middle. A deviation of 7 is held to 1 and so gives 15 as well.
TEST(Shots, TheSpreadIsNormalFiniteAndNoWiderThanAtADeviationOfOne) {
    World world;
    const auto ammo = Make<Ammo>();
    for (const auto& [deviation, expected] : {std::pair(0.0f, 1.0f), {0.5f, 8.0f}, {7.0f, 15.0f}}) {
        constexpr int DRAWS = 20'000;
        double squares = 0;
        // The squared length adds up three axes, hence the division by 3 to get the spread along
        // one. With 20,000 draws the estimate strays by roughly 0.3 percent, well inside the 2
        // percent allowed.
        for (int i = 0; i < DRAWS; ++i) squares += SquaredLength(ammo->CalculateError({}, {}, UP * 100.0f, deviation));
        EXPECT_NEAR(std::sqrt(squares / DRAWS / 3), expected, expected * 0.02f);
    }
}

// An empty held fires plainly; otherwise the charge is started, a plain shot is tried during it,
// and the charged shot is executed after the wait. "<>" means that the charge began and ended but
// was too short to fire, and "<C>" that the hit came before the end list spoke.
TEST(Charges, WhatFiresDependsOnTheChargeTypeAndOnHowLongItWasHeld) {
    const struct {
        std::string type;
        std::optional<float> held;
        std::string said;
    } cases[] = {
        {"DisableCharge", {}, "N"},      {"DisableCharge", 0.5f, "N"},   {"RequireCharge", {}, ""},
        {"RequireCharge", 0.1f, "<>"},   {"RequireCharge", 0.5f, "<C>"}, {"OptionalCharge", {}, "N"},
        {"OptionalCharge", 0.5f, "<C>"},
    };
    for (const auto& [type, held, said] : cases) {
        Range range({.ammo = fmt::format(R"("chargeType": "{}", "chargeValue": "Power", "shootType": "RaycastAll",
                                            "actionsOnStartCharge": "Start", "actionsOnEndCharge": "End")",
                                         type),
                     .files = {ListFile("Start", Say("<")), ListFile("End", Say(">")),
                               Globals({R"({"name": "Power", "type": "Number"})"})}});
        // The shot pierces, so it passes through both targets and the filters alone decide which
        // one speaks.
        range.Add(Joined(Mark("N", {0, 1, 5}, {}, R"("filterByShotType": "Normal")"),
                         Mark("C", {0, 1, 8}, {}, R"("filterByShotType": "Charge")")));
        range.Arm();
        range.Do(held ? Joined(Order("ActionWeaponStartChargedShot"), Order("ActionWeaponShoot"), Wait(*held),
                               Order("ActionWeaponChargedShotExecute"))
                      : Order("ActionWeaponShoot"));
        EXPECT_EQ(Said(range), said) << type;
        // Half a second gives a charge of 0.5. In the other cases the variable must stay at 0,
        // even after a hold of 0.1 s, which the tolerance of 0.04 would not hide.
        EXPECT_NEAR(Global("Power").ToFloat(), said == "<C>" ? 0.5f : 0, 0.04f) << type;
        EXPECT_FALSE(range.shooter->isChargingShot);
    }
}

TEST(Projectiles, OneLeavesTheMuzzleAtItsSpeedOrAtThatOfItsCharge) {
    for (const auto& [mode, speed] : {std::pair("Crosshair", 33.0f), {"Trajectory", 20.0f}}) {
        Range range(
            {.ammo = fmt::format(R"("shootType": "Projectile", "templateProjectile": "Shell", "aimingMode": "{}",
                                            "projectileVelocity": 33, "chargeType": "RequireCharge")",
                                 mode),
             .files = {{"Shell.json", fmt::format(R"({{"components": [{}]}})", WEIGHTLESS)}}});
        range.Add(Floor());
        range.Arm();
        // The hold of 1.2 s is longer than a full charge, which takes 1 s.
        range.Do(Joined(Order("ActionWeaponStartChargedShot"), Wait(1.2f)));
        // The arc is dereferenced in the trajectory case only, which the speed of 20 identifies.
        if (const auto arc = range.shooter->trajectoryRenderer; speed == 20) {
            // It falls one unit, which takes 0.45 s.
            EXPECT_THAT(arc->lineRenderer->positions.back(), IsNear(Vector3(0, 0, 11), 0.2f));
        }
        range.Do(Order("ActionWeaponChargedShotExecute"));

        const auto shell = FindComponentOfType<Rigidbody>();
        // Read before any further step, while the shell is still at the muzzle.
        EXPECT_THAT(shell->GetTransform().Position(), IsNear(Vector3(0, 1, 1)));
        EXPECT_THAT(shell->Velocity(), IsNear(FORWARD * speed));
        range.Step();
        EXPECT_FALSE(range.shooter->trajectoryRenderer);
    }
}

TEST(Shots, TheAmmunitionModelShowsWhileTheClipHoldsRounds) {
    Range range({.ammo = R"("templateAmmo": {"name": "Arrow"}, "templateAmmoBone": "LeftHand")", .humanoid = true});
    range.shooter->SetAmmoToClip("rounds", 1);
    range.Arm(1, 5);
    // Looks the model up afresh at each call, because it may come and go between the checks.
    const auto isShown = [&] { return bool(range.Find("LeftHand").FindChild("Arrow")); };
    EXPECT_TRUE(isShown());
    range.Fire();
    EXPECT_FALSE(isShown());
    range.Do(Order("ActionWeaponReload", R"("waitTillComplete": true)"));
    EXPECT_TRUE(isShown());
}

// The tag, weapon and ammunition compared are those of the shooter, not of the target. "Untagged"
// lets a Player's shot through, so it works as no filter. Shot types are not matched by plain
// equality: a filter of Cannon admits Laser, while an empty one turns Cannon away.
TEST(ReceivedShots, FiltersDecideWhichArrive) {
    const struct {
        std::string filter, type;
        bool arrives;
    } cases[] = {
        {"", "Laser", true},
        {"", "Hole", false},
        {"", "Cannon", false},
        {R"("filterByShotType": "Cannon")", "Laser", true},
        {R"("filterByTag": "Untagged")", "Normal", true},
        {R"("filterByTag": "Player")", "Normal", true},
        {R"("filterByTag": "Enemy")", "Normal", false},
        {R"("filterByWeapon": "Gun", "filterByAmmo": "Rounds")", "Normal", true},
        {R"("filterByWeapon": "Characters/Rifle")", "Normal", false},
        {R"("filterByAmmo": "Characters/RifleAmmo")", "Normal", false},
    };
    for (const auto& [filter, type, arrives] : cases) {
        Range range({});
        range.shooter->Owner().SetTag("Player");
        range.Add(Mark("A", {0, 0, 2}, {}, filter));
        range.Arm();
        range.Do(Order("ActionNotifyShot", fmt::format(R"("radius": 3, "shotType": "{}")", type)));
        EXPECT_EQ(Said(range), arrives ? "A" : "") << filter << type;
    }
}

TEST(ReceivedShots, AnAreaShotReachesEachColliderOnItsLayers) {
    Range range({});
    range.Add(Joined(Mark("A", {1, 0, 0}, R"({"$type": "SphereCollider", "isTrigger": true})"), Mark("B", {-1, 0, 0}),
                     Mark("far", {9, 0, 0})));
    range.Do(Order("ActionNotifyShot", R"("radius": 2)"));
    // A is heard twice because it has two colliders, the trigger included; far is 9 units away,
    // outside the radius of 2.
    EXPECT_EQ(Said(range), "AAB");

    range.Find("B").SetLayer(Layer::UI);
    // The mask has one bit per layer, so A, still on its old layer, is passed over. B must be
    // heard even though the callback switches its owner off.
    DeliverAreaShot({}, 2, {}, ShotType::Laser, {1u << Layer::UI},
                    [](Collider& collider) { collider.Owner().SetActive(false); });
    EXPECT_EQ(Said(range), "B");
    EXPECT_FALSE(range.Find("B").IsActiveSelf());
}

}  // namespace
}  // namespace Testing
