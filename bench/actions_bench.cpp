#include "bench/bare_coroutine.h"
#include "core/pool/pool_manager.h"
#include "core/services/audio_manager.h"
#include "core/variables/list_variables.h"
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

/// What the stock looping list does each frame, as plain code: the floor for authored logic.
class Adder : public Component {
public:
    VariableProperty variable;
    float value = 1;

    void Describe(Fields& fields) override {
        fields("variable", variable);
        fields("value", value);
    }
    void FrameStep() override {
        const Ref<SceneObject> invoker = Owner();
        variable.Set(variable.Get(invoker).As<float>() + value, invoker);
    }
};

constexpr std::string_view INCREMENT = R"({"$type": "Increment", "variable": "Count"})";

/// An object whose trigger fires once and starts a list that adds to a global number every frame, for ever.
constexpr std::string_view LOOPER = R"({"name": "Looper", "components": [{"$type": "Trigger", "items": [{"actions": [
    {"$type": "ActionVariableAdd", "variable": "Count", "value": 1}, {"$type": "ActionRestartActions"}]}]}]})";
constexpr std::string_view ADDER = R"({"name": "Adder", "components": [{"$type": "Adder", "variable": "Count"}]})";

/// A world that knows `Increment` and `Adder`, their variable, and the two templates.
struct CountingWorld : World {
    CountingWorld()
        : World({.files = {Globals({R"({"name": "Count", "type": "Number"})"}),
                           {"Spark.json", "{}"},
                           {"Looper.json", std::string(LOOPER)},
                           {"Adder.json", std::string(ADDER)}}}) {
        Register<Increment, Adder>();
    }

    void Populate(std::string_view templatePath, int count) {
        const Ref<SceneObject> original = Assets::Load<SceneObject>(templatePath);
        for (int i = 0; i < count; ++i) Instantiate(original);
        Step();
    }
};

void LoopingLists(benchmark::State& state) {
    CountingWorld world;
    const Ref<Actions> list = AddActions(world, Joined(INCREMENT, R"({"$type": "ActionRestartActions"})"));
    for (int i = 0; i < 10'000; ++i) Instantiate(list)->Execute();
    world.Step();
    for (auto _ : state) world.Step();
}

/// Each iteration makes 10,000 of them run once, in `10'000 / COUNT` frames.
template <int COUNT>
void Frames(benchmark::State& state, std::string_view templatePath) {
    CountingWorld world;
    world.Populate(templatePath, COUNT);
    for (auto _ : state) world.Step(10'000 / COUNT);
}

template <int COUNT>
void LoopingTriggers(benchmark::State& state) {
    Frames<COUNT>(state, "Looper");
}

template <int COUNT>
void AddingFrameSteps(benchmark::State& state) {
    Frames<COUNT>(state, "Adder");
}

/// The bare floor, likewise: `COUNT` coroutines resumed `10'000 / COUNT` times each.
template <int COUNT>
void ResumeBareCoroutinesOf(benchmark::State& state) {
    std::vector<int> steps(COUNT);
    std::vector<BareCoroutine> coroutines;
    for (int& counter : steps) coroutines.push_back(BareCoroutine::Count(&counter));
    for (auto _ : state) {
        for (int round = 0; round < 10'000 / COUNT; ++round) {
            for (const BareCoroutine& coroutine : coroutines) coroutine.frame.resume();
        }
    }
    for (const BareCoroutine& coroutine : coroutines) coroutine.frame.destroy();
}

/// Ten numbers go in at the front of a list that holds `COUNT`, and come out again.
template <int COUNT>
void AddsAtTheFront(benchmark::State& state) {
    World world;
    const auto list = world.AddWith<ListVariables>(R"({"$type": "ListVariables", "type": "Number", "save": false})");
    for (int i = 0; i < COUNT; ++i) list->Push(i);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) list->Push(i, ListVariables::Position::First);
        for (int i = 0; i < 10; ++i) list->Remove(ListVariables::Position::First);
    }
}

/// A list on `Holder` of 1,000 adds to a number, which starts again each frame. Each reads the number and writes it
/// back: a local variable of `Holder`, whose every action is one more component to look through, or a global one.
template <bool LOCAL>
void ThousandAddsTo(benchmark::State& state) {
    CountingWorld world;
    const std::string_view variable =
        LOCAL ? R"({"variableType": "LocalVariable", "local": {"name": "Count", "targetType": "Invoker"}})"
              : R"("Count")";
    std::string adds;
    for (int i = 0; i < 1000; ++i) {
        adds += fmt::format(R"({{"$type": "ActionVariableAdd", "variable": {}, "value": 1}},)", variable);
    }
    world.Add(fmt::format(R"({{"name": "Holder", "components": [{}, {{"$type": "Trigger", "items": [{{"actions": [
        {}{{"$type": "ActionRestartActions"}}]}}]}}]}})",
                          Locals({R"({"name": "Count", "type": "Number"})"}), adds));
    // As in a game, where something always listens to some variable.
    const Ref<SceneObject> ear = SceneObject::Create("Ear");
    VariablesManager::events->SetOnChangeGlobal({ear.Get(), [](std::string_view) {}}, "Elsewhere");
    world.Step();
    for (auto _ : state) world.Step();
}

/// A pick of the one free copy, the oldest, among `COUNT` that are in use, and its return.
template <int COUNT>
void PicksAmongCopiesInUse(benchmark::State& state) {
    World world({.files = {{"Shell.json", R"({"components": [{"$type": "PoolObject", "duration": 1e6}]})"}}});
    const Ref<SceneObject> shell = Assets::Load<SceneObject>("Shell");
    PoolManager& pools = *PoolManager::Instance();
    Ref<SceneObject> oldest = pools.Pick(shell);
    for (int i = 0; i < COUNT; ++i) pools.Pick(shell);
    oldest->SetActive(false);
    for (auto _ : state) pools.Pick(shell)->SetActive(false);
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

double LoopingAllocations() {
    CountingWorld world;
    world.Populate("Looper", 1000);
    world.Step(10);
    return CountAllocations([&] { world.Step(100); });
}

const Figure figures[] = {
    {"Actions: 10,000 looping lists / bare coroutines", LoopingLists, ResumeBareCoroutines, 40},
    {"Actions: 10,000 looping triggers / as many FrameSteps", LoopingTriggers<10'000>, AddingFrameSteps<10'000>, 4},
    {"Actions: 10,000 looping triggers / bare coroutines", LoopingTriggers<10'000>, ResumeBareCoroutinesOf<10'000>, 20},
    {"Actions: 100 looping triggers / as many FrameSteps", LoopingTriggers<100>, AddingFrameSteps<100>, 4},
    {"Actions: 100 looping triggers / bare coroutines", LoopingTriggers<100>, ResumeBareCoroutinesOf<100>, 20},
    {"Actions: a looping trigger among 10,000 / among 100", LoopingTriggers<10'000>, LoopingTriggers<100>, 3},
    {"Actions: adding at the front of a list of 99,990 / of 100", AddsAtTheFront<99'990>, AddsAtTheFront<100>, 2},
    {"Actions: 1,000 adds to a local variable of their own object / to a global", ThousandAddsTo<true>,
     ThousandAddsTo<false>, 2},
    {"Actions: a pick among 10,000 copies in use / among 10", PicksAmongCopiesInUse<10'000>, PicksAmongCopiesInUse<10>,
     2},
    {"Actions: allocations in 100 runs of a list, a sound and a pick", WarmAllocations, 0},
    {"Actions: allocations in 100 frames of 1,000 looping triggers", LoopingAllocations, 0},
};

}  // namespace
}  // namespace Bench
