/*
 * Measures how the cost of a frame grows with the number of animated humanoids: ten times as many
 * may take at most 12 times as long. One looping clip sways every human bone, and all the
 * humanoids share it.
 */
#include "bench/figure.h"
#include "platform/animation/humanoid.h"
#include "platform/object/enum_names.h"

namespace Bench {
namespace {

template <int COUNT>
void Humanoids(benchmark::State& state) {
    World world;
    std::string tracks, bones;
    // Tracks and child objects take their names from the same enum, so each track has a bone to
    // match.
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        const auto name = EnumName(HumanBone(i));
        const char* comma = i == 0 ? "" : ",";
        tracks += fmt::format(R"({}{{"bone": "{}", "rotation": [[0, 0, 0, 0], [0.5, 30, 5, 0], [1, 0, 0, 0]]}})", comma,
                              name);
        bones += fmt::format(R"({}{{"name": "{}"}})", comma, name);
    }
    world.content.Write("Sway.json", R"({"$type": "AnimationClip", "loop": true, "tracks": [)" + tracks + "]}");
    for (int i = 0; i < COUNT; ++i) {
        world.Add(
            R"({"components": [{"$type": "Animator", "humanoid": true, "controller": {"$type": "AnimatorController",
            "layers": [{"states": [{"clips": ["Sway"]}]}]}}], "children": [)" +
            bones + "]}");
    }
    // Keeps the work of the first frame out of the timing.
    world.Step();
    for (auto _ : state) world.Step();
}

const Figure figure("Animation: 100 humanoids / 10", Humanoids<100>, Humanoids<10>, 12);

}  // namespace
}  // namespace Bench
