/*
 * Gives benchmarks a coroutine that does nothing but count and suspend, as a floor to compare
 * routines with. The handle does not own its frame, so whoever makes one must destroy it.
 */
#pragma once

#include <coroutine>

#include "bench/figure.h"

namespace Bench {

/// The least a coroutine can be.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    static BareCoroutine Count(int* steps) {
        // The coroutine starts suspended, and its first resume only reaches the await: three
        // resumes add 2. It never finishes, so it can be resumed without end.
        for (;; ++*steps) co_await std::suspend_always{};
    }

    std::coroutine_handle<> frame;
};

/// The floor for routines: resumes 10,000 bare coroutines.
inline void ResumeBareCoroutines(benchmark::State& state) {
    std::vector<int> steps(10'000);
    std::vector<BareCoroutine> coroutines;
    for (int& counter : steps) coroutines.push_back(BareCoroutine::Count(&counter));
    for (auto _ : state) {
        for (const BareCoroutine& coroutine : coroutines) coroutine.frame.resume();
    }
    for (const BareCoroutine& coroutine : coroutines) coroutine.frame.destroy();
}

}  // namespace Bench
