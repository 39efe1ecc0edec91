#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/routine.h"

namespace Platform {

class Component;

/// Runs the started routines. Game code goes through `Component::Start` and `RoutineHandle`.
class Scheduler {
public:
    /// Authored lists may start themselves more than once, and so double what runs from one frame to the next.
    /// Past this many in one frame, `Start` throws `ContentError` once, then does nothing and answers an empty handle.
    static constexpr int MOST_STARTED_A_FRAME = 100'000;

    static Scheduler& Current();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineTask& task);
    void StopAllOn(Component& host);

    /// Steps every routine whose wait is over, in the order they were started.
    void RunDue();
    /// Steps those that wait for the end of the frame, and any whose awaited routine has ended since `RunDue`.
    void RunEndOfFrame();

    int RunningCount() const { return runningCount; }

private:
    using Wait = Routine::promise_type::Wait;
    friend RoutineTask;

    void Run(RoutineTask& task);
    void Suspend(RoutineTask& task, Routine::promise_type& promise);
    void End(RoutineTask& task, RoutineResult result);
    void RunWoken();

    std::vector<RoutineHandle> tasks, woken, atEndOfFrame;
    int runningCount = 0;
    std::int64_t startFrame = 0;
    int startedInFrame = 0;
};

}  // namespace Platform
