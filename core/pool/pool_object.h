#pragma once

#include "core/tessera.h"
#include "platform/scene/component.h"

namespace Tessera::Pool {

class PoolManager;

/// On a template, the settings of its pool. On a copy, the timer that switches it off and so returns it.
class PoolObject : public Component {
public:
    static constexpr int INIT_COUNT = 20;
    static constexpr float DURATION = 10;
    /// Past this a pool would take more memory than any level has a use for.
    static constexpr int MOST_INIT_COUNT = 1000;

    /// How many copies the pool starts with.
    int initCount = INIT_COUNT;
    /// In seconds of game time.
    float duration = DURATION;

    void Describe(Fields& fields) override;
    void AfterLoad() override;
    void Enabled() override;
    void Disabled() override;

private:
    friend class PoolManager;

    Routine SwitchOffLater();

    RoutineHandle timer;
    // On a copy: the manager that made it, the key of its pool there, which of the pool's copies it is, and whether the
    // pool has it among those that may be free.
    Ref<PoolManager> manager;
    int pool = 0;
    std::int64_t copyNumber = 0;
    bool mayBeFree = false;
};

}  // namespace Tessera::Pool
