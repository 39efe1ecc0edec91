/*
 * Every call here turns its event name into one normalised key and works on the dispatcher under
 * that key.
 */
#include "core/services/event_dispatch_manager.h"

#include "platform/base/text.h"

namespace Tessera::Core {

EventDispatchManager::Dispatcher& EventDispatchManager::Require(std::string_view name) {
    // Trimming comes first, or the outer space of "Level Clear " would become a dash too.
    return events[ToLower(ReplaceAll(Trim(name), " ", "-"))];
}

void EventDispatchManager::Dispatch(std::string_view name, Ref<SceneObject> invoker) { Require(name).Invoke(invoker); }

void EventDispatchManager::Subscribe(std::string_view name, Callback callback) {
    Require(name).Add(std::move(callback));
}

void EventDispatchManager::Unsubscribe(std::string_view name, const Callback& callback) {
    Require(name).Remove(callback);
}

}  // namespace Tessera::Core
