#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/routine.h"

namespace Platform {

class Component;
class Object;
struct Clock;

/// Whose work a routine does.
enum class Work {
    /// What the engine starts to finish, hide, time or clear something that it owns: held to no bound, since what
    /// it owns is bounded already, and a refusal would leave that thing unfinished for good.
    Own,
    /// What authored content asks for, such as a list's runner: held to the bounds.
    Authored,
};

/// Runs the started routines. Game code goes through the starts of `Component` and `RoutineHandle`.
class Scheduler {
public:
    /// Authored lists may start themselves more than once, and so double what runs from one frame to the next, or
    /// start copies that never end, and so add to what runs each frame. Past either bound `Start` refuses authored
    /// work: it runs nothing and answers a handle that has already been stopped, and whose `WasRefused` is true. The
    /// first refusal of a frame is logged, naming the object that the routine is a member of, else who asks
    /// (`WhoAsks`), else the host; the rest of that frame's go untold. Every routine counts towards both bounds.
    static constexpr int MOST_STARTED_A_FRAME = 100'000;
    static constexpr int MOST_RUNNING = 100'000;

    static Scheduler& Current();

    Scheduler();

    /// Any work is refused on an inactive host.
    RoutineHandle Start(Component& host, Routine routine, Work work);
    void Stop(RoutineTask& task);
    void StopAllOn(Component& host);

    /// Steps every routine whose wait is over, in the order they were started.
    void RunDue();
    /// Steps those that wait for the end of the frame, and any whose awaited routine has ended since `RunDue`.
    void RunEndOfFrame();

    int RunningCount() const { return runningCount; }

    /// The object that the routine being stepped runs for, as its object tells (`Object::Asking`), so that a warning
    /// can name its author: the action that a list performs, or whose routine this is; else the routine's host. Null
    /// between steps.
    const Object* WhoAsks() const;

private:
    using Wait = Routine::promise_type::Wait;
    friend RoutineTask;

    void Run(RoutineTask& task);
    void Step(RoutineTask& task);
    void Suspend(RoutineTask& task, Routine::promise_type& promise);
    void End(RoutineTask& task, RoutineResult result);
    void RunWoken();
    RoutineHandle Refuse(const char* why, int most, const Component& host, const Routine& routine);

    /// Made before this, so it lasts as long.
    const Clock& clock;
    std::vector<RoutineHandle> tasks, woken, atEndOfFrame;
    /// The task whose routine runs now. Between the steps of `RunDue` and `RunEndOfFrame` it is the last stepped.
    RoutineTask* stepping = nullptr;
    /// What every refused start answers.
    RoutineHandle refused;
    int runningCount = 0;
    std::int64_t startFrame = 0, refusalToldInFrame = -1;
    int startedInFrame = 0;
};

}  // namespace Platform
