/*
 * Queues requests to load and unload scenes and carries them out later, in order. `Ask` and
 * `LoadHeld` append a `Request` and return a `SceneLoad` that shares its state; `FinishRequests`
 * takes the due ones off the front and writes the outcome of `LoadNow` or `UnloadNow` into that
 * state. `Merge` goes round the queue and acts at once. The queue, the events and the sizes learnt
 * from earlier loads live together in one `EngineLocal`.
 */
#include "platform/content/scenes.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/content/content_reader.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"

namespace Platform {
namespace {

struct Request {
    std::string name;
    /// None for an unload.
    std::optional<LoadSceneMode> mode;
    // How many calls of `FinishRequests` pass it over: 0 is due at the next call, 1 at the one
    // after.
    int framesToWait;
    /// Whether it is held to the bound on what is alive.
    bool bounded = false;
    /// Where the authored action that asked for a bounded load is, to tell of its refusal.
    std::optional<std::string> asker;
    // Shared with the `SceneLoad` handed out, which can read the outcome after the request has
    // left the queue.
    std::shared_ptr<SceneLoad::State> state = std::make_shared<SceneLoad::State>();
};

struct SceneRequests {
    std::deque<Request> pending;
    Event<Ref<Scene>, LoadSceneMode> onLoaded;
    Event<Ref<Scene>> onUnloaded;
    /// What reading each scene last added to what is alive, so that a load past the bound is refused unread.
    TextMap<int> partsOf;
    std::int64_t refusalToldInFrame = -1;
};

EngineLocal<SceneRequests> requests;

SceneLoad Ask(std::string_view name, std::optional<LoadSceneMode> mode, int framesToWait, Work work) {
    // An unload has no mode, which equals no `LoadSceneMode`, so it is never bounded.
    const bool bounded = mode == LoadSceneMode::Additive && work == Work::Authored;
    std::optional<std::string> asker;
    if (bounded) {
        const Object* who = Scheduler::Current().WhoAsks();
        // An empty text still counts as an asker, so the refusal is logged even when nobody is
        // known to ask. Only a missing one keeps it quiet.
        asker = who ? who->Path() : std::string();
    }
    requests->pending.push_back({std::string(name), mode, framesToWait, bounded, std::move(asker)});
    return SceneLoad(requests->pending.back().state);
}

/// Whether a bounded load would make too many alive, with `parts` more; told once a frame.
bool IsRefused(const Request& request, std::int64_t parts) {
    if (!request.bounded || Tracked::LiveCount() + parts <= MOST_ALIVE) return false;
    // The asker is tested first, so that a refusal that goes untold does not use up the frame's
    // one message.
    if (request.asker && std::exchange(requests->refusalToldInFrame, Time::Frame()) != Time::Frame()) {
        Log::Error(fmt::format("The scene {} is not opened: that would make more than {} objects and components alive "
                               "at once",
                               QuoteName(request.name), MOST_ALIVE),
                   *request.asker);
    }
    return true;
}

void Close(Scene& scene) {
    // Holds the scene until the listeners have run, even if closing it drops its last other owner.
    const auto held = scene.shared_from_this();
    scene.Close();
    Guarded(&scene, [&] { requests->onUnloaded.Invoke(scene); });
}

SceneLoad::State LoadNow(const Request& request) {
    using State = SceneLoad::State;
    const std::string& name = request.name;
    const LoadSceneMode mode = *request.mode;
    const auto known = requests->partsOf.find(name);
    // A scene not read before counts as 0 here, so it is refused unread only if the bound is
    // already passed. With a bound of 1000, 900 alive and 150 known from last time, the file is
    // not touched.
    if (IsRefused(request, known == requests->partsOf.end() ? 0 : known->second)) return State::Refused;
    const int before = Tracked::LiveCount();
    const std::shared_ptr<Scene> scene = ContentReader().LoadScene(name);
    requests->partsOf.insert_or_assign(name, Tracked::LiveCount() - before);
    if (!scene) return State::Failed;
    // What was read is now part of the live count, so nothing is added to it. This catches a scene
    // whose size was unknown or has grown; it is let go without having been opened.
    if (IsRefused(request, 0)) return State::Refused;
    if (mode == LoadSceneMode::Single) {
        // Listed before the new scene opens, so that it is not among those to close. Each is
        // tested again in the loop, since closing one runs callbacks that may do away with
        // another.
        const std::vector<Ref<Scene>> old = Scene::AllOpen();
        // What the closing scenes make in their last callbacks belongs to the new one.
        scene->BecomeNext();
        for (const Ref<Scene> closing : old) {
            if (closing) Close(*closing);
        }
    }
    scene->Open();
    Guarded(scene.get(), [&] { requests->onLoaded.Invoke(*scene, mode); });
    return State::Done;
}

bool UnloadNow(std::string_view name) {
    // Looked up when the request is carried out, so an unload asked for right after a load of the
    // same name finds the scene that the load opened.
    const Ref<Scene> scene = Scene::Find(name);
    if (!scene) {
        Log::Warning(fmt::format("The scene {} cannot be unloaded: it is not open", QuoteName(name)));
        return false;
    }
    Close(*scene);
    return true;
}

}  // namespace

// Called only for what it throws: whether the file is there is of no interest, and a missing one
// passes.
void Scenes::RefuseLeadingOut(std::string_view name) { AssetStore::Current().HasFile(ContentReader::SceneFile(name)); }

std::vector<std::string> Scenes::Names() {
    constexpr std::string_view JSON = ".json";
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty list and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(AssetStore::Current().folder + "/Scenes", error)) {
        const std::string file = entry.path().filename().string();
        // "Harbour.json" gives "Harbour"; a folder with such an ending is passed over.
        if (file.ends_with(JSON) && entry.is_regular_file(error))
            names.push_back(file.substr(0, file.size() - JSON.size()));
    }
    std::ranges::sort(names);
    return names;
}

bool Scenes::Exists(std::string_view name) {
    try {
        return AssetStore::Current().HasFile(ContentReader::SceneFile(name));
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return false;
    }
}

SceneLoad Scenes::Load(std::string_view name, LoadSceneMode mode, Work work) { return Ask(name, mode, 0, work); }

SceneLoad Scenes::LoadAsync(std::string_view name, LoadSceneMode mode, Work work) { return Ask(name, mode, 1, work); }

SceneLoad Scenes::LoadHeld(std::string_view name) {
    // Bounded but without an asker, which is what makes `IsRefused` keep silent.
    requests->pending.push_back({std::string(name), LoadSceneMode::Additive, 0, true});
    return SceneLoad(requests->pending.back().state);
}

SceneLoad Scenes::Unload(std::string_view name) { return Ask(name, std::nullopt, 0, Work::Own); }

void Scenes::Merge(Scene& source, Scene& destination) {
    if (&source == &destination || !source.IsOpen() || !destination.IsOpen()) return;
    // Asked before anything moves. The destination then becomes active before the source closes,
    // so the listeners to the unload do not find the source still active.
    const bool wasActive = &source == &Scene::Active();
    source.MoveObjectsTo(destination);
    if (wasActive) destination.MakeActive();
    Close(source);
}

Event<Ref<Scene>, LoadSceneMode>& Scenes::OnLoaded() { return requests->onLoaded; }

Event<Ref<Scene>>& Scenes::OnUnloaded() { return requests->onUnloaded; }

void Scenes::FinishRequests() {
    // Counting stops at the first request that is not due, which keeps the order. With waits of 0,
    // 1 and 0, this call carries out the first alone; the others then stand at 0 and -1, and both
    // go at the next call.
    std::deque<Request>& pending = requests->pending;
    // A scene that asks for another as it opens has to wait for the next frame, or a ring of them would never end.
    std::size_t due = 0;
    while (due < pending.size() && pending[due].framesToWait <= 0) ++due;
    for (Request& request : pending) --request.framesToWait;

    for (; due > 0; --due) {
        // Taken out of the queue before it runs, because callbacks may append to the queue
        // meanwhile. What they append lies behind the `due` ones and is not reached in this call.
        const Request request = std::move(pending.front());
        pending.pop_front();
        if (request.mode) {
            *request.state = LoadNow(request);
        } else {
            *request.state = UnloadNow(request.name) ? SceneLoad::State::Done : SceneLoad::State::Failed;
        }
    }
}

}  // namespace Platform
