/*
 * Sets up a game, runs its frames and takes it down again. The constructor fills the shared state
 * that other modules reach through `Current()`, and `Start` then reads the project and opens the
 * window and first scene. `Run` loops until the game quits or the asked number of frames is
 * reached, calling `Step` for each frame that is not paused. `Check` goes over the content files
 * without opening a window here. The order inside `Start`, `Step` and the destructor matters,
 * because later steps use what earlier ones leave.
 */
#include "platform/engine/engine.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/audio/audio_system.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/content/content_reader.h"
#include "platform/content/project_settings.h"
#include "platform/content/scenes.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/device/window.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/object/registry.h"
#include "platform/physics/simulate.h"
#include "platform/register_types.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/visibility.h"
#include "platform/scene/game_time.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/services/scene_collections.h"
#include "platform/services/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gui.h"

namespace Platform {
namespace {

void RunHooks(const std::vector<void (*)()>& hooks) {
    for (const auto hook : hooks) Guarded(nullptr, hook);
}

/// Asked for each picture, after the GUI pass, and so never in a headless run that takes none. Canvases go first, and
/// the immediate-mode GUI last.
void FillDrawQueue(DrawQueue& queue) {
    Canvas::DrawAll(queue);
    Gui::Draw(queue);
}

}  // namespace

Engine::Engine(EngineOptions engineOptions, FunctionRef<void(Registry&)> registerTypes)
    : options(std::move(engineOptions)) {
    // Has to come first: the lines below write into the very state that a reset clears.
    EngineLocalBase::ResetAll();
    Log::BeginFrame();
    Application& application = Application::Current();
    application.dataFolder = options.dataFolder;
    application.screenSize = {options.width, options.height};
    application.headless = options.headless;
    AssetStore::Current().folder = options.contentFolder;
    Random::Seed(options.seed);
    Display::Current().fillQueue = FillDrawQueue;

    // The engine's own types are in the registry before the caller's are added. `registerTypes` is
    // called here and not kept.
    RegisterTypes(Registry::Current());
    registerTypes(Registry::Current());
}

Engine::~Engine() {
    // Set before the components are told, so that they already see it in `ApplicationQuitting`.
    Application::Current().quitting = true;
    Lifecycle::Current().TellAllCreated([](Component& component) { component.ApplicationQuitting(); });
    Scene::CloseEverything();
    // Waits until the scenes are closed, so that preferences changed while quitting or closing are
    // still saved.
    Preferences::CommitChanges();
    AssetStore::Current().Drop(0);
    // Comes last, because the steps above still go through `Current()`.
    EngineLocalBase::ResetAll();
}

bool Engine::ReadProject() {
    if (std::error_code error; !std::filesystem::is_directory(options.contentFolder, error)) {
        throw Error(
            fmt::format("There is no content folder {}; name one with --content", QuoteName(options.contentFolder)));
    }
    return ContentReader().LoadInto(ProjectSettings::Current(), ProjectSettings::FILE_NAME);
}

void Engine::Check() {
    // The log's count may already include earlier errors; only the difference belongs to this
    // check.
    const int errorsBefore = Log::ErrorCount();
    // The project names files, whose own mistakes are told once among the others'.
    const int files = Assets::CheckAll([this] { ReadProject(); });
    Log::Info(fmt::format("Checked {} file(s): {} mistake(s)", files, Log::ErrorCount() - errorsBefore));
}

void Engine::ReadInputScript() {
    // Far more than a long recorded game, and far less than would make reading it a danger.
    constexpr std::uintmax_t MOST_BYTES = std::uintmax_t(64) << 20;
    std::error_code error;
    // On failure `file_size` returns the largest possible number, which would look like a huge
    // file. Testing `error` afterwards leaves a missing file to the read below and its own
    // message.
    if (std::filesystem::file_size(options.inputFile, error) > MOST_BYTES && !error) {
        throw Error(fmt::format("The input file {} has more than {} MB", options.inputFile, MOST_BYTES >> 20));
    }
    const std::optional<std::string> text = ReadWholeFile(options.inputFile);
    if (!text) throw Error(fmt::format("The input file {} cannot be read", options.inputFile));
    try {
        inputScript = InputScript::Parse(*text);
    } catch (const FormatError& error) {
        throw Error(fmt::format("{}: {}", options.inputFile, error.what()));
    } catch (const std::bad_alloc&) {
        throw Error(fmt::format("{}: there is not enough memory to read it", options.inputFile));
    }
}

void Engine::CheckScreenshotFile() const {
    namespace fs = std::filesystem;
    const fs::path path = options.screenshotFile;
    std::error_code error;
    const bool existed = fs::exists(path, error);
    fs::create_directories(path.parent_path(), error);
    // Opening for appending tries the path without emptying a picture that is already there. It
    // creates a missing file, which is removed again below.
    const bool writable =
        !fs::is_directory(path, error) && std::ofstream(path, std::ios::binary | std::ios::app).good();
    if (!existed) fs::remove(path, error);
    if (!writable) throw Error(fmt::format("The picture {} cannot be written", options.screenshotFile));
}

std::string Engine::FirstSceneName() const {
    // Without a scene option this reads the project settings, so `ReadProject` must have run.
    return options.scene.empty() ? ProjectSettings::Current().OpeningScene() : options.scene;
}

void Engine::CheckFirstScene() const {
    if (!options.scene.empty()) {
        Scenes::RefuseLeadingOut(options.scene);
        // A scene named by option needs no look at the project's opening scene, so the check ends
        // here.
        return SceneCollections::RefuseUnlessAlone(options.scene);
    }
    if (options.refuseNoScene && FirstSceneName().empty()) {
        throw Error(
            fmt::format("The project names no firstScene in {} and there is no scene {}, so there is nothing "
                        "to open; --scene names one",
                        ProjectSettings::FILE_NAME, QuoteName(ProjectSettings::HOME_SCENE)));
    }
}

void Engine::OpenFirstScene() {
    const std::string name = FirstSceneName();
    if (name.empty()) return;
    // `Load` only asks for the scene. No frames run yet, so the loop below has to carry the
    // request through itself.
    const SceneLoad load = Scenes::Load(name, LoadSceneMode::Single, Work::Own);
    while (!load.IsDone()) Scenes::FinishRequests();
    if (load.Failed()) throw Error(fmt::format("The scene {} cannot be opened", QuoteName(name)));
}

void Engine::Start() {
    // The checks come before the window and the sound device, so that a wrong option or project
    // ends the start without a window flashing up.
    if (!options.inputFile.empty()) ReadInputScript();
    if (!options.screenshotFile.empty()) CheckScreenshotFile();
    if (!ReadProject()) throw Error("The project file has a mistake in it");
    CheckFirstScene();
    if (!options.headless) {
        // A picture that was asked for comes out at the size asked, whatever the screen.
        Display::Current().OpenWindow(ProjectSettings::Current().productName, options.width, options.height,
                                      options.screenshotFile.empty());
        AudioSystem::Current().OpenDevice();
    }

    RunHooks(Registry::Current().beforeFirstScene);
    OpenFirstScene();
    RunHooks(Registry::Current().afterFirstScene);
}

void Engine::Run() {
    using RealClock = std::chrono::steady_clock;
    RealClock::time_point last = RealClock::now();
    while (!Application::Current().quitAsked && Time::Frame() != options.frames) {
        const RealClock::time_point now = RealClock::now();
        // `last` moves on in paused turns too. After a minute's pause the next `Step` therefore
        // gets the length of one turn, not the whole minute.
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        if (Window* window = Window::Shown()) {
            window->ReadEvents();
            // A run of so many frames has nobody watching, and must come to its end.
            SetPaused(!window->IsInForeground() && !options.frames);
        }
        if (Window::Shown() && Application::Current().paused) {
            // While paused the window is still presented, but `Step` is not run, so the game's
            // clock stands still.
            Display::Current().Present();
        } else {
            // Headless frames all have the same length, so the outcome does not depend on how fast
            // the machine is.
            Step(options.headless ? HEADLESS_FRAME : elapsed.count());
        }
    }
    // Taken here because the destructor closes the scenes that the picture shows.
    if (!options.screenshotFile.empty()) Display::Current().Capture().SavePng(options.screenshotFile);
}

void Engine::Step(double realSeconds) {
    Clock& clock = Clock::Current();
    Lifecycle& lifecycle = Lifecycle::Current();
    Scheduler& scheduler = Scheduler::Current();

    // 1. Input and new arrivals
    clock.BeginFrame(realSeconds);
    Log::BeginFrame();
    // Scripted input goes in before `InputFeed::BeginFrame`, just as the window's events do, which
    // `Run` has read before calling `Step`.
    inputScript.Feed(clock.frame);
    InputFeed::BeginFrame();
    Scenes::FinishRequests();
    lifecycle.lists.Run(Callback::FirstFrame);

    // 2. Physics
    while (clock.NextPhysicsStep()) {
        // The loop may turn several times in a slow frame and not at all in a quick one. Callbacks
        // run ahead of the simulation, so what they change counts in the same step.
        lifecycle.lists.Run(Callback::PhysicsStep);
        SimulatePhysics(clock.delta);
    }
    InterpolateBodies(Time::PhysicsProgress());

    // 3. Pointer events
    EventSystem::Dispatch();

    // 4. The frame's own work
    lifecycle.lists.Run(Callback::FrameStep);

    // 5. Work that spans frames
    scheduler.RunDue();
    Tween::StepAll();
    Director::StepAll();

    // 6. Animation and navigation
    Animator::StepAll();
    NavigationAgent::StepAll();

    // 7. What has to see the frame's final poses
    lifecycle.lists.Run(Callback::LateStep);
    // Follows the last of the step callbacks, so that what they gave up is gone before the picture
    // is laid out.
    lifecycle.DestroyDue();
    VisibilityListener::DeliverNotices();

    // 8. Output
    Fonts::BeginPicture();
    Canvas::LayOutAll();
    lifecycle.lists.Run(Callback::GuiPass);
    Gui::EndPass();
    Display::Current().Present();
    // Runs once the picture is out, and before the commit below, so that preferences changed here
    // still belong to this frame.
    scheduler.RunEndOfFrame();
    AudioSystem::Current().Step(Time::RealDelta());
    Preferences::CommitChanges();
}

void Engine::SetPaused(bool paused) {
    // `exchange` gives the old value, so a repeated call does nothing, and the new one is in place
    // before the components are told.
    if (std::exchange(Application::Current().paused, paused) == paused) return;
    Lifecycle::Current().TellAllCreated([paused](Component& component) { component.ApplicationPaused(paused); });
    // `Step` does not run while paused, so the sound system gets a turn here, with no time
    // passing, to take up the change.
    AudioSystem::Current().Step(0);
    if (!paused) return;
    // A key let go while another window has the focus may never be reported here, and would
    // otherwise seem held after the return.
    InputFeed::ReleaseAll();
    // No frame will commit during the pause, and a system may end a program in the background
    // without notice.
    Preferences::CommitChanges();
}

}  // namespace Platform
