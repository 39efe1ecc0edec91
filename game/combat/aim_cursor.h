#pragma once

#include "core/services/singleton.h"
#include "core/targets/target_scene_object.h"
#include "game/gunship.h"
#include "platform/scene/method_call.h"
#include "platform/services/touch_pad.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Gunship {

/// The cursor that the touch pad drags over the screen. While the pad is held a circle fills over one fire interval;
/// then an automatic weapon starts to fire, and any other fires when the pad is let go.
///
/// Its position is in pixels, so it hangs from the bottom left of a canvas that is not scaled.
class AimCursor : public Component {
public:
    Ref<TouchPad> pad;
    /// The fire interval while the controller reports none.
    float maxFireTime = 0;
    Ref<Image> Cursor;
    /// The two rings of the fire circle.
    Ref<Image> backdrop, waitTimeImg;
    /// What the shooters aim at: the object that the `AimTarget` moves.
    TargetSceneObject target;
    /// The pad was let go before the circle was full, with a weapon that fires on release, so nothing was fired.
    AuthoredEvent<> onReleasedEarly;

    /// Seconds between shots.
    float FireRate() const;
    void SetCursor(Ref<Sprite> sprite);

    void FirstFrame() override;
    void FrameStep() override;
    void Describe(Fields& fields) override;

private:
    void OnPressDown() { touching = true; }
    void OnPressUp();
    void OnValueChanged(Vector2 delta);
    void ShowCircle(float rate) const;
    void AimAndFire(float rate);

    /// Seconds that the pad has been held.
    float fireTime = 0;
    bool touching = false;
    Ref<RectTransform> rectTransform;
    Vector2 touchSensitivity;
};

/// Keeps `target` at the point of the world that lies under the cursor. Over the sky, it stays where it was.
class AimTarget : public Singleton<AimTarget> {
public:
    Ref<RectTransform> cursor;
    Ref<Transform> target;

    void LateStep() override;
    void Describe(Fields& fields) override;
};

}  // namespace Gunship
