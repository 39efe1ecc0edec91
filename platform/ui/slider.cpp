/*
 * Maps a pointer's place across the rectangle to a number between the bounds, and that number back
 * to anchors for the fill and the handle. GetValue and both setters go through Allowed, so bounds
 * that change later still hold.
 */
#include "platform/ui/slider.h"

namespace Platform {
namespace {

void AnchorAcross(Ref<RectTransform> part, float from, float to) {
    if (part) part->SetAnchors({{from, part->Anchors().min.y}, {to, part->Anchors().max.y}});
}

}  // namespace

float Slider::Allowed(float wanted) const {
    // Rounds before it clamps, so a bound that is not whole can still be the result: with 0 to
    // 2.5, a wanted 2.5 rounds to 3 and comes back as 2.5.
    return std::isnan(wanted) ? minValue : Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
}

void Slider::SetValue(float newValue) {
    // Through GetValue, as the bounds may have moved since: 5 stored under a maximum that is now 3
    // counts as 3, so setting 3 raises nothing.
    const float former = GetValue();
    SetValueWithoutNotice(newValue);
    if (value != former) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(event.position, event.pressCamera);
    if (!point || !Accepts(event)) return;
    SetValue(Lerp(minValue, maxValue, InverseLerp(GetRect().min.x, GetRect().max.x, point->x)));
}

void Slider::Arrange() {
    Selectable::Arrange();
    const float fraction = InverseLerp(minValue, maxValue, GetValue());
    AnchorAcross(fillRect, 0, fraction);
    AnchorAcross(handleRect, fraction, fraction);
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("fillRect", fillRect);
    fields("handleRect", handleRect);
    fields("onValueChanged", onValueChanged);
}

void Slider::DescribeMethods(Methods& methods) {
    Selectable::DescribeMethods(methods);
    methods("GetValue", &Slider::GetValue);
    methods("SetValue", &Slider::SetValue);
    methods("SetValueWithoutNotice", &Slider::SetValueWithoutNotice);
}

}  // namespace Platform
