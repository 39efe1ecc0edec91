#pragma once

#include <memory>

#include "modules/behavior/sight/tracker.h"
#include "platform/base/ordered_map.h"

namespace Tessera::Behavior {

class Perception;

/// One sense of a `Perception`, and the targets it keeps track of.
class PerceptronBase {
public:
    virtual ~PerceptronBase() = default;

    virtual void BindPerception(Perception& owner);
    bool IsBound() const { return bool(perception); }

    virtual void FrameStep() {}
    virtual void PhysicsStep() {}

    /// Tracks the target until it is destroyed, with a callback or without.
    virtual void StartListenPerceptron(Ref<SceneObject> target, const Tracker::Callback& callback);
    /// Removes the callback, and tracking goes on. Without a callback, ends the tracking unless someone listens.
    virtual void StopListenPerceptron(Ref<SceneObject> target, const Tracker::Callback& callback);

protected:
    /// By the target's `InstanceId()`. Shared, because a listener may change the map while its tracker calls it.
    using Trackers = OrderedMap<int, std::shared_ptr<Tracker>>;

    Tracker* FindTracker(const SceneObject& target) const;

    Trackers trackers;
    Ref<Perception> perception;
};

/// Sight: a target is seen when it is near enough, far enough ahead, and the first thing that a ray toward it hits.
class PerceptronSight : public PerceptronBase {
public:
    static constexpr float DEFAULT_FOV = 114;
    static constexpr float DEFAULT_DISTANCE = 100;

    /// The head of a character that has one, and otherwise the object itself.
    static Ref<Transform> GetEyes(const Perception& perception);

    /// For a tracked target, what the last physics step found. Any other is tested now.
    bool CanSee(Ref<SceneObject> target);
    /// Looks toward `sightTarget`. The collider has to be on `target` itself; one on a child or a parent hides it.
    bool CheckCanSee(const SceneObject& target, Vector3 sightTarget);
    /// What looking has cost so far.
    std::int64_t RaysCast() const { return raysCast; }

    void BindPerception(Perception& owner) override;
    void PhysicsStep() override;

private:
    Ref<Transform> eyes;
    std::int64_t raysCast = 0;
    /// The copy of `trackers` that a step walks. It is kept only for its memory.
    std::vector<Trackers::Entry> stepped;
};

}  // namespace Tessera::Behavior
