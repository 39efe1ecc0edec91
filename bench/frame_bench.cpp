/*
 * Measures what the engine adds to each frame around components and routines, against plain
 * virtual calls and bare coroutines. It also checks that components with nothing to do cost next
 * to nothing, and that steady frames do not allocate.
 */
#include "bench/bare_coroutine.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

class Stepper : public Component {
public:
    void FrameStep() override { ++steps; }

private:
    int steps = 0;
};

class Looper : public Component {
public:
    // One routine runs for the component's whole life and wakes once a frame, as a bare coroutine
    // does at each resume.
    void Created() override { StartOwn(Loop()); }

private:
    Routine Loop() {
        for (;; ++steps) co_yield NextFrame{};
    }

    int steps = 0;
};

class Passive : public Component {};

template <class T>
std::vector<Component*> Populate(int count) {
    std::vector<Component*> made;
    for (int i = 0; i < count; ++i) made.push_back(SceneObject::Create("")->AddComponent<T>().Get());
    return made;
}

template <class T, int PASSIVE = 0>
void Frames(benchmark::State& state) {
    World world;
    Populate<T>(10'000);
    Populate<Passive>(PASSIVE);
    // The first step is left out of the timing.
    world.Step();
    for (auto _ : state) world.Step();
}

void BareVirtualCalls(benchmark::State& state) {
    World world;
    std::vector<Component*> components = Populate<Stepper>(10'000);
    // Hides the pointers from the optimizer, so that it cannot work out their type and replace the
    // virtual calls with direct ones.
    benchmark::DoNotOptimize(components.data());
    for (auto _ : state) {
        for (Component* component : components) component->FrameStep();
    }
}

double SteadyAllocations() {
    World world;
    Populate<Stepper>(1000);
    Populate<Looper>(1000);
    world.Step(10);
    return CountAllocations([&] { world.Step(100); });
}

// A limit of 1.1 lets 100,000 passive components add at most a tenth to the frame.
const Figure figures[] = {
    {"Frame: 10,000 FrameSteps / bare virtual calls", Frames<Stepper>, BareVirtualCalls, 3},
    {"Frame: the same with 100,000 passive components / without", Frames<Stepper, 100'000>, Frames<Stepper>, 1.1},
    {"Frame: 10,000 routines / bare coroutines", Frames<Looper>, ResumeBareCoroutines, 10},
    {"Frame: allocations in 100 steady frames", SteadyAllocations, 0},
};

}  // namespace
}  // namespace Bench
