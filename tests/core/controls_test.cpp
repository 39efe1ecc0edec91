/*
 * Feeds mouse, touch and key input to a World and checks how the event system, the touch stick,
 * buttons, input fields and hotspots answer. Input handed to InputFeed is looked at only after a
 * Step, so a test feeds, steps and then checks, in that order. The objects come from JSON,
 * together with the canvas, camera or player they depend on. The last test adds a type of its own
 * to show how a plugin is hooked in.
 */
#include "core/services/controls.h"

#include "core/runtime/hotspot.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "core/services/touch_stick.h"
#include "platform/content/scenes.h"
#include "platform/device/cursor.h"
#include "platform/input/input.h"
#include "platform/scene/search.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider_pointing.h"
#include "platform/ui/event_system.h"
#include "tests/core/logic.h"

namespace Testing {
namespace {

// The middle of a screen of 1280 by 720, which the stick's corner positions below also assume.
const Vector2 CENTRE{640, 360};
constexpr std::string_view CAMERA = R"({"name": "Eye", "tag": "MainCamera", "components": [{"$type": "Camera"}]})";

void AddCanvas(World& world, std::string_view children) {
    world.Add(fmt::format(R"({{"components": [{{"$type": "Canvas"}}], "children": [{}]}})", children));
    world.Step();
}

// Press and release fall in separate frames, so each is seen on its own. The button may be a key
// as well, such as Return.
void Click(World& world, Vector2 at, KeyCode button) {
    InputFeed::MouseMove(at, {});
    for (const bool down : {true, false}) {
        InputFeed::Key(button, down);
        world.Step();
    }
}

TEST(EventSystemManager, ReplacesTheScenesEventSystemAndEquipsEachScenesCamera) {
    const std::string scene = fmt::format(R"({{"objects": [{}, {{"name": "First", "$id": "first", "components": [
        {{"$type": "Trigger"}}, {{"$type": "EventSystem", "firstSelected": "@first"}}, {{"$type": "InputModule"}}]}}]}})",
                                          CAMERA);
    World world(
        {.files = {{"Scenes/A.json", scene},
                   {"Scenes/B.json", R"({"objects": [{"name": "Untagged", "components": [{"$type": "Camera"}]}]})"}},
         .scene = "A"});
    world.Step();
    // The scene brings its own event system and input module. Only the manager's may remain, but
    // the object the scene wanted selected first must be carried over.
    EXPECT_THAT(FindComponentsOfType<EventSystem>(),
                ElementsAre(EventSystemManager::Instance()->GetComponent<EventSystem>()));
    EXPECT_EQ(FindComponentsOfType<InputModule>().size(), 1u);
    EXPECT_EQ(EventSystem::Current()->Selected()->Name(), "First");
    EXPECT_EQ(world.Find("Eye").GetComponents<HookCamera>().size(), 1u);
    EXPECT_EQ(world.Find("Eye").GetComponents<PhysicsRaycaster>().size(), 1u);

    Scenes::Load("B", LoadSceneMode::Single, Work::Own);
    world.Step();
    // The camera in B has no MainCamera tag. It is hooked and given a raycaster all the same, in
    // place of the one that went with scene A.
    EXPECT_EQ(HookCamera::HookedObject()->Name(), "Untagged");
    EXPECT_TRUE(HookCamera::Instance()->Get<PhysicsRaycaster>());
}

TEST(TouchStick, FollowsAFingerFromEitherCornerPivot) {
    // The stick is 300 wide and high, so its middle lies 150 from both edges: (150, 150) at the
    // bottom left and (1280 - 150, 720 - 150) at the top right.
    for (const auto& [anchor, middle] : {std::pair("BottomLeft", Vector2(150)), {"TopRight", Vector2(1130, 570)}}) {
        SCOPED_TRACE(anchor);
        World world;
        AddCanvas(world, fmt::format(R"({{"name": "Stick", "$id": "stick", "components": [
            {{"$type": "RectTransform", "anchor": "{}", "size": [300, 300]}}, {{"$type": "Image"}},
            {{"$type": "TouchStick", "jsContainer": "@stick", "joystick": "@knob"}}],
            "children": [{{"name": "Knob", "$id": "knob", "components": [
                {{"$type": "RectTransform", "size": [80, 80]}}, {{"$type": "Image"}}]}}]}})",
                                     anchor));
        const TouchStick& stick = world.Get<TouchStick>("Stick");
        EXPECT_FALSE(EventSystemManager::Instance()->IsPointerOverUI(0));

        InputFeed::TouchDown(0, middle + Vector2(75, 0));
        world.Step();
        // The direction is the finger's offset divided by half the width: 75 / 150 = 0.5.
        EXPECT_THAT(stick.GetDirection(), IsNear(Vector2(0.5f, 0)));
        EXPECT_TRUE(EventSystemManager::Instance()->IsPointerOverUI(0));

        // The finger is still inside the square but about 211 from its middle, beyond the radius
        // of 150. The direction is therefore cut to length 1, which is 0.7071 on each axis.
        InputFeed::TouchMove(0, middle + Vector2(149));
        world.Step();
        EXPECT_THAT(stick.GetDirection(), IsNear(Vector2(0.7071f)));
        // The knob moves 100 units for a direction of length 1, so 0.7071 puts it at 70.71.
        EXPECT_THAT(world.Get<RectTransform>("Knob").AnchoredPosition(), IsNear(Vector2(70.71f), 0.01f));

        InputFeed::TouchUp(0, middle);
        world.Step();
        EXPECT_EQ(stick.GetDirection(), Vector2());
        EXPECT_THAT(world.Get<RectTransform>("Knob").AnchoredPosition(), IsNear(Vector2()));
    }
}

TEST(ButtonActions, AnswersTheLeftButtonAndSubmitWhileInteractable) {
    World world;
    AddCanvas(world, R"({"name": "Go", "components": [{"$type": "RectTransform", "size": [200, 80]}, {"$type": "Image"},
        {"$type": "ButtonActions", "actions": {"$id": "list", "actionsList": [{"$type": "ActionDebugName"}]},
         "onClick": [{"target": "@list", "method": "ExecuteWithTarget"}]}]})");
    Click(world, CENTRE, KeyCode::Mouse1);
    EXPECT_EQ(Said(world), "");
    Click(world, CENTRE, KeyCode::Mouse0);
    // The action is given no object and logs the one its run was started with, so "Go" shows that
    // ExecuteWithTarget passes on the button's own object.
    EXPECT_EQ(Said(world), "Go");
    Click(world, CENTRE, KeyCode::Return);
    EXPECT_EQ(Said(world), "Go");

    world.Get<ButtonActions>("Go").interactable = false;
    Click(world, CENTRE, KeyCode::Mouse0);
    EXPECT_EQ(Said(world), "");
}

TEST(InputFieldVariable, IsBoundOnlyToAVariableThatHasAValue) {
    World world({.files = {Globals({R"({"name": "Pilot", "type": "String", "varStr": "Ada"})",
                                    R"({"name": "Unset", "type": "String"})"})}});
    AddCanvas(world, R"({"name": "Bound", "components": [{"$type": "InputFieldVariable", "variable": "Pilot"}]},
                        {"name": "Loose", "components": [{"$type": "InputFieldVariable", "variable": "Unset"}]})");
    EXPECT_EQ(world.Get<InputField>("Bound").GetText(), "Ada");
    for (const char* field : {"Bound", "Loose"}) world.Get<InputField>(field).SetText("Bea");
    // Typing in a bound field writes to the variable. "Unset" has no value, so its field is never
    // tied to it and the same text leaves it empty.
    EXPECT_EQ(VariablesManager::GetGlobal("Pilot"), Value("Bea"));
    EXPECT_EQ(VariablesManager::GetGlobal("Unset"), Value());
}

TEST(CanvasRenderMode, AppliesTheGeneralSetting) {
    World world({.files = {{"Tessera/Databases/DatabaseGeneral.json",
                            R"({"$type": "DatabaseGeneral", "generalRenderMode": "ScreenSpaceCamera"})"}}});
    // The camera is added before the canvas, which has to find it as its worldCamera.
    world.Add(CAMERA);
    const auto canvas = world.AddWith<Canvas>(R"({"$type": "Canvas"}, {"$type": "CanvasRenderMode"})");
    EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera->Name(), "Eye");
}

constexpr std::string_view PLAYER = R"({"name": "Player", "position": [3, 0, 0], "components": [
    {"$type": "HookPlayer"}, {"$type": "SphereCollider"}, {"$type": "Rigidbody", "isKinematic": true}]})";

TEST(Hotspot, ChangesTheCursorWhileThePlayerIsWithinItsTriggersReach) {
    World world({.files = {{"Hand.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)"}}});
    world.Add(Joined(CAMERA, PLAYER, R"({"name": "Lever", "position": [0, 0, 4], "components": [
        {"$type": "BoxCollider"}, {"$type": "Trigger", "minDistance": true},
        {"$type": "Hotspot", "cursorData": {"enabled": true, "mouseOverCursor": "Hand.svg"}}]})"));
    InputFeed::MouseMove(CENTRE, {});
    for (const float x : {3.0f, 3.1f, 2.0f}) {
        world.Find("Player").GetTransform().SetPosition({x, 0, 0});
        world.Step();
        // The lever is 4 away along Z, so x = 3 puts the player at a distance of 5, just within
        // reach, 3.1 at about 5.06, outside, and 2 back inside. The image must therefore appear,
        // go and come again.
        EXPECT_EQ(bool(Cursor::Image()), x <= 3) << x;
    }
    // The player is still within reach here, so the hotspot has to take its cursor back as it is
    // destroyed.
    Destroy(world.Find("Lever"));
    world.Step();
    EXPECT_FALSE(Cursor::Image());
}

TEST(Hotspot, ShowsOneIndicatorWhileItsTargetIsNear) {
    World world;
    world.Add(Joined(PLAYER, R"(
        {"components": [{"$type": "Hotspot",
            "proximityData": {"enabled": true, "offset": [0, 2, 0], "template": {"name": "Arrow", "scale": [3, 3, 3]}}}]},
        {"components": [{"$type": "Hotspot",
            "proximityData": {"enabled": true, "targetPlayer": false, "template": {"name": "Not for the player"}}}]})"));
    const auto arrowWithPlayerAt = [&](float x) {
        world.Find("Player").GetTransform().SetPosition({x, 0, 0});
        world.Step(3);
        return FindObjectNamed("Arrow");
    };
    EXPECT_FALSE(arrowWithPlayerAt(3));
    const Ref<SceneObject> arrow = arrowWithPlayerAt(1);
    EXPECT_EQ(arrow->GetTransform().Position(), Vector3(0, 2, 0));
    // The template asks for a scale of 3, but the indicator is shown at 1; only the offset above
    // the hotspot is taken from the settings.
    EXPECT_EQ(arrow->GetTransform().LocalScale(), Vector3(1));
    EXPECT_FALSE(arrowWithPlayerAt(3));
    // The same object comes back on the second approach: it is hidden while the player is away,
    // not destroyed and built again.
    EXPECT_EQ(arrowWithPlayerAt(1), arrow);
    // The second hotspot has targetPlayer off, so the player standing near it brings up nothing.
    EXPECT_FALSE(FindObjectNamed("Not for the player"));
}

// Describe names the field that is read from "headTrackData", so the plugin's settings sit in the
// hotspot's own JSON.
struct GreeterData : HotspotData {
    std::string greeting;

    void Describe(Fields& fields) override { fields("greeting", greeting); }
};

class Greeter : public IHPComponent<GreeterData> {
public:
    // Both the settings and the link back to the hotspot are used here, so they must be filled in
    // before Initialize is called.
    void Initialize() override { Log::Info(data->greeting + data->hotspot->Name()); }
};

TEST(Hotspot, TakesItsHeadTrackPluginFromAHigherLayer) {
    World world;
    // Registered before the object is added, so that the hotspot knows which data type to read and
    // which component to create.
    Hotspot::RegisterHeadTrack<Greeter>();
    world.Add(R"({"name": "Sign", "components": [{"$type": "Hotspot", "headTrackData": {"greeting": "Hello, "}}]})");
    EXPECT_EQ(Said(world), "Hello, Sign");
}

}  // namespace
}  // namespace Testing
