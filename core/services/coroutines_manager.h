#pragma once

#include "core/services/singleton.h"

namespace Tessera::Core {

/// The routine host: what runs on it outlives the object, and the scene, that started it.
class CoroutinesManager : public Singleton<CoroutinesManager> {
public:
    /// Starts `routine` on the host. Once the application is quitting there may be none, and then nothing runs.
    static RoutineHandle Run(Routine routine) {
        const Ref<CoroutinesManager> host = Instance();
        return host ? host->Start(std::move(routine)) : RoutineHandle();
    }
};

}  // namespace Tessera::Core
