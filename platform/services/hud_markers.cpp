/*
 * Draws an icon for each enabled marker, or an arrow at the screen's edge for one out of view.
 * Markers enter and leave a shared list as they are enabled and disabled. Each late step goes
 * through that list, takes icons from a pool in turn and switches off those left over.
 */
#include "platform/services/hud_markers.h"

#include "platform/device/application.h"
#include "platform/object/fields.h"
#include "platform/scene/step_list.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace Platform {
namespace {

EngineLocal<StepList<HudMarker>> enabledMarkers;

}  // namespace

void MarkerConfiguration::Style::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("arrow", arrow);
    fields("color", color);
}

void MarkerConfiguration::Describe(Fields& fields) {
    fields("styles", styles);
    fields("edgeMargin", edgeMargin);
}

Vector3 HudMarker::Position() const { return GetTransform().Position() + offset; }

void HudMarker::Enabled() { enabledMarkers->Add(*this); }

void HudMarker::Disabled() { enabledMarkers->Remove(*this); }

void HudMarker::Describe(Fields& fields) {
    fields("style", style);
    fields("offset", offset);
}

void HudMarkers::LateStep() {
    // `NextIcon` counts up from here. Without a camera or configuration it stays 0, and every icon
    // is hidden.
    iconsInUse = 0;
    if (const Ref<Camera> camera = Camera::Main(); camera && configuration) {
        enabledMarkers->ForEach([&](const HudMarker& marker) { Show(marker, *camera); });
    }
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->Owner().SetActive(i < iconsInUse);
}

void HudMarkers::Show(const HudMarker& marker, const Camera& camera) {
    const MarkerConfiguration::Style* style = configuration->styles.Find(marker.style);
    if (!style) return;
    const Vector2 center = Application::Current().screenSize / 2.0f;
    const Vector3 seen = camera.WorldToScreenPoint(marker.Position());
    Vector2 offset = Vector2(seen) - center;
    // A point behind the camera can still project inside the screen, so the depth is tested too.
    const bool onScreen = seen.z > 0 && std::abs(offset.x) <= center.x && std::abs(offset.y) <= center.y;
    if (!onScreen && !style->arrow) return;

    if (!onScreen) {
        // From the camera's own space, which unlike the screen's does not turn over for what is behind.
        offset = camera.GetTransform().DirectionToLocal(marker.Position() - camera.GetTransform().Position());
        // Straight ahead or behind gives no sideways direction; the arrow then points down.
        if (IsZero(offset)) offset = {0, -1};
        // The margin is a share of the screen's height on both axes: at 1920 by 1080, 0.05 is 54
        // pixels, leaving a reach of (906, 486).
        const Vector2 reach = center - 2 * center.y * configuration->edgeMargin;
        // Stretches the direction to the nearer edge: (1, 0.2) allows 906 across or 2430 up, so it
        // becomes (906, 181.2). A zero component sets no limit.
        offset *=
            std::min(DivideOr(reach.x, std::abs(offset.x), INFINITE), DivideOr(reach.y, std::abs(offset.y), INFINITE));
    }
    Image& icon = NextIcon();
    icon.sprite = onScreen ? style->sprite : style->arrow;
    icon.color = style->color;
    // Follows the choice of sprite, since the size is taken from it.
    icon.SetNativeSize();
    // An angle of 0 is to the right, so arrow sprites must be drawn pointing right.
    const float turn = onScreen ? 0 : glm::degrees(std::atan2(offset.y, offset.x));
    icon.GetTransform().SetPose({center + offset, 0}, AngleAxis(turn, FORWARD));
}

// Creates an icon only when all are taken, so the pool grows to the most ever shown at once.
// `LateStep` switches the icon on afterwards.
Image& HudMarkers::NextIcon() {
    if (iconsInUse == icons.size()) {
        const Ref<SceneObject> object = SceneObject::Create("Marker", Owner());
        object->AddComponent<RectTransform>();
        icons.push_back(object->AddComponent<Image>([](Image& icon) { icon.raycastTarget = false; }));
    }
    return *icons[iconsInUse++];
}

}  // namespace Platform
