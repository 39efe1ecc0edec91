#pragma once

#include "core/services/singleton.h"
#include "platform/scene/scheduler.h"

namespace Tessera::Core {

/// The routine host: what runs on it outlives the object, and the scene, that started it.
class CoroutinesManager : public Singleton<CoroutinesManager> {
public:
    /// Starts what authored content asks for, such as a list's runner, on the host. Once the application is quitting
    /// there may be none, and then nothing runs. A start refused by the host's bounds is logged naming who asks.
    static RoutineHandle RunAuthored(Routine routine) { return Start(std::move(routine), Work::Authored); }
    /// The same, for what the framework starts to finish, time or clear something that it owns, which no bound
    /// refuses.
    static RoutineHandle RunOwn(Routine routine) { return Start(std::move(routine), Work::Own); }

private:
    static RoutineHandle Start(Routine routine, Work work) {
        const Ref<CoroutinesManager> host = Instance();
        return host ? Scheduler::Current().Start(*host, std::move(routine), work) : RoutineHandle();
    }
};

}  // namespace Tessera::Core
