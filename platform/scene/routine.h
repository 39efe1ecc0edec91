#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/object/object.h"
#include "platform/scene/scene_load.h"

namespace Platform {

// What a routine may yield, besides another routine, a `RoutineHandle`, a `SceneLoad` and an int (which is one frame).
struct NextFrame {};
struct EndOfFrame {};
/// Game time; at least one frame.
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};

/// How a routine ended. Yielding a routine or a handle gives it: `const auto result = co_yield Reload();`.
struct RoutineResult {
    enum class End { Finished, Stopped, Failed };

    End end = End::Finished;
    /// The last thing it yielded, if that was an int.
    std::optional<int> number;
};

struct RoutineTask;

/// Names a started routine. It stays safe to use after the routine has ended, and an empty one acts as if it had.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask* task);
    RoutineHandle(const RoutineHandle& other) : RoutineHandle(other.task) {}
    RoutineHandle(RoutineHandle&& other) noexcept : task(std::exchange(other.task, nullptr)) {}
    RoutineHandle& operator=(RoutineHandle other) noexcept {
        std::swap(task, other.task);
        return *this;
    }
    ~RoutineHandle() {
        if (task) Release();
    }

    bool IsRunning() const;
    RoutineResult Result() const;
    /// Whether the start was refused, so that the routine never ran a step; it then counts as stopped.
    bool WasRefused() const;

    /// Ends it where it waits, and its locals are destroyed. One that stops itself ends at its next yield.
    void Stop() const;

private:
    friend class Scheduler;

    void Release();

    RoutineTask* task = nullptr;
};

/// Work that spans frames. Nothing runs until it is given to `Component::StartOwn`, `Component::StartAuthored` or
/// yielded by a running routine.
///
/// Take parameters by value, and never make a capturing lambda a routine. A member routine keeps its object's memory
/// alive, but the object may still be destroyed between two steps; then `Exists()` is false and `Owner()` throws.
class [[nodiscard]] Routine {
public:
    class promise_type;
    struct Place;

    /// Does what `co_yield number;` alone would do, without a coroutine of its own. A routine that yields it goes on
    /// in the next frame and reads `number`, as from any routine that ended so; the cheapest way for an action to say
    /// where its list goes next.
    static Routine Yielding(int number) { return Routine(number); }

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})), number(other.number) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}
    explicit Routine(int number) : number(number) {}

    /// Null for one made by `Yielding`.
    Frame frame;
    int number = 0;
};

/// A mark that a member routine keeps, which its object reads to tell who asks while the routine runs
/// (`Object::Asking`): a list's runner keeps there the place of the action it performs. A routine has one by taking it
/// as a parameter, so that it lives in the routine's own frame, and keeping it costs no more than any local.
struct Routine::Place {
    int index = -1;
};

class Routine::promise_type {
    enum class Wait { Frame, EndOfFrame, Seconds, RealSeconds, Child, Handle, Load };

    struct ChildAwaiter : std::suspend_always {
        const promise_type& promise;

        RoutineResult await_resume() const { return promise.childResult; }
    };

    struct HandleAwaiter : std::suspend_always {
        promise_type& promise;

        bool await_ready() const { return !promise.awaited.IsRunning(); }
        RoutineResult await_resume() const { return std::exchange(promise.awaited, {}).Result(); }
    };

public:
    promise_type() = default;

    // g++ 12 passes the object as a reference to a reference, which one remove_cvref does not undo.
    template <class Self, class... Parameters>
    requires std::derived_from<std::remove_cvref_t<std::remove_reference_t<Self>>, Object>
    explicit promise_type(Self& self, Parameters&... parameters) : keptAlive(self.Object::shared_from_this()) {
        // These are the routine's own copies, which live in its frame as long as it does.
        ((place = place ? place : Marked(parameters)), ...);
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always yield_value(NextFrame) { return WaitFor(Wait::Frame); }
    std::suspend_always yield_value(EndOfFrame) { return WaitFor(Wait::EndOfFrame); }
    std::suspend_always yield_value(WaitSeconds wait) { return WaitFor(Wait::Seconds, wait.seconds); }
    std::suspend_always yield_value(WaitRealSeconds wait) { return WaitFor(Wait::RealSeconds, wait.seconds); }
    template <std::same_as<int> Int>
    std::suspend_always yield_value(Int yielded) {
        WaitFor(Wait::Frame);
        result.number = yielded;
        return {};
    }
    std::suspend_always yield_value(const SceneLoad& pending);
    /// Runs `routine` at once as a part of this one. An error in it is logged, and this one goes on.
    ChildAwaiter yield_value(Routine&& routine) {
        if (routine.frame || depth == DEEPEST_NESTING) return Nest(std::move(routine));
        // As if the child had yielded its number, waited its frame and ended.
        WaitFor(Wait::Frame);
        childResult = {RoutineResult::End::Finished, routine.number};
        return {{}, *this};
    }
    /// Does not wait at all for a routine that has already ended.
    HandleAwaiter yield_value(const RoutineHandle& handle);

    /// How deep routines may yield or start each other.
    static constexpr int DEEPEST_NESTING = 64;

private:
    friend class Scheduler;

    static const Place* Marked(const Place& parameter) { return &parameter; }
    template <class Other>
    static const Place* Marked(const Other&) {
        return nullptr;
    }

    ChildAwaiter Nest(Routine&& routine);
    std::suspend_always WaitFor(Wait what, float duration = 0) {
        wait = what;
        seconds = duration;
        result.number.reset();
        return {};
    }

    Wait wait = Wait::Frame;
    float seconds = 0;
    RoutineResult result, childResult;
    int depth = 0;
    /// The routine's own mark, if it takes one, for `Object::Asking`.
    const Place* place = nullptr;
    RoutineTask* task = nullptr;
    Frame parent, child;
    RoutineHandle awaited;
    std::shared_ptr<const Object> keptAlive;
};

}  // namespace Platform
