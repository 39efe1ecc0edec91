/*
 * Measures behavior graphs and sight: allocations per tick, how frame time grows with the number
 * of agents, and rays cast at targets out of range. The graph figures share one graph, whose last
 * task waits so long that the agents stay busy throughout.
 */
#include "bench/figure.h"
#include "modules/behavior/sight/perception.h"
#include "tests/modules/behavior/graphs.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

using Tessera::Behavior::Perception;

/// Twenty nodes, root included. Every tick goes through all of them, to a task that does not end.
WorldOptions TwentyNodes() {
    const std::string never = Task("", R"({"$type": "ConditionDistanceBelow"})");
    // Each refusal is five nodes: Fail, RandomSelector and three conditions. With two of them, one
    // more condition, the seven nodes of busy and the Selector, that makes 19, and the root is the
    // twentieth. The Selector moves on only when a child fails, so the branch that keeps running
    // must come last.
    const std::string refusal = Decorator("Fail", Composite("RandomSelector", never, never, never));
    const std::string busy =
        Composite("Sequence", Decorator("Invert", never), Decorator("Success", Task("")), Task(""), Task(Wait(1e6f)));
    return {.files = {{"Graph.json", GraphOf(Composite("Selector", refusal, refusal, never, busy))}}};
}

std::vector<Ref<Agent>> AddBusyAgents(World& world, int count) {
    std::vector<Ref<Agent>> agents;
    while (count-- > 0) agents.push_back(world.AddWith<Agent>(R"({"$type": "Behavior", "behaviorGraph": "Graph"})"));
    // Puts the start of the graphs before anything that callers measure.
    world.Step(20);
    return agents;
}

double TickAllocations() {
    World world(TwentyNodes());
    const Ref<Agent> agent = AddBusyAgents(world, 1).front();
    // Ticks the agent directly, so that the rest of a world step is not counted.
    return CountAllocations([&] {
        for (int tick = 0; tick < 100; ++tick) agent->Execute();
    });
}

template <int AGENTS>
void Frames(benchmark::State& state) {
    World world(TwentyNodes());
    AddBusyAgents(world, AGENTS);
    for (auto _ : state) world.Step();
}

/// The rays that ten steps cast after a hundred targets, all of them straight ahead and too far away.
double RaysOutOfRange() {
    World world;
    const Ref<Perception> senses = world.AddWith<Perception>(R"({"$type": "Perception", "visionDistance": 10})");
    for (int i = 0; i < 100; ++i) {
        // The targets stand at 11 along z, just past the visionDistance of 10.
        senses->StartListenPerceptron(
            Perception::Type::Sight,
            world.Add(R"({"position": [0, 0, 11], "components": [{"$type": "SphereCollider"}]})"));
    }
    world.Step(10);
    return double(senses->Sight().RaysCast());
}

const Figure figures[] = {
    {"Behavior: allocations in 100 ticks of a 20-node graph", TickAllocations, 0},
    {"Behavior: 1,000 agents / 100 agents", Frames<1000>, Frames<100>, 12},
    {"Behavior: rays cast after tracked targets out of range", RaysOutOfRange, 0},
};

}  // namespace
}  // namespace Bench
