/*
 * Measures stats on one object against a small database: the time of a formula and of adding and
 * removing a modifier, the allocations of a read, and the objects that expired effects leave
 * behind. `StatsWorld` supplies the database and the object to every benchmark except the bare
 * arithmetic, which serves as the floor for the formula.
 */
#include "bench/figure.h"
#include "core/services/expression.h"
#include "modules/stats/database_stats.h"
#include "modules/stats/stats.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

using namespace Tessera;

constexpr const char* DATABASE = R"({"$type": "DatabaseStats",
  "statsAsset": [{"$id": "vigor", "uniqueID": "1", "stat": {"uniqueName": "vigor", "baseValue": 120}},
                 {"uniqueID": "2", "stat": {"uniqueName": "strength", "baseValue": 12.5}}],
  "attrsAsset": [{"uniqueID": "3", "attribute": {"uniqueName": "health", "stat": "@vigor"}}],
  "statusEffectsAsset": [{"uniqueID": "burn", "statusEffect": {"hasDuration": true, "duration": 0.1, "maxStack": 1000,
    "actionsOnStart": [], "actionsWhileActive": [{"$type": "ActionWait", "waitTime": 0.2}],
    "actionsOnEnd": [{"$type": "ActionWait"}]}}]})";

/// A world with one object that has stats.
struct StatsWorld : World {
    // The base class is constructed before the member `stats`, so the database file is already in
    // the world when the component is added.
    StatsWorld() : World({.files = {{"Tessera/Databases/DatabaseStats.json", DATABASE}}}) {}

    const Ref<Stats> stats = AddWith<Stats>(R"({"$type": "Stats"})");
};

void ThreeClauses(benchmark::State& state) {
    const StatsWorld world;
    // With 7 as the value, strength 12.5 and health 120 this is 7 + 25 - 30 = 2, the same sum that
    // `TheirArithmetic` evaluates with the numbers already filled in.
    const Formula formula{"this[value] + stat[strength] * 2 - attr[health] / 4", {}};
    for (auto _ : state) benchmark::DoNotOptimize(formula.Calculate(7, world.stats, {}));
}

void TheirArithmetic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Math::Expression::Evaluate("7+12.5*2-120/4"));
}

/// A modifier added to a stat that has `COUNT` already, the stat read, and the modifier taken away again. The stat
/// bounds an attribute, which each change clamps.
template <int COUNT>
void AModifierAmong(benchmark::State& state) {
    const StatsWorld world;
    const Ref<StatAsset> vigor = DatabaseStats::Load()->GetStatAssets()[0];
    const auto held = std::make_shared<StatModifier>(StatModifier{.stat = vigor, .value = 1});
    // All the entries share one modifier object, so the setup grows the stat's list without making
    // `COUNT` modifiers.
    for (int i = 0; i < COUNT; ++i) world.stats->AddStatModifier(held);
    const auto more = std::make_shared<StatModifier>(
        StatModifier{.stat = vigor, .type = StatModifier::EffectType::Percent, .value = 10});
    for (auto _ : state) {
        // Each turn takes away what it added, so the stat still has `COUNT` modifiers however many
        // iterations the library chooses to run.
        world.stats->AddStatModifier(more);
        benchmark::DoNotOptimize(world.stats->GetStat("vigor"));
        world.stats->RemoveStatModifier(*more);
    }
}

double ReadingAllocations() {
    const StatsWorld world;
    return CountAllocations(
        [&] { benchmark::DoNotOptimize(world.stats->GetStat("strength") + world.stats->GetAttrValue("health")); });
}

// Counts live objects after one effect and again after 10,000 more; the first round takes in
// whatever is created once, so that the difference shows what effects leave behind.
double ObjectsLeftByEffects() {
    StatsWorld world;
    const Ref<StatusEffectAsset> burn = DatabaseStats::Load()->GetStatusEffect("burn");
    const auto liveAfter = [&](int effects) {
        for (int i = 0; i < effects; ++i) {
            world.stats->AddStatusEffect(burn);
            // Effects arrive 50 to a frame, 10,000 of them over 200 frames. At 60 frames a second
            // one of 0.1 seconds lasts about six frames, so some 300 are active together, below
            // the `maxStack` of 1000.
            if (i % 50 == 0) world.Step();
        }
        // Outlasts both the effect's 0.1 seconds and the 0.2 seconds of its action, so that the
        // last batch has time to end before the count.
        world.StepSeconds(1);
        return Tracked::LiveCount();
    };
    const int before = liveAfter(1);
    return liveAfter(10'000) - before;
}

const Figure figures[] = {
    {"Stats: a formula of three clauses / its final arithmetic", ThreeClauses, TheirArithmetic, 10},
    {"Stats: a modifier among 99,990 / among 10", AModifierAmong<99'990>, AModifierAmong<10>, 2},
    {"Stats: allocations in reading a stat and an attribute", ReadingAllocations, 0},
    {"Stats: objects left by 10,000 expired effects", ObjectsLeftByEffects, 0},
};

}  // namespace
}  // namespace Bench
