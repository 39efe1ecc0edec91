/*
 * Turns named objects into screen points and plays a finger's touches there, stepping the world
 * after each so that the game handles it.
 */
#include "tests/support/fingers.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace Testing {

Vector2 ScreenPointOf(const World& world, std::string_view objectName, Vector2 fraction) {
    // An object may have been added since the last frame, and its rectangle would not be placed
    // yet.
    Canvas::LayOutAll();
    const SceneObject& object = world.Find(objectName);
    RectTransform& rect = *object.GetComponentInParent<RectTransform>();
    return rect.LocalToScreen(rect.GetRect().At(fraction), object.GetComponentInParent<Canvas>()->EventCamera());
}

Finger& Finger::Press(Vector2 point) {
    InputFeed::TouchDown(id, position = point);
    world.Step();
    return *this;
}

Finger& Finger::Drag(Vector2 pixels, int frames) {
    for (int i = 0; i < frames; ++i) {
        // `{5, 0}` over 2 frames moves by 2.5 in each.
        InputFeed::TouchMove(id, position += pixels / float(frames));
        world.Step();
    }
    return *this;
}

void Finger::Lift() {
    InputFeed::TouchUp(id, position);
    world.Step();
}

}  // namespace Testing
