#pragma once

#include "core/services/singleton.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"

namespace Tessera::Core {

/// The event bus: named events that carry one scene object. "Level Clear " and "level-clear" name the same event.
class EventDispatchManager : public Singleton<EventDispatchManager> {
public:
    using Dispatcher = Event<Ref<SceneObject>>;
    using Callback = Listener<Ref<SceneObject>>;

    void Dispatch(std::string_view name, Ref<SceneObject> invoker);
    void Subscribe(std::string_view name, Callback callback);
    void Unsubscribe(std::string_view name, const Callback& callback);

    /// The normalised name of every event that has been mentioned, whether or not anybody listens to it.
    std::vector<std::string> GetSubscribedKeys() const { return events.Keys(); }

private:
    Dispatcher& Require(std::string_view name);

    OrderedMap<std::string, Dispatcher> events;
};

}  // namespace Tessera::Core
