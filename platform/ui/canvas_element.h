#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform {

/// A component that lives in a rectangle on a canvas. Its object fills its parent unless it has a `RectTransform`.
class CanvasElement : public Component {
public:
    RectTransform& GetRectTransform() {
        if (!rectTransform) rectTransform = RectTransform::Of(Owner());
        return *rectTransform;
    }
    const Rect& GetRect() { return GetRectTransform().GetRect(); }

    /// Brings its looks in line with its state. The canvas calls it after the late steps, once this object's rectangle
    /// is final and before those of its children are.
    virtual void Arrange() {}

    void Created() override { GetRectTransform(); }

private:
    Ref<RectTransform> rectTransform;
};

}  // namespace Platform
