#pragma once

#include "platform/scene/method_call.h"
#include "platform/ui/selectable.h"

namespace Platform {

/// A number between two bounds, set by touching or dragging along its rectangle from left to right.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Each is anchored by the value across its parent: the fill from the left up to there, and the handle there.
    Ref<RectTransform> fillRect, handleRect;
    AuthoredEvent<float> onValueChanged;

    float GetValue() const { return Allowed(value); }
    /// Kept within the bounds. Raises `onValueChanged` if that is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotice(float newValue) { value = Allowed(newValue); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Arrange() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    float Allowed(float wanted) const;

    float value = 0;
};

}  // namespace Platform
