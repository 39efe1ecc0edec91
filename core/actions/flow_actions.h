#pragma once

#include "core/runtime/action.h"
#include "platform/scene/method_call.h"

namespace Tessera::Core {

/// Holds its list for `waitTime` seconds of game time.
class ActionWait : public StoppableAction {
public:
    float waitTime = 0;

    void Describe(Fields& fields) override { fields("waitTime", waitTime); }
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;
};

/// A note for whoever reads the list.
class ActionComment : public InstantAction {
public:
    std::string comment;

    void Describe(Fields& fields) override { fields("comment", comment); }
    void Perform(Ref<SceneObject>) override {}
};

/// Makes a list of authored method calls.
class ActionMethods : public InstantAction {
public:
    AuthoredEvent<> events;

    void Describe(Fields& fields) override { fields("events", events); }
    void Perform(Ref<SceneObject>) override { events.Invoke(); }
};

/// Sends an event, with the invoker, over the event bus.
class ActionDispatchEvent : public InstantAction {
public:
    std::string eventName = "my-event";

    void Describe(Fields& fields) override { fields("eventName", eventName); }
    void Perform(Ref<SceneObject> target) override;
};

}  // namespace Tessera::Core
