#pragma once

#include "core/tessera.h"
#include "platform/base/event.h"
#include "platform/physics/character_controller.h"

namespace Tessera::Behavior {

/// What a sense knows about one target, and who wants to hear when that changes.
class Tracker {
public:
    /// With whether the target is sensed now, and the target, which may have been destroyed.
    using EventSense = Event<bool, Ref<SceneObject>>;
    using Callback = Listener<bool, Ref<SceneObject>>;

    explicit Tracker(SceneObject& target);

    Ref<SceneObject> Reference() const { return reference; }
    /// Whether it was sensed at the last test.
    bool State() const { return state; }
    /// The point to aim at: the middle of a character, and the position of anything else.
    Vector3 MemorizedPosition() const { return memorizedPosition; }
    bool HasListeners() const { return eventSense.Count() > 0; }

    void UpdateMemory();
    /// Listeners hear of a change before it is stored.
    void SetState(bool sensed);

    void AddEvent(const Callback& callback) { eventSense.Add(callback); }
    void RemoveEvent(const Callback& callback) { eventSense.Remove(callback); }

private:
    Ref<SceneObject> reference;
    Ref<CharacterController> characterController;
    EventSense eventSense;
    bool state = false;
    Vector3 memorizedPosition;
};

}  // namespace Tessera::Behavior
