#include <fmt/format.h>

#include "bench/figure.h"
#include "platform/base/files.h"
#include "platform/content/asset_store.h"
#include "platform/content/assets.h"
#include "platform/input/input.h"
#include "platform/object/json.h"
#include "tests/support/allocations.h"
#include "tests/support/places.h"

namespace Bench {
namespace {

/// `COUNT` fingers touch down in one frame, and all of them let go in another.
template <int COUNT>
void ManyTouches(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (int finger = 0; finger < COUNT; ++finger) InputFeed::TouchDown(finger, {1, 1});
        world.Step();
        for (int finger = 0; finger < COUNT; ++finger) InputFeed::TouchUp(finger, {1, 1});
        world.Step(2);
    }
}

template <int KEYS>
void ReadRecordWithKeys(benchmark::State& state) {
    std::string text = "{";
    for (int key = 0; key < KEYS; ++key) text += fmt::format("{}\"key{}\": {}", key ? ", " : "", key, key);
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
}

/// Checks a folder of `FILES` templates, and drops what that read, as a run of `--check` does before it ends.
template <int FILES>
void CheckFiles(benchmark::State& state) {
    World world;
    for (int file = 0; file < FILES; ++file) {
        world.content.Write(fmt::format("Props/Prop{}.json", file),
                            R"({"name": "Crate", "position": [1, 0, 2], "components": [{"$type": "BoxCollider"}]})");
    }
    const int kept = AssetStore::Current().entries.Count();
    for (auto _ : state) {
        Assets::CheckAll();
        AssetStore::Current().Drop(kept);
    }
}

/// A scene of ten megabytes, made of the shipped levels' objects over and over, in the reader's memory at its highest.
double SceneMemoryOverItsSize() {
    std::string objects;
    for (const char* level : {"Outpost", "Harbour", "Pass"}) {
        const std::string text = *ReadWholeFile(fmt::format("{}/Scenes/{}.json", ShippedContent(), level));
        const std::size_t first = text.find('[') + 1, last = text.rfind(']');
        objects += (objects.empty() ? "" : ",") + text.substr(first, last - first);
    }
    std::string text = R"({"objects": [)" + objects;
    while (text.size() < 10'000'000) text += "," + objects;
    text += "]}";
    const std::int64_t most = MostBytesInUse([&] { benchmark::DoNotOptimize(Json::Parse(text)); });
    return double(most) / double(text.size());
}

const Figure figures[] = {
    {"Input: 10,000 touches that begin in one frame / 1,000", ManyTouches<10'000>, ManyTouches<1000>, 12},
    {"Content: a record of 100,000 keys / of 10,000", ReadRecordWithKeys<100'000>, ReadRecordWithKeys<10'000>, 12},
    {"Content: checking 2,000 files / 200", CheckFiles<2000>, CheckFiles<200>, 12},
    {"Content: memory for reading a 10 MB scene / its size", SceneMemoryOverItsSize, 10},
};

}  // namespace
}  // namespace Bench
