#pragma once

#include "core/tessera.h"
#include "platform/scene/component.h"

namespace Tessera::Pool {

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
    void Disabled() override { timer.Stop(); }

private:
    Routine SwitchOffLater();

    RoutineHandle timer;
};

}  // namespace Tessera::Pool
