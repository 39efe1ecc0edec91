#pragma once

#include <functional>

#include "platform/scene/transform.h"

namespace Platform {

/// A change to a transform that is spread over game time. It goes, and references to it go dead, when it completes or
/// is stopped, or when its transform is destroyed.
class Tween : public Tracked {
public:
    /// Both start fast and slow down toward the end. The position is in the world.
    static Ref<Tween> Move(Transform& target, Vector3 position, float seconds);
    static Ref<Tween> Scale(Transform& target, Vector3 localScale, float seconds);

    /// For the engine.
    static void StepAll();

    std::function<void()> onComplete, onPause;

    void Pause();
    /// Leaves the transform where it is, and calls nobody.
    void Stop() { EndReferences(); }

private:
    using Setter = void (Transform::*)(Vector3);

    Tween(Transform& target, Setter set, Vector3 from, Vector3 to, float seconds)
        : target(target), set(set), from(from), to(to), seconds(seconds) {}

    static Ref<Tween> Launch(Tween* made);
    void Step();

    Ref<Transform> target;
    Setter set;
    Vector3 from, to;
    float seconds, elapsed = 0;
    bool paused = false;
};

}  // namespace Platform
