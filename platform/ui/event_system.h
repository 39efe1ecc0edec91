#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Platform {

/// Holds the selection, and has the `InputModule` beside it turn input into pointer events.
///
/// The one that has been enabled longest is in charge. A world that shows a canvas and has none is given one.
class EventSystem final : public Component {
public:
    /// Selected before the first frame.
    Ref<SceneObject> firstSelected;

    static Ref<EventSystem> Current();

    Ref<SceneObject> Selected() const { return selected; }
    void SetSelected(Ref<SceneObject> object);

    /// The nearest thing at a screen point, on any canvas or through any `PhysicsRaycaster`.
    static PointerHit Raycast(Vector2 point);

    /// For the engine: sends this frame's pointer events.
    static void Dispatch();

    void Enabled() override;
    void FirstFrame() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    Ref<SceneObject> selected;
};

}  // namespace Platform
