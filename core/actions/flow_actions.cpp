/*
 * Holds a list until game time has passed a stop time or a stop is forced, and sends named events
 * over the event bus.
 */
#include "core/actions/flow_actions.h"

#include "core/services/event_dispatch_manager.h"
#include "platform/scene/game_time.h"

namespace Tessera::Core {

Routine ActionWait::Execute(Ref<SceneObject>, ActionSpan, int) {
    forceStop = false;
    // The test below includes the stop time itself, so a `waitTime` of 0 still gives up one frame.
    const float stopTime = Time::Now() + waitTime;
    while (!forceStop && Time::Now() <= stopTime) co_yield NextFrame{};
    co_yield 0;
}

void ActionDispatchEvent::Perform(Ref<SceneObject> target) {
    if (const auto bus = EventDispatchManager::Instance()) bus->Dispatch(eventName, target);
}

}  // namespace Tessera::Core
