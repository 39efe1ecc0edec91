#pragma once

#include "core/tessera.h"
#include "platform/base/maths.h"
#include "platform/scene/game_time.h"

namespace Tessera::Core {

/// The span of time that a timed action takes, from the moment this is made.
class Countdown {
public:
    static Countdown InGameTime(float seconds) { return {Time::Now, seconds}; }
    static Countdown InRealTime(float seconds) { return {Time::RealNow, seconds}; }

    /// At the very moment that the time is up, it is neither running nor overdue.
    bool IsRunning() const { return Elapsed() < duration; }
    bool IsOverdue() const { return !(Elapsed() <= duration); }
    /// From 0 to 1.
    float Fraction() const { return Progress(Elapsed(), duration); }

private:
    Countdown(float (*now)(), float duration) : now(now), start(now()), duration(duration) {}
    float Elapsed() const { return now() - start; }

    float (*now)();
    float start, duration;
};

}  // namespace Tessera::Core
