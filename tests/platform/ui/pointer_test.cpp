/*
 * Plays mouse and finger input against canvases and colliders and checks which handlers hear it,
 * and in what order. The small components below append a word to `heard` for each call, and a test
 * compares the whole string through `TakeHeard`. Input is only fed in; the handlers hear of it
 * when the world steps. On the default screen of 1280 by 720 one canvas unit is one pixel, so
 * offsets between boxes can be read as pixels.
 */
#include "platform/base/engine_local.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider_pointing.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_module.h"
#include "tests/platform/ui/screens.h"

namespace Testing {
namespace {

EngineLocal<std::string> heard;

// Empties the record as well, so each expectation covers only what came after the one before.
std::string TakeHeard() { return std::exchange(*heard, {}); }

class Presses : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { *heard += Name() + ":down "; }
    void OnPointerUp(const PointerEvent&) override { *heard += Name() + ":up "; }
    // Names the button instead of the event, so a click reads as `A:Left` or `A:Right`.
    void OnPointerClick(const PointerEvent& event) override {
        *heard += fmt::format("{}:{} ", Name(), EnumName(event.button));
    }
};

class Hovers : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { *heard += Name() + ":enter "; }
    void OnPointerExit(const PointerEvent&) override { *heard += Name() + ":exit "; }
};

class Drags : public Component, public DragHandler {
public:
    // Only the sideways part is noted, and a whole number prints without decimals, as in `Pad:2`.
    void OnDrag(const PointerEvent& event) override { *heard += fmt::format("{}:{} ", Name(), event.delta.x); }
};

class MouseOvers : public Component, public MouseOverHandler {
public:
    void OnMouseEnter() override { *heard += "enter "; }
    void OnMouseOver() override { *heard += "over "; }
    void OnMouseExit() override { *heard += "exit "; }
};

class Pointers : public testing::Test {
protected:
    // The classes have to be registered before a test adds JSON that names them.
    Pointers() { world.Register<Presses, Hovers, Drags, MouseOvers>(); }

    // The Image gives the pointer something to hit; the handler beside it does the listening.
    static std::string With(std::string_view type) {
        return fmt::format(R"({{"$type": "Image"}}, {{"$type": "{}"}})", type);
    }

    void MoveMouseTo(Vector2 point) {
        InputFeed::MouseMove(point, {});
        world.Step();
    }

    World world;
};

TEST_F(Pointers, AClickIsAPressAndAReleaseOnTheSameHandler) {
    // Icon sticks out of A, reaching from 50 to 250 where A ends at 100, and has no handler of its
    // own.
    world.Add(CanvasOf(Box("A", With("Presses"), 0, Box("Icon", R"({"$type": "Image"})", 150))));
    // Pressed on Icon outside A and released on A itself: both lead to A's handler, so it is a
    // click.
    Drag(world, "Icon", {-150, 0});
    EXPECT_EQ(TakeHeard(), "A:down A:up A:Left ");
    // A reaches only 50 up from its middle, so this release is off it. A still hears the release,
    // but no click.
    Drag(world, "A", {0, 200});
    EXPECT_EQ(TakeHeard(), "A:down A:up ");

    Finger(world).Press("A");
    // Input that is cut off ends the press without a click.
    InputFeed::ReleaseAll();
    world.Step();
    EXPECT_EQ(TakeHeard(), "A:down A:up ");

    MoveMouseTo(ScreenPointOf(world, "A"));
    InputFeed::Key(KeyCode::Mouse1, true);
    // Down and up within one frame must still be heard as a full click.
    InputFeed::Key(KeyCode::Mouse1, false);
    world.Step();
    EXPECT_EQ(TakeHeard(), "A:down A:up A:Right ");
}

TEST_F(Pointers, FingersWorkApart) {
    world.Add(CanvasOf(Box("Pad", With("Drags"), -300) + "," + Box("Fire", With("Presses"), 300)));
    Finger left(world, 7), right(world, 3);
    left.Press("Pad").Drag({2, 0});
    right.Press("Fire");
    // Ends at 102, outside both boxes, yet Pad goes on hearing the drag that began on it.
    left.Drag({400, 0});
    right.Lift();
    left.Lift();
    EXPECT_EQ(TakeHeard(), "Pad:2 Fire:down Pad:400 Fire:up Fire:Left ");
}

TEST_F(Pointers, ADragTakesOverFromAPressOnlyPastAWobble) {
    world.Add(CanvasOf(Box("Pad", With("Drags"), 0, Box("Fire", With("Presses")))));
    Drag(world, "Fire", {4, 0});
    EXPECT_EQ(TakeHeard(), "Fire:down Fire:up Fire:Left ");
    // 40 is still well inside Fire, so the click is lost to the drag and not to leaving the
    // button. Pad then gets the full 40, with nothing taken off for the wobble.
    Drag(world, "Fire", {40, 0});
    EXPECT_EQ(TakeHeard(), "Fire:down Fire:up Pad:40 ");
}

TEST_F(Pointers, AMouseHoversAndAFingerLeavesWhenItLifts) {
    world.Add(CanvasOf(Box("Outer", With("Hovers"), 0, Box("Inner", With("Hovers"), 150))));
    // Inner's middle is outside Outer's rectangle, but entering a child enters its parent too.
    // Moving on to Outer then exits only Inner.
    MoveMouseTo(ScreenPointOf(world, "Inner"));
    MoveMouseTo(ScreenPointOf(world, "Outer"));
    const InputModule& module = *EventSystem::Current()->GetComponent<InputModule>();
    EXPECT_EQ(module.LastEventOf(InputModule::MOUSE_POINTER)->hit.object->Name(), "Outer");
    MoveMouseTo({0, 0});
    EXPECT_EQ(TakeHeard(), "Inner:enter Outer:enter Inner:exit Outer:exit ");

    Tap(world, "Outer");
    world.Step();
    EXPECT_EQ(TakeHeard(), "Outer:enter Outer:exit ");
    // A lifted finger leaves no event behind, while the mouse above keeps its last one.
    EXPECT_FALSE(module.LastEventOf(0));
}

TEST_F(Pointers, APressOutlivesItsTargetAndItsEventSystem) {
    world.Add(CanvasOf(Box("A", With("Presses"), -300) + "," + Box("B", With("Presses"), 300)));
    Finger finger(world);
    finger.Press("A");
    // The finger is still down on A, so the frames that follow run with a target that is gone.
    Destroy(world.Find("A"));
    finger.Drag({5, 0}, 2).Lift();
    finger.Press("B");
    // B has to hear its release even so, but gets no click.
    Destroy(EventSystem::Current()->Owner());
    finger.Drag({5, 0}, 2).Lift();
    EXPECT_EQ(TakeHeard(), "A:down B:down B:up ");
}

TEST_F(Pointers, ReachCanvasesThroughACamera) {
    world.Add(
        R"({"name": "Eye", "tag": "MainCamera", "position": [3, 1, 0], "rotation": [10, 30, 0], "components": [{"$type": "Camera"}]})");
    const Ref<SceneObject> sign = world.Add(CanvasOf(Box("Sign", With("Presses")), R"(, "renderMode": "WorldSpace")"));
    sign->GetTransform().SetPosition({100, 0, 300});
    Tap(world, "Sign");
    EXPECT_EQ(TakeHeard(), "Sign:down Sign:up Sign:Left ");

    const Ref<SceneObject> hud =
        world.Add(CanvasOf(Box("Hud", With("Presses"), 300), R"(, "renderMode": "ScreenSpaceCamera")"));
    hud->GetComponent<Canvas>()->worldCamera = world.Get<Camera>("Eye");
    // The middle of the screen is (640, 360); 300 for the box and half its size, 100 and 50, give
    // (1040, 410). The camera's own place and tilt don't matter to a canvas that is fixed to it.
    EXPECT_THAT(ScreenPointOf(world, "Hud", {1, 1}), IsNear(Vector2(1040, 410), 0.1f));
    Tap(world, "Hud");
    EXPECT_EQ(TakeHeard(), "Hud:down Hud:up Hud:Left ");
}

TEST_F(Pointers, ReachCollidersThatNoCanvasCovers) {
    const Ref<SceneObject> eye = world.Add(R"({"tag": "MainCamera", "components": [{"$type": "Camera"}]},
        {"name": "Crate", "position": [0, 0, 5], "components": [{"$type": "BoxCollider"}, {"$type": "Presses"}, {"$type": "MouseOvers"}]})");
    const Vector2 middle(640, 360);
    Tap(world, middle);
    world.Step();
    // Presses is on the crate as well but hears nothing until the event system and raycaster are
    // added below.
    EXPECT_EQ(TakeHeard(), "enter over over exit ");

    world.Get<MouseOvers>("Crate").SetEnabled(false);
    eye->AddComponent<EventSystem>();
    eye->AddComponent<PhysicsRaycaster>();
    Tap(world, middle);
    EXPECT_EQ(TakeHeard(), "Crate:down Crate:up Crate:Left ");
    // The box is 1 deep around z = 5, so its near side is at 4.5.
    EXPECT_THAT(EventSystem::Raycast(middle).worldPosition, IsNear(Vector3(0, 0, 4.5f), 0.01f));

    // An Image without any handler is enough to keep the touch from the crate.
    world.Add(CanvasOf(Box("Cover", R"({"$type": "Image"})")));
    Tap(world, middle);
    EXPECT_EQ(TakeHeard(), "");
}

}  // namespace
}  // namespace Testing
