/*
 * Measures characters that run in circles on one large floor: how frame time grows from 10 to 100
 * of them, and whether walking allocates. Timing and counting both go through Step, which steers
 * every runner before the world moves on.
 */
#include "bench/figure.h"
#include "platform/scene/search.h"
#include "tests/modules/characters/stage.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

/// Each runs in a small circle of its own, so that it can go on for any number of frames.
class Crowd {
public:
    explicit Crowd(int count) {
        world.Add(Block({0, -0.5f, 0}, {200, 1, 200}));
        for (int i = 0; i < count; ++i) {
            // Rows of ten, 6 apart: number 37 stands at x 42, z 18.
            world.Add(Hero({}, fmt::format(R"("position": [{}, 0, {}],)", i % 10 * 6, i / 10 * 6)));
        }
        runners = FindComponentsOfType<Character>();
        // One full circle before measuring, so that starting to run is not counted.
        for (int i = 0; i < 120; ++i) Step();
    }

    void Step() {
        // Turns 3 degrees a frame, so a circle takes 120 frames.
        const Vector3 heading = AngleAxis(float(Time::Frame() % 120 * 3), UP) * FORWARD;
        for (const Ref<Character> runner : runners) runner->characterLocomotion.SetDirectionalDirection(heading);
        world.Step();
    }

private:
    World world{{.shipped = {"Characters"}}};
    std::vector<Ref<Character>> runners;
};

template <int COUNT>
void Walking(benchmark::State& state) {
    Crowd crowd(COUNT);
    for (auto _ : state) crowd.Step();
}

double Allocations() {
    Crowd crowd(1);
    return CountAllocations([&] {
        for (int i = 0; i < 120; ++i) crowd.Step();
    });
}

const Figure scaling("Characters: 100 walking / 10", Walking<100>, Walking<10>, 12);
const Figure allocations("Characters: allocations while walking", Allocations, 0);

}  // namespace
}  // namespace Bench
