#include "bench/bare_coroutine.h"
#include "core/pool/pool_manager.h"
#include "core/services/audio_manager.h"
#include "core/variables/variable_property.h"
#include "platform/scene/instantiate.h"
#include "tests/core/logic.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

/// The least that an action which changes a variable does.
class Increment : public InstantAction {
public:
    VariableProperty variable;

    void Describe(Fields& fields) override { fields("variable", variable); }
    void Perform(Ref<SceneObject> target) override { variable.Set(variable.Get(target).As<float>() + 1, target); }
};

constexpr std::string_view INCREMENT = R"({"$type": "Increment", "variable": "Count"})";

/// A world that knows `Increment` and its variable.
struct CountingWorld : World {
    CountingWorld() : World({.files = {Globals({R"({"name": "Count", "type": "Number"})"}), {"Spark.json", "{}"}}}) {
        Register<Increment>();
    }
};

void LoopingLists(benchmark::State& state) {
    CountingWorld world;
    const Ref<Actions> list = AddActions(world, Joined(INCREMENT, R"({"$type": "ActionRestartActions"})"));
    for (int i = 0; i < 10'000; ++i) Instantiate(list)->Execute();
    world.Step();
    for (auto _ : state) world.Step();
}

double WarmAllocations() {
    CountingWorld world;
    const Ref<Actions> list = AddActions(world, Joined(INCREMENT, INCREMENT));
    const Ref<SceneObject> spark = Assets::Load<SceneObject>("Spark");
    const auto clip = Make<AudioClip>();
    clip->samples.values.resize(100'000);
    const auto frames = [&] {
        for (int i = 0; i < 100; ++i, world.Step()) {
            list->Execute();
            AudioManager::Instance()->PlaySound2D(*clip);
            PoolManager::Instance()->Pick(spark)->SetActive(false);
        }
    };
    frames();
    return CountAllocations(frames);
}

const Figure figures[] = {
    {"Actions: 10,000 looping lists / bare coroutines", LoopingLists, ResumeBareCoroutines, 40},
    {"Actions: allocations in 100 runs of a list, a sound and a pick", WarmAllocations, 0},
};

}  // namespace
}  // namespace Bench
