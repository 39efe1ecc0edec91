/*
 * Plays aiming and firing from the finger to the HUD: a drag on the touch pad moves the cursor,
 * the aim follows it into the scene, and the shooter of the selected slot fires. The fixture
 * builds the scene from JSON and installs the loadout before each test body runs. The tests then
 * read the rounds left from the slot texts, so the HUD is checked along with the weapons.
 */
#include "game/combat/aim_cursor.h"
#include "game/flow/game_manager.h"
#include "game/ui/fight_canvas.h"
#include "platform/scene/search.h"
#include "tests/support/fingers.h"

namespace Testing {
namespace {

using namespace Gunship;

// The argument is spliced in as the last members of the ammo object, so it must be bare JSON
// members without a comma at either end. The doubled braces are literal ones for the formatter.
// The spread is zero, so that shots go straight.
std::string WeaponFile(std::string_view ammo) {
    return fmt::format(
        R"({{"$type": "Weapon", "attachment": "Root", "template": {{"components": [{{"$type": "WeaponMuzzle"}}]}},
        "defaultAmmo": {{"$id": "ammo", "infiniteAmmo": true, "aimingMode": "None", "minSpread": 0, "maxSpread": 0,
                        "layerMask": ["Default"], {}}}}})",
        ammo);
}

/// An aircraft with a gun, an empty slot, a cannon and a laser, facing a wall; and a HUD with one slot more.
struct Combat : testing::Test {
    static constexpr int GUN = 0, EMPTY = 1, CANNON = 2, LASER = 3;

    Combat() {
        std::string widgets, records;
        // One pass writes both the widget and the record that refers to it, so their ids cannot
        // drift apart. The second argument is the comma before every element but the first: for 1
        // the record is ,{"Toggle": "@s1", "AmmoCount": "@s1", "AdBtn": "@u1"}.
        for (int i = 0; i < 5; ++i) {
            widgets += fmt::format(
                R"({1}{{"name": "Slot {0}", "$id": "s{0}", "components": [{{"$type": "Toggle", "group": "@hud"}}, {{"$type": "Text"}}],
                "children": [{{"name": "Unlock {0}", "$id": "u{0}", "active": false, "components": [{{"$type": "Button"}}]}}]}})",
                i, i ? "," : "");
            records +=
                fmt::format(R"({1}{{"Toggle": "@s{0}", "AmmoCount": "@s{0}", "AdBtn": "@u{0}"}})", i, i ? "," : "");
        }
        world.Add(
            R"({"components": [{"$type": "GameManager", "_Settings": "Settings", "template": "Slot"}, {"$type": "ObjectPools"},
                                     {"$type": "LevelManager", "levels": [{"loadoutID": 99}]}]},
            {"tag": "MainCamera", "components": [{"$type": "Camera"}]},
            {"name": "Wall", "position": [0, 0, 20], "components": [{"$type": "BoxCollider", "size": [9, 9, 1]}]},
            {"components": [{"$type": "Canvas", "scaling": "Pixels"}, {"$type": "Image"}, {"$type": "TouchPad", "$id": "pad"}],
             "children": [{"name": "Cursor", "$id": "cursor", "components": [{"$type": "RectTransform", "anchor": "BottomLeft"},
                {"$type": "AimCursor", "pad": "@pad", "waitTimeImg": {}, "target": {"sceneObject": "@aim"}}]}]},
            {"name": "Aim", "$id": "aim", "components": [{"$type": "AimTarget", "cursor": "@cursor", "target": "@aim"}]},
            {"$id": "hud", "components": [{"$type": "ToggleGroup"}, {"$type": "FightCanvas", "_weaponSlots": [)" +
            records + R"(]}], "children": [)" + widgets + "]}");
        // The scene gets a frame before the level starts, and then a second, because the weapons
        // are installed after a delay.
        world.Step();
        Game().OnLevelStart();
        world.StepSeconds(1);
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    std::string Shown(int slot) { return world.Get<Text>(fmt::format("Slot {}", slot)).text; }

    void Select(int slot) {
        world.Get<Toggle>(fmt::format("Slot {}", slot)).SetOn(true);
        world.Step();
    }

    void Hold(float seconds) {
        finger.Press({100, 100});
        world.StepSeconds(seconds);
        finger.Lift();
        world.Step();
    }

    World world{
        {.files = {
             {"project.json", R"({"layers": {"Player": 8}})"},
             {"Scenes/HomeAdditive.json", "{}"},
             {"Tessera/Databases/DatabaseVariables.json",
              R"({"$type": "DatabaseVariables", "variables": {"references": [
            {"variable": {"name": "CanFire", "type": "Bool"}}, {"variable": {"name": "TouchSensitivity", "type": "Vector2", "varVc2": [2, 1]}}]}})"},
             {"Slot.json",
              R"({"layer": "Player", "components": [{"$type": "CharacterController"}, {"$type": "AircraftShooter"},
            {"$type": "Character", "characterLocomotion": {"useGravity": false, "runSpeed": 0}}]})"},
             {"Gun.json", WeaponFile(R"("ammoID": "gun", "fireRate": 2, "clipSize": 10, "reloadDuration": 0.3)")},
             {"Cannon.json", WeaponFile(R"("ammoID": "cannon", "fireRate": 2, "clipSize": 4, "reloadDuration": 0.3)")},
             {"Laser.json", WeaponFile(R"("ammoID": "laser", "fireRate": 2, "clipSize": 3, "reloadDuration": 0.3)")},
             {"Settings.json", R"({"$type": "GameSettings",
            "_Loadouts": [{"Slots": [{"equipment": "Gun"}, {}, {"equipment": "Cannon"}, {"equipment": "Laser"}]}],
            "_WeaponAugments": [{"weapon": "Gun", "weaponType": "Automatic"}, {"weapon": "Cannon", "weaponType": "SemiAutomatic", "IsReward": true},
                                {"weapon": "Laser", "weaponType": "Automatic", "IsLaser": true, "IsEnergy": true}],
            "_AmmoAugment": [{"Ammo": "Laser@ammo", "OverrideTemplate": {"$template": "Ray"}}]})"},
             {"Ray.json", R"({"components": [{"$type": "Beam"}]})"}}}};
    // Must stay below the world, which it is made from: members are initialised in the order of
    // their declaration.
    Finger finger{world};
};

}  // namespace

TEST_F(Combat, TheDefaultLoadoutArmsEachSlotUnderItsOwnSaveName) {
    // The laser is an energy weapon and shows a share of its clip, 3 of 3, where the others show
    // rounds. The empty slot and the HUD's spare one both read 0.
    EXPECT_THAT((std::vector{Shown(GUN), Shown(EMPTY), Shown(CANNON), Shown(LASER), Shown(4)}),
                ElementsAre("10", "0", "4", "100%", "0"));
    EXPECT_NE(Game().Shooters()[GUN]->GetUniqueName(), Game().Shooters()[CANNON]->GetUniqueName());
    EXPECT_EQ(Game().Shooters()[GUN]->targPrecision, 0);
    // The file's rate of 2 shots a second comes back as the interval between them, 1 / 2 = 0.5
    // seconds.
    EXPECT_EQ(Game().FireRate(), 0.5f);

    // A second install, within the first one's delay.
    Game().OnLevelStart();
    world.Step(2);
    Game().OnLevelStart();
    world.StepSeconds(1);
    // One child for each slot of the loadout, the empty one included; installs that added up would
    // leave more.
    EXPECT_EQ(world.Find("Shootes").ChildCount(), 4);
    EXPECT_EQ(Shown(GUN), "10");
}

TEST_F(Combat, AnAutomaticWeaponFiresWhileHeldAndAnotherOnReleaseOnceTheCircleIsFull) {
    // The rows share one world and depend on their order: each short hold fires nothing, so the
    // long one after it starts from a full clip. In 1.2 seconds the gun fires twice, 10 - 2 = 8,
    // at half a second between shots. The cannon fires once however long it is held, 4 - 1 = 3.
    const struct {
        int slot;
        float held;
        std::string left;
    } cases[] = {{GUN, 0.4f, "10"}, {GUN, 1.2f, "8"}, {CANNON, 0.3f, "4"}, {CANNON, 1.2f, "3"}};
    for (const auto& [slot, held, left] : cases) {
        Select(slot);
        Hold(held);
        world.Step();
        EXPECT_EQ(Shown(slot), left) << "slot " << slot << " held " << held;
        EXPECT_FALSE(GameManager::GetVariable<bool>("CanFire"));
    }
}

TEST_F(Combat, TheCursorStopsAtTheEdgeAndTheAimStaysWhereItLastHit) {
    finger.Press({100, 100}).Drag({10, 10});
    // The sensitivity of (2, 1) turns the drag of (10, 10) into (20, 10), added to the middle of a
    // 1280 by 720 screen: (640 + 20, 360 + 10).
    EXPECT_EQ(world.Get<RectTransform>("Cursor").AnchoredPosition(), Vector2(660, 370));
    finger.Drag({900, 0});
    // The drag would lead to 660 + 900 * 2 = 2460, which is cut to the screen's width.
    EXPECT_EQ(world.Get<RectTransform>("Cursor").AnchoredPosition(), Vector2(1280, 370));
    // The near face of the wall: its centre is at 20 and it is 1 thick.
    EXPECT_NEAR(world.Find("Aim").GetTransform().Position().z, 19.5f, 1e-3);
}

TEST_F(Combat, ALaserShotTakesTwoRoundsAndItsBeamBurnsBuildingsAway) {
    world.Find("Wall").SetTag("Builder");
    Select(LASER);
    finger.Press({100, 100});
    world.StepSeconds(0.8f);
    // The shot took two rounds of three, so a third of the clip is left.
    EXPECT_EQ(Shown(LASER), "33.33334%");
    EXPECT_FALSE(world.Find("Wall").IsActiveSelf());
    EXPECT_TRUE(FindComponentOfType<Beam>());
    finger.Lift();
    // Checked without a step in between: lifting the finger must itself remove the beam.
    EXPECT_FALSE(FindComponentOfType<Beam>());
}

TEST_F(Combat, ARewardSlotIsLockedButCanBeSelected) {
    EXPECT_TRUE(world.Find("Unlock 2").IsActiveSelf());
    Select(CANNON);
    EXPECT_EQ(Game().Shooter().Get(), Game().Shooters()[CANNON].Get());
    // This changes only what the HUD shows. The unlock button goes, while the manager still counts
    // the slot as locked, so neither can be read from the other.
    FindComponentOfType<FightCanvas>()->OnEnableWeapon(CANNON, true);
    EXPECT_FALSE(world.Find("Unlock 2").IsActiveSelf());
    EXPECT_TRUE(Game().IsLocked(CANNON));
}

}  // namespace Testing
