#include <chrono>

#include "bench/figure.h"
#include "game/flow/enemy_creator.h"
#include "game/flow/game_manager.h"
#include "platform/base/text.h"
#include "platform/device/preferences.h"
#include "platform/render/quality.h"
#include "platform/scene/game_time.h"
#include "tests/app/pilot.h"
#include "tests/support/program.h"

namespace Bench {
namespace {

using namespace Gunship;

/// The snowy pass, once every row of its spawn table is at its most.
constexpr int BUSIEST_LEVEL = 11;

double SecondsFor(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AwaitCollection(World& world) {
    world.Step();
    while (!SceneCollections::Current()) world.Step();
}

struct BusiestLevel {
    BusiestLevel() {
        Preferences::SetInt("CurrentLevel", BUSIEST_LEVEL);
        AwaitCollection(world);
        world.StepSeconds(0.5f);
        secondsToOpen = SecondsFor([this] {
            GameManager::Instance()->ClickGameStart();
            AwaitCollection(world);
        });
    }

    /// Until the level is over, calling `eachFrame`.
    void Play(FunctionRef<void()> eachFrame) {
        static_cast<void>(pilot.Fight([&] { return eachFrame(), !GameManager::GetVariable<bool>("Playing"); }));
    }

    World world{WholeGame()};
    Pilot pilot{world};
    double secondsToOpen = 0;
};

/// The pilot's own looking round is counted too.
double MillisecondsPerSecondOfPlay() {
    BusiestLevel level;
    const float start = Time::Now();
    const double seconds = SecondsFor([&] { level.Play([] {}); });
    return 1000 * seconds / (Time::Now() - start);
}

template <auto FrameCost::*COUNT>
double MostInAFrame() {
    BusiestLevel level;
    double most = 0;
    level.Play([&] { most = std::max<double>(most, level.world.DrawCost().*COUNT); });
    return most;
}

template <int QUALITY>
double MillisecondsToDraw() {
    BusiestLevel level;
    Quality::SetLevel(QUALITY);
    level.world.Capture();  // Compiles the shaders.
    double seconds = 0;
    int pictures = 0;
    level.Play([&] {
        if (Time::Frame() % 30 != 0) return;
        seconds += SecondsFor([&] { level.world.Capture(); });
        ++pictures;
    });
    return 1000 * seconds / pictures;
}

/// Two seconds of frames: past the splash screen, the loading screen and their fades. Headless frames take no time of
/// their own, so what is measured is the work; in a window the splash screen's authored time comes on top.
double SecondsToTheTitle() {
    const TemporaryFolder data;
    return SecondsFor([&] {
        RunGunship({"--headless", "--frames", "120", "--data", data.Path(), "--screenshot", data / "title.png"});
    });
}

double SecondsToALevel() { return BusiestLevel().secondsToOpen; }

/// Watched as it runs: what the system reports of a child includes the memory of the parent that started it.
double MegabytesHeadless() {
    const TemporaryFolder data;
    data.Write("input", R"({"frame": 60, "touch": "down", "at": [200, 120]}
                           {"frame": 62, "touch": "up"}
                           {"frame": 200, "touch": "down", "at": [600, 400]})");
    const std::string watch =
        R"("$@" 2>/dev/null & while peak=$(grep VmHWM /proc/$!/status); do last=$peak; sleep 0.02; done 2>/dev/null
                                 set -- $last; echo $2)";
    const Outcome run = RunProgram({"sh", "-c", watch, "sh", ProgramPath(), "--headless", "--frames", "4000", "--data",
                                    data.Path(), "--input", data / "input"});
    return ParseFloat(run.output).value() / 1024;
}

template <int TIMES>
void FramesWithEnemies(benchmark::State& state) {
    BusiestLevel level;
    for (int i = 1; i < TIMES; ++i) FindComponentOfType<EnemyCreator>()->CreateSolider();
    level.world.StepSeconds(3);
    for (auto _ : state) {
        // They would soon shoot the player down, and then stop.
        GlobalVariablesUtilities::Get("Playing")->Update(true);
        level.world.Step();
    }
}

const Figure figures[] = {
    {"Game: milliseconds to simulate a second of the busiest level", MillisecondsPerSecondOfPlay, 1000.0 / 30},
    {"Game: ten times its enemies / its own", FramesWithEnemies<10>, FramesWithEnemies<1>, 12},
    {"Game: most draw calls in a frame", MostInAFrame<&FrameCost::drawCalls>, 150},
    {"Game: most triangles in a frame", MostInAFrame<&FrameCost::triangles>, 80'000},
    {"Game: milliseconds to draw it at 1280x720, quality 0", MillisecondsToDraw<0>, 1000.0 / 30},
    {"Game: milliseconds to draw it at 1280x720, quality 1", MillisecondsToDraw<1>, INFINITE},
    {"Game: milliseconds to draw it at 1280x720, quality 2", MillisecondsToDraw<2>, INFINITE},
    {"Game: milliseconds to draw it at 1280x720, quality 3", MillisecondsToDraw<3>, INFINITE},
    {"Game: seconds from launch to the drawn title", SecondsToTheTitle, 1},
    {"Game: seconds from the start button to the level", SecondsToALevel, 0.5},
    {"Game: megabytes at most, headless", MegabytesHeadless, 100},
};

}  // namespace
}  // namespace Bench
