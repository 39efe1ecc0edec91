#include "core/services/touch_stick.h"

#include "core/services/event_system_manager.h"
#include "platform/object/fields.h"
#include "platform/ui/rect_transform.h"

namespace Tessera::Core {
namespace {

/// At full tilt the knob is this much of the area's size from its rest.
constexpr float KNOB_TRAVEL = 1.0f / 3;

/// From -1 at one edge to 1 at the other, for a place measured from a pivot on either edge.
float Tilt(float place, float size, float pivot) { return size == 0 ? 0 : (pivot == 1 ? 1 : -1) + 2 * place / size; }

}  // namespace

void TouchStick::OnDrag(const PointerEvent& event) {
    if (!jsContainer || !joystick) return;
    RectTransform& area = RectTransform::Of(jsContainer->Owner());
    const std::optional<Vector2> place = area.ScreenToLocal(event.position, event.pressCamera);
    if (!place) return;

    const Vector2 size = area.GetRect().Size(), pivot = area.Pivot();
    direction = ClampLength(Vector2(Tilt(place->x, size.x, pivot.x), Tilt(place->y, size.y, pivot.y)), 1);
    RectTransform::Of(joystick->Owner()).SetAnchoredPosition(direction * size * KNOB_TRAVEL);
}

void TouchStick::Release() {
    direction = {};
    if (const auto knob = joystick ? joystick->GetComponent<RectTransform>() : nullptr) knob->SetAnchoredPosition({});
}

void TouchStick::FirstFrame() { EventSystemManager::Wakeup(); }

void TouchStick::Describe(Fields& fields) {
    fields("jsContainer", jsContainer);
    fields("joystick", joystick);
}

}  // namespace Tessera::Core
