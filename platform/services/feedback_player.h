#pragma once

#include "platform/scene/method_call.h"
#include "platform/scene/transform.h"
#include "platform/services/placed_service.h"
#include "platform/ui/canvas.h"

namespace Platform {

/// Shakes its object, usually the camera, by turning it a little. While it is disabled, shakes are not felt.
class Shaker : public PlacedService<Shaker> {
public:
    /// A weaker shake does not cut a stronger one short.
    void Shake(float degrees, float seconds);

    void LateStep() override;
    void Disabled() override;

private:
    void TurnTo(Quaternion newOffset);

    float strength = 0, fadeRate = 0;
    Quaternion offset;
};

/// Plays a few brief effects together. They run in game time, and each starts at its height and dies away. Asked for
/// while a change of scenes covers the view, they wait until it shows again, so as to be seen whole.
class FeedbackPlayer : public Component {
public:
    float seconds = 0.3f;
    /// In degrees, for the `Shaker`.
    float shake = 0;
    /// Swells to `punchScale` times its size.
    Ref<Transform> punch;
    float punchScale = 1.5f;
    /// Shows, and fades away.
    Ref<CanvasGroup> flash;
    /// For anything else, such as a sound.
    AuthoredEvent<> onPlay;

    void Play();

    void Created() override;
    void FrameStep() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    void Apply();

    /// From 1 down to 0.
    float left = 0;
    bool waitsForTheView = false;
    Vector3 restScale{1};
};

}  // namespace Platform
