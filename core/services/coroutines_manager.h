#pragma once

#include "core/services/singleton.h"
#include "platform/scene/scheduler.h"

namespace Tessera::Core {

/// The routine host: what runs on it outlives the object, and the scene, that started it.
class CoroutinesManager : public Singleton<CoroutinesManager> {
public:
    /// Starts `routine` on the host. Once the application is quitting there may be none, and then nothing runs. A
    /// start refused by the host's bounds is logged naming `asker`.
    static RoutineHandle Run(Routine routine, const Object* asker = nullptr) {
        const Ref<CoroutinesManager> host = Instance();
        return host ? Scheduler::Current().Start(*host, std::move(routine), asker) : RoutineHandle();
    }
};

}  // namespace Tessera::Core
