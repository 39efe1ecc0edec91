/*
 * Runs each started routine as a task that holds a chain of coroutine frames, outermost to
 * innermost. `Start` links the task to its host and runs its first step at once; later steps come
 * from `RunDue` and `RunEndOfFrame`. A step resumes the innermost frame until the chain waits for
 * something other than a child, ends or is stopped. `End` moves the tasks that wait for it to
 * `woken`, which both passes drain. A task counts as running while its `innermost` is set.
 */
#include "platform/scene/scheduler.h"

#include <fmt/format.h>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/nesting_limit.h"
#include "platform/base/recycled_memory.h"
#include "platform/scene/component.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

constexpr int DEEPEST_NESTING = Routine::promise_type::DEEPEST_NESTING;
/// Sixty frames of 1/60 s must make a second, however they round.
constexpr double CLOCK_SLACK = 1e-6;

EngineLocal<Scheduler> current;

/// What `Routine::Yielding` stands for, where it has to be a routine of its own.
Routine YieldOnce(int number) { co_yield number; }
constinit NestingLimit startNesting{DEEPEST_NESTING, "Routine starts"};

}  // namespace

/// One started routine, with the chain of routines it has yielded.
struct RoutineTask {
    static void* operator new(std::size_t size) { return RecycledMemory::Take(size); }
    static void operator delete(void* memory, std::size_t size) { RecycledMemory::Give(memory, size); }

    // A task suspended in this frame is not due before the next one, even after a wait of zero
    // seconds. Waits for a handle or the end of the frame are never due here: `woken` and
    // `atEndOfFrame` bring those tasks back.
    bool IsDue(const Clock& clock) const {
        using enum Scheduler::Wait;
        if (suspendedInFrame == clock.frame) return false;
        return wait == Frame || (wait == Seconds && clock.now >= wakeTime) ||
               (wait == RealSeconds && clock.realNow >= wakeTime) || (wait == Load && load.IsDone());
    }

    /// The routine that runs next; null once the task has ended.
    std::coroutine_handle<Routine::promise_type> innermost;
    Scheduler::Wait wait = Scheduler::Wait::Child;
    bool stepping = false, stopAsked = false;
    std::int64_t suspendedInFrame = 0;
    double wakeTime = 0;
    SceneLoad load;

    int handles = 0;
    RoutineResult result;
    bool refused = false;
    /// A host stops its tasks before it goes, so these are good while the task runs.
    Component* host = nullptr;
    RoutineTask *olderOnHost = nullptr, *newerOnHost = nullptr;
    /// The tasks that wait for this one, as a chain.
    RoutineHandle firstWaiter, nextWaiter;
};

RoutineHandle::RoutineHandle(RoutineTask* task) : task(task) {
    if (task) ++task->handles;
}

// Needs a task. The last handle to go deletes it, but a running task also has one in the
// scheduler's `tasks`, so dropping a handle stops nothing.
void RoutineHandle::Release() {
    if (--task->handles == 0) delete task;
}

bool RoutineHandle::IsRunning() const { return task && task->innermost; }

bool RoutineHandle::WasRefused() const { return task && task->refused; }

RoutineResult RoutineHandle::Result() const { return task ? task->result : RoutineResult{RoutineResult::End::Stopped}; }

void RoutineHandle::Stop() const {
    if (IsRunning()) current->Stop(*task);
}

void* Routine::promise_type::operator new(std::size_t size) { return RecycledMemory::Take(size); }

void Routine::promise_type::operator delete(void* memory, std::size_t size) { RecycledMemory::Give(memory, size); }

// The exception goes no further than this routine: a parent carries on and gets the failure as its
// `childResult`.
void Routine::promise_type::unhandled_exception() {
    result.end = RoutineResult::End::Failed;
    LogCaughtError(current->WhoAsks());
}

std::suspend_always Routine::promise_type::yield_value(const SceneLoad& pending) {
    task->load = pending;
    return WaitFor(Wait::Load);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::Nest(Routine&& routine) {
    if (depth == DEEPEST_NESTING) throw NestedTooDeep(fmt::format("Routines nest more than {} deep", DEEPEST_NESTING));
    WaitFor(Wait::Child);
    child = std::exchange(routine.frame, {});
    promise_type& inner = child.promise();
    inner.parent = Frame::from_promise(*this);
    inner.task = task;
    inner.depth = depth + 1;
    return {{}, *this};
}

Routine::promise_type::HandleAwaiter Routine::promise_type::yield_value(const RoutineHandle& handle) {
    WaitFor(Wait::Handle);
    awaited = handle;
    return {{}, *this};
}

Scheduler& Scheduler::Current() { return *current; }

Scheduler::Scheduler() : clock(Clock::Current()), refused(new RoutineTask()) {
    refused.task->result = {RoutineResult::End::Stopped};
    refused.task->refused = true;
}

RoutineHandle Scheduler::Start(Component& host, Routine routine, Work work) {
    if (!host.Exists() || !host.Owner().IsActiveInScene()) {
        Log::Warning("A routine cannot start on an inactive object", host.Path());
        return refused;
    }
    const std::int64_t frame = clock.frame;
    if (std::exchange(startFrame, frame) != frame) startedInFrame = 0;
    if (work == Work::Authored && startedInFrame >= MOST_STARTED_A_FRAME) {
        return Refuse("More than {} routines start in this frame; the rest do not", MOST_STARTED_A_FRAME, host,
                      routine);
    }
    if (work == Work::Authored && runningCount >= MOST_RUNNING) {
        return Refuse("{} routines are running; no more start until some end", MOST_RUNNING, host, routine);
    }
    // Held until this call returns, because the first step runs inside it and may start further
    // routines.
    const auto level = startNesting.Enter();
    ++startedInFrame;

    RoutineHandle handle(new RoutineTask());
    RoutineTask& task = *handle.task;
    Routine framed = routine.frame ? std::move(routine) : YieldOnce(routine.number);
    task.innermost = std::exchange(framed.frame, {});
    task.innermost.promise().task = &task;
    task.host = &host;
    task.olderOnHost = std::exchange(host.newestRoutine, &task);
    if (task.olderOnHost) task.olderOnHost->newerOnHost = &task;
    ++runningCount;

    tasks.push_back(handle);
    // It starts inside the step of whoever starts it.
    RoutineTask* const outer = stepping;
    Run(task);
    stepping = outer;
    // A task that ended in its first step and is still last in the list can go at once. If others
    // were listed behind it, `RunDue` sweeps it out later.
    if (!task.innermost && tasks.back().task == &task) tasks.pop_back();
    return handle;
}

RoutineHandle Scheduler::Refuse(const char* why, int most, const Component& host, const Routine& routine) {
    // Once a frame, naming whoever asks first: a runaway would otherwise write a line for every start it tries.
    if (Log::FirstRefusalThisFrame("A start")) {
        // The object that wants the routine is the one it is a member of, as a list is of its runner.
        const Object* asker = routine.frame ? routine.frame.promise().keptAlive.get() : nullptr;
        if (!asker) asker = WhoAsks();
        Log::Error(fmt::format(fmt::runtime(why), most), asker ? asker->Path() : host.Path());
    }
    return refused;
}

const Object* Scheduler::WhoAsks() const {
    if (!stepping || !stepping->innermost) return nullptr;
    const Routine::promise_type& promise = stepping->innermost.promise();
    if (!promise.keptAlive) return stepping->host;
    return &promise.keptAlive->Asking(promise.place ? promise.place->index : -1);
}

// A frame cannot be destroyed while it is being resumed, so a stepping task is only marked, and
// `Step` ends it once control comes back.
void Scheduler::Stop(RoutineTask& task) {
    task.stopAsked = true;
    if (!task.stepping) End(task, {RoutineResult::End::Stopped});
}

void Scheduler::StopAllOn(Component& host) {
    // Stopping one runs the destructors of its locals, which may stop others, so search afresh each time.
    for (RoutineTask* task = host.newestRoutine; task;) {
        // Already stopping but still linked, because it is inside its own step. Passing it by
        // keeps the loop from picking it again for ever.
        if (task->stopAsked) {
            task = task->olderOnHost;
        } else {
            Stop(*task);
            task = host.newestRoutine;
        }
    }
}

// Say routine A yields B: A suspends with `Wait::Child`, B becomes `innermost` and is resumed.
// When B is done, A receives its result, B's frame is destroyed and A goes on, all within one
// step.
inline void Scheduler::Step(RoutineTask& task) {
    task.stepping = true;
    while (true) {
        const auto frame = task.innermost;
        Routine::promise_type& promise = frame.promise();
        frame.resume();

        if (frame.done()) {
            // When the outermost routine finishes, its own result stands, even if a stop was asked
            // for during this last stretch.
            if (!promise.parent) return End(task, promise.result);
            task.innermost = promise.parent;
            task.innermost.promise().childResult = promise.result;
            frame.destroy();
        } else if (promise.wait == Wait::Child) {
            task.innermost = promise.child;
        } else if (!task.stopAsked) {
            return Suspend(task, promise);
        }
        if (task.stopAsked) return End(task, {RoutineResult::End::Stopped});
    }
}

void Scheduler::Run(RoutineTask& task) {
    stepping = &task;
    Step(task);
}

inline void Scheduler::Suspend(RoutineTask& task, Routine::promise_type& promise) {
    task.stepping = false;
    task.wait = promise.wait;
    task.suspendedInFrame = clock.frame;
    if (task.wait == Wait::Frame) return;

    // Zero, negative and NaN waits all become 0. A wait of 1 s becomes 0.999999 s, so sixty frames
    // whose sum falls a hair short still end it.
    const double seconds = promise.seconds > 0 ? promise.seconds * (1 - CLOCK_SLACK) : 0;
    task.wakeTime = (task.wait == Wait::Seconds ? clock.now : clock.realNow) + seconds;
    if (task.wait == Wait::EndOfFrame) atEndOfFrame.emplace_back(&task);
    if (task.wait == Wait::Handle) {
        RoutineHandle* last = &promise.awaited.task->firstWaiter;
        while (last->task) last = &last->task->nextWaiter;
        *last = RoutineHandle(&task);
    }
}

void Scheduler::End(RoutineTask& task, RoutineResult result) {
    // Destroying the frames may drop other handles to this task, and the last one to go deletes
    // it. This one keeps it alive until the call is over.
    const RoutineHandle held(&task);
    task.result = result;
    task.wait = Wait::Child;  // Never due.
    (task.newerOnHost ? task.newerOnHost->olderOnHost : task.host->newestRoutine) = task.olderOnHost;
    if (task.olderOnHost) task.olderOnHost->newerOnHost = task.newerOnHost;
    --runningCount;

    // Waiters are only queued, since this may run within another task's step. From a chain of A
    // and then B, `woken` gets A and then B.
    for (RoutineHandle waiter = std::move(task.firstWaiter); waiter.task;) {
        RoutineHandle next = std::move(waiter.task->nextWaiter);
        woken.push_back(std::exchange(waiter, std::move(next)));
    }
    // A child's frame goes before its parent's, and `parent` is read before the frame that holds
    // it is destroyed. `innermost` is emptied first, so a destructor that asks finds the task no
    // longer running.
    for (auto frame = std::exchange(task.innermost, {}); frame;) std::exchange(frame, frame.promise().parent).destroy();
}

void Scheduler::RunWoken() {
    // By index, with the size read anew, since a woken task may end and wake others, which then
    // join this same pass.
    for (std::size_t i = 0; i < woken.size(); ++i) {
        if (woken[i].IsRunning()) Run(*woken[i].task);
    }
    woken.clear();
}

void Scheduler::RunDue() {
    RunWoken();
    const Clock& now = clock;
    bool anyEnded = false;
    // Routines started during the pass land past `count`, so it does not reach them.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i].task;
        if (task.IsDue(now)) {
            Run(task);
            if (!woken.empty()) RunWoken();
        }
        anyEnded |= !task.innermost;
    }
    // Cleared before the sweep, which may delete the task it points to.
    stepping = nullptr;
    if (anyEnded) std::erase_if(tasks, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
}

void Scheduler::RunEndOfFrame() {
    RunWoken();
    // A task that waits for the end of the frame again is added past `count` and kept for the next
    // call.
    const std::size_t count = atEndOfFrame.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (atEndOfFrame[i].IsRunning()) Run(*atEndOfFrame[i].task);
        RunWoken();
    }
    stepping = nullptr;
    atEndOfFrame.erase(atEndOfFrame.begin(), atEndOfFrame.begin() + count);
}

}  // namespace Platform
