/*
 * Drives the player character with fed keys, mouse and touches and checks where its body goes.
 * Player and CAMERA supply the JSON of the scene, and OnScreen turns a ground point into the place
 * to click or tap, which needs a main camera. A key that is fed as pressed stays down over the
 * following steps until it is fed as released. The last two tests use a bare world, for a missing
 * camera and for loading scenes.
 */
#include "core/services/hooks.h"
#include "modules/characters/player_character.h"
#include "platform/content/scenes.h"
#include "platform/input/input.h"
#include "tests/modules/characters/stage.h"
#include "tests/support/fingers.h"

namespace Testing {
namespace {

/// Looks down at the origin along +X, so "up" on the keys is +X and "right" is -Z.
constexpr std::string_view CAMERA =
    R"({"name": "Camera", "tag": "MainCamera", "position": [-10, 20, 0], "rotation": [63.4, 90, 0],
        "components": [{"$type": "Camera"}]})";

// Fields passed by a caller replace the default wholly, so such a player gets `"save": false` only
// if the caller repeats it.
std::string Player(std::string_view fields = R"("save": false)") {
    return fmt::format(R"({{"$template": "Characters/Body", "name": "Player",
                           "components": [{{"$type": "PlayerCharacter", {}}}]}})",
                       fields);
}

Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point); }

TEST(Player, WalksJumpsAndDashesInEveryInputMode) {
    // `way` is on the ground, x then z. Directional keys follow the camera, so D gives -Z. A tank
    // goes along its own forward, +Z at the start, and a side scroller keeps to its one axis.
    const struct {
        std::string_view settings;
        KeyCode key;
        Vector2 way;
    } cases[] = {
        {R"("inputType": "Directional")", KeyCode::UpArrow, {1, 0}},
        {R"("inputType": "Directional", "useAcceleration": false)", KeyCode::D, {0, -1}},
        {R"("inputType": "TankControl")", KeyCode::UpArrow, {0, 1}},
        {R"("inputType": "SideScrollX")", KeyCode::RightArrow, {1, 0}},
        {R"("inputType": "SideScrollX", "invertAxis": true)", KeyCode::RightArrow, {-1, 0}},
        {R"("inputType": "SideScrollZ")", KeyCode::LeftArrow, {0, -1}},
        {R"("inputType": "PointAndClick")", KeyCode::Mouse0, {0, -1}},
        {R"("inputType": "FollowPointer", "mouseButtonMove": "RightClick")", KeyCode::Mouse1, {0, -1}},
    };
    for (const auto& [settings, key, way] : cases) {
        SCOPED_TRACE(settings);
        Stage stage(Joined(Player(settings), Floor(), CAMERA));
        InputFeed::MouseMove(OnScreen({0, 0, -15}), {});
        InputFeed::Key(key, true);
        stage.Step(60);
        EXPECT_GT(glm::length(stage.Spot()), 2);
        EXPECT_THAT(Normalized(stage.Spot()), IsNear(way, 0.02f));

        const Vector2 beforeDash = stage.Spot();
        stage.Do(R"({"$type": "ActionCharacterDash"})");
        stage.Step(12);
        EXPECT_GT(glm::dot(stage.Spot() - beforeDash, way), 3);

        // Gives the dash time to pass before the jump is asked for.
        stage.Step(12);
        InputFeed::Key(KeyCode::Space, true);
        stage.Step(30);
        EXPECT_GT(stage.body.Position().y, 1.5f);
    }
}

TEST(Player, ATankTurnsOnTheSpot) {
    Stage stage(Joined(Player(R"("inputType": "TankControl")"), Floor()));
    InputFeed::Key(KeyCode::RightArrow, true);
    stage.Step(15);
    // Above 0.5 means a turn to the right of more than 30 degrees.
    EXPECT_GT(stage.body.Forward().x, 0.5f);
    EXPECT_THAT(stage.Spot(), IsNear(Vector2()));
}

TEST(Player, CoastsToAFullStopAndHeedsNoInputWithoutControl) {
    Stage stage(Joined(Player(), Floor(), CAMERA));
    InputFeed::Key(KeyCode::W, true);
    stage.Step(60);
    InputFeed::Key(KeyCode::W, false);
    stage.Step(10);
    EXPECT_EQ(stage.hero.GetCharacterMotion(), 2);
    stage.Step(45);
    EXPECT_EQ(stage.hero.GetCharacterMotion(), 0);

    const Vector3 stopped = stage.body.Position();
    stage.Do(R"({"$type": "ActionCharacterProperies", "valueBool": false})");
    // W was released earlier, so this is a new press, made after control was taken away, and not
    // an old one still held.
    InputFeed::Key(KeyCode::W, true);
    InputFeed::Key(KeyCode::Space, true);
    stage.Step(20);
    EXPECT_THAT(stage.body.Position(), IsNear(stopped));
}

TEST(Player, ATouchOnAControlDoesNotSendItWalking) {
    Stage stage(Joined(Player(), Floor(), CAMERA, R"({"components": [{"$type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"$type": "RectTransform", "anchor": "Left", "size": [99, 99]},
                                         {"$type": "Image"}]}]})"));
    stage.Do(R"({"$type": "ActionPlayerMovementInput", "inputType": "PointAndClick"})");
    stage.Step(2);
    Tap(stage, "Panel");
    stage.Step(30);
    EXPECT_THAT(stage.Spot(), IsNear(Vector2()));
    // The same gesture on open ground does send the player off, which shows that the panel held
    // the first tap back.
    Tap(stage, OnScreen({3, 0, 2}));
    stage.Step(90);
    EXPECT_THAT(stage.Spot(), IsNear(Vector2(3, 2), 0.06f));
}

TEST(Player, TheTouchStickSteersAndShowsOnlyWhileItCanBeUsed) {
    Stage stage(Joined(Player(R"("forceDisplayTouchstick": true)"), Floor(), CAMERA),
                {{"Scenes/Empty.json", R"({"objects": []})"}});
    Finger thumb(stage);
    thumb.Press("Stick").Drag({0, 200}, 60);
    EXPECT_GT(stage.Spot().x, 1);

    // Taken before the scene changes and read afterwards: the stick outlives the player's scene
    // and must be hidden once that player is gone.
    const SceneObject& stick = stage.Find("Stick");
    for (const bool controllable : {false, true}) {
        stage.locomotion.SetIsControllable(controllable);
        EXPECT_EQ(stick.IsActiveSelf(), controllable);
    }
    Scenes::Load("Empty", LoadSceneMode::Single, Work::Own);
    stage.Step();
    EXPECT_FALSE(stick.IsActiveSelf());
}

TEST(Player, ComplainsOfAMissingCamera) {
    World world({.shipped = {"Characters"}});
    world.Add(Player());
    world.Step();
    // A single matcher in ElementsAre also demands that there is no second error.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("No Main Camera found.")));
}

TEST(Player, APoseIsCarriedIntoTheNextSceneOnce) {
    World world;
    world.content.Write("Scenes/Next.json", R"({"objects": [{"position": [1, 0, 0], "components": [
        {"$type": "PlayerCharacter", "inputType": "TankControl"}]}]})");
    RunActions(world, R"({"$type": "ActionLoadScenePlayer", "sceneName": "Next", "playerPosition": [7, 0, 3],
                          "playerRotation": [0, 90, 0]})");
    world.Step();
    // One point checks both halves of the pose: from (7, 0, 3), turned by 90 degrees, forward is
    // +X and leads to (8, 0, 3).
    EXPECT_THAT(HookPlayer::Instance()->GetTransform().PointToWorld(FORWARD), IsNear(Vector3(8, 0, 3)));
    EXPECT_EQ(HookPlayer::Instance()->Get<Character>()->GetUniqueName(), "character:player");
    // The plain load must find the player at the scene's own (1, 0, 0), because the first load
    // used the pose up.
    Scenes::Load("Next", LoadSceneMode::Single, Work::Own);
    world.Step();
    EXPECT_THAT(HookPlayer::Instance()->GetTransform().Position(), IsNear(RIGHT));
}

}  // namespace
}  // namespace Testing
