#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/function_ref.h"
#include "platform/input/input_script.h"

namespace Platform {

class Registry;

struct EngineOptions {
    std::string contentFolder;
    std::string dataFolder;
    /// Opened in place of the project's first scene.
    std::string scene;
    int width = 1280, height = 720;
    std::uint64_t seed = 0;
    /// No window and no sound device; each frame is 1/60 s on both clocks.
    bool headless = false;
    /// `Run` ends after this many.
    std::optional<std::int64_t> frames;
    std::string inputFile;
    /// Where `Run` leaves its last frame, as PNG.
    std::string screenshotFile;
    /// Whether `Start` refuses a project that names no first scene when `scene` is empty, as a player's run does,
    /// rather than start on an empty world.
    bool refuseNoScene = false;
};

/// Owns the world and runs the frame. There is one at a time, and it leaves nothing behind for the next.
class Engine {
public:
    static constexpr double HEADLESS_FRAME = 1.0 / 60;

    /// `registerTypes` adds the layers above the platform.
    Engine(EngineOptions options, FunctionRef<void(Registry&)> registerTypes);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits: tells every component, closes every scene and commits the preferences.
    ~Engine();

    /// Reads every authored file and logs each mistake, in place of `Start`.
    void Check();

    /// Reads the project and opens the first scene, between the start-up hooks. Throws `Error` when it cannot.
    void Start();
    /// Steps frames until something asks to quit.
    void Run();
    void Step(double realSeconds = HEADLESS_FRAME);

    /// The program has left the foreground, or is back in it.
    void SetPaused(bool paused);

private:
    bool ReadProject();
    void ReadInputScript();
    /// So that a run does not learn only at its end that its picture has nowhere to go.
    void CheckScreenshotFile() const;
    std::string FirstSceneName() const;
    /// Before the window opens, so that a name that cannot be opened is the one thing told.
    void CheckFirstScene() const;
    void OpenFirstScene();

    EngineOptions options;
    InputScript inputScript;
};

}  // namespace Platform
