#include "platform/services/scene_collections.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/content/asset_store.h"
#include "platform/content/assets.h"
#include "platform/content/content_reader.h"
#include "platform/content/project_settings.h"
#include "platform/content/scenes.h"
#include "platform/object/fields.h"
#include "platform/object/json.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"
#include "platform/services/panel.h"
#include "platform/services/service_host.h"

namespace Platform {
namespace {

/// A screen that covers the scenes. Its own panel is the cover, and the first panel among its children holds what it
/// says. The words come after the cover is whole and go before it thins, so that no two screens are ever seen at once.
struct Screen {
    Ref<Panel> cover, words;

    explicit Screen(Ref<Panel> panel = nullptr) : cover(panel) {
        for (const Ref<SceneObject> child : panel ? panel->Owner().Children() : std::vector<Ref<SceneObject>>{}) {
            if ((words = child->GetComponent<Panel>())) break;
        }
    }
};

struct State : Tracked {
    State() { Scenes::OnLoaded().Add(this, &State::OnLoaded); }

    /// Here, so that the scene is the active one by its components' first frame.
    void OnLoaded(Ref<Scene> scene, LoadSceneMode) {
        if (opening && !opening->scenes.empty() && scene->Name() == opening->scenes[0].name) scene->MakeActive();
    }

    /// Whether something that the new scenes started still holds the cover up; those that have ended are let go.
    bool IsHeld() {
        std::erase_if(holds, [](const RoutineHandle& hold) { return !hold.IsRunning(); });
        return !holds.empty();
    }

    Ref<SceneCollection> current, opening, wanted;
    std::optional<Screen> loadingScreen;
    RoutineHandle change;
    std::vector<RoutineHandle> holds;
};

EngineLocal<State> state;

/// The longest that what new scenes set up keeps the loading screen up.
constexpr float MOST_HELD_SECONDS = 3;

Ref<Panel> MakeScreen(const std::string& path) {
    const Ref<Panel> source = path.empty() ? nullptr : Assets::Load<Panel>(path);
    return source ? Instantiate(source, {ServiceHost::Get().Owner()}) : nullptr;
}

const Screen& LoadingScreen() {
    if (!state->loadingScreen)
        state->loadingScreen = Screen(MakeScreen(ProjectSettings::Current().collections.loadingScreen));
    return *state->loadingScreen;
}

/// Until the panel has faded all the way. Going, it stops as soon as another collection is asked for, which puts the
/// screen back up from where it was.
Routine Fade(Ref<Panel> panel, bool show) {
    if (panel) show ? panel->Show(false) : panel->Hide(false);
    while (panel && panel->Visibility() != float(show) && (show || !state->wanted)) co_yield NextFrame{};
}

Routine Raise(Screen screen) {
    co_yield Fade(screen.cover, true);
    co_yield Fade(screen.words, true);
}

Routine Lower(Screen screen) {
    co_yield Fade(screen.words, false);
    co_yield Fade(screen.cover, false);
}

/// They are carried out in order, so the last one is the one to wait for.
SceneLoad RequestScenes(const SceneCollection& collection) {
    const std::vector<std::string>& kept = ProjectSettings::Current().collections.keptScenes;
    SceneLoad last;
    for (const Ref<Scene> scene : Scene::AllOpen()) {
        if (std::ranges::count(kept, scene->Name()) == 0) last = Scenes::Unload(scene->Name());
    }
    for (const SceneEntry& scene : collection.scenes)
        last = Scenes::Load(scene.name, LoadSceneMode::Additive, Work::Own);
    return last;
}

/// The old scenes are covered before they go, and the new ones are whole before they show.
Routine Change() {
    const Screen screen = LoadingScreen();
    while (state->wanted) {
        co_yield Raise(screen);
        while (state->wanted) {
            // The screen is drawn once before the frame that does the reading.
            co_yield EndOfFrame{};
            state->opening = std::exchange(state->wanted, {});
            state->holds.clear();
            co_yield RequestScenes(*state->opening);
            // The new scenes' first frames have run by now, and asked for what they need. A hold that has stalled, as
            // in game time at a time scale of 0, is let go before long.
            const float letGo = Time::RealNow() + MOST_HELD_SECONDS;
            while (!state->wanted && state->IsHeld() && Time::RealNow() < letGo) co_yield NextFrame{};
        }
        state->current = std::exchange(state->opening, {});
        co_yield Lower(screen);
    }
}

/// The splash screen's words fade away to its cover, the loading screen's cover takes its place, and the change begins.
Routine SplashThenOpen(Ref<SceneCollection> first) {
    const ProjectSettings::Collections& settings = ProjectSettings::Current().collections;
    if (const Screen splash(MakeScreen(settings.splashScreen)); splash.cover) {
        splash.cover->Show(true);
        if (splash.words) splash.words->Show(true);
        co_yield WaitRealSeconds{settings.splashSeconds};
        if (const Ref<Panel> cover = LoadingScreen().cover) cover->Show(true);
        co_yield Fade(splash.words ? splash.words : splash.cover, false);
        Destroy(&splash.cover->Owner());
    }
    // Someone may have asked for another collection meanwhile, and the last request wins.
    if (!state->change.IsRunning() && !state->current) SceneCollections::Open(first);
}

}  // namespace

void SceneEntry::Describe(Fields& fields) { fields.Short("name", name); }

void SceneEntry::AfterReading() const {
    Scenes::RefuseLeadingOut(name);
    if (!name.empty() && !Scenes::Exists(name))
        throw ContentError(fmt::format("there is no scene {}", QuoteName(name)));
}

void SceneCollection::Describe(Fields& fields) {
    fields("title", title);
    fields("scenes", scenes);
}

void SceneCollections::Open(Ref<SceneCollection> collection) {
    state->wanted = *collection;
    state->current = {};
    if (!state->change.IsRunning()) state->change = ServiceHost::Get().StartOwn(Change());
}

void SceneCollections::RefuseUnlessAlone(std::string_view scene) {
    const ProjectSettings& project = ProjectSettings::Current();
    // The kept scenes and every collection's scenes are opened over the first scene, and need it and each other.
    std::set<std::string, std::less<>> leaning;
    if (!project.collections.startWith.empty()) {
        leaning.insert(project.collections.keptScenes.begin(), project.collections.keptScenes.end());
        for (const std::string& path : Assets::PathsMentioning("\"SceneCollection\"")) {
            if (const auto collection = Assets::Load<SceneCollection>(path)) {
                for (const SceneEntry& entry : collection->scenes) leaning.insert(entry.name);
            }
        }
        leaning.erase(project.OpeningScene());
    }
    const std::vector<std::string> names = Scenes::Names();
    std::vector<std::string> alone;
    for (const std::string& name : names) {
        if (!leaning.contains(name)) alone.push_back(QuoteName(name));
    }
    const std::string opens = fmt::format("--scene opens {}", fmt::join(alone, " or "));

    if (!Scenes::Exists(scene)) {
        const std::vector<std::string_view> candidates(names.begin(), names.end());
        const std::string_view nearest = NearestSpelling(scene, candidates);
        const std::string named = nearest.empty() ? "" : fmt::format(" (the nearest is {})", QuoteName(nearest));
        throw Error(fmt::format("There is no scene {}{}; {}", QuoteName(scene), named, opens));
    }
    if (!leaning.contains(scene)) return;
    throw Error(
        fmt::format("The scene {} opens only together with others, as the game opens it; {}, and --help says "
                    "how to try a level",
                    QuoteName(scene), opens));
}

Ref<SceneCollection> SceneCollections::Current() { return state->current; }

bool SceneCollections::IsChanging() { return state->change.IsRunning(); }

void SceneCollections::HoldCover(RoutineHandle work) {
    if (IsChanging() && work.IsRunning()) state->holds.push_back(std::move(work));
}

void SceneCollections::CheckProject(const ProjectSettings& project, std::vector<std::string>& problems) {
    const ProjectSettings::Collections& collections = project.collections;
    // Gives what is at `path`, or nothing once the problem is told. A file with mistakes in it tells them itself, and
    // the project says only that it cannot do without it.
    const auto find = [&](std::string_view field, const std::string& path, std::string_view kind,
                          std::string_view expected) -> Ref<Object> {
        const auto problem = [&](std::string_view text) {
            problems.push_back(fmt::format("/collections/{}: {}", field, text));
            return nullptr;
        };
        try {
            if (ContentReader::IsScenePath(path)) {
                return problem(fmt::format("{} is a scene, and a scene cannot stand where {} is expected",
                                           QuoteName(path), expected));
            }
            if (!AssetStore::Current().HasFile(path + ".json")) {
                return problem(fmt::format("there is no {} {}", kind, QuoteName(path)));
            }
        } catch (const ContentError& error) {
            return problem(error.what());
        }
        const Ref<Object> found = Assets::Load<Object>(path);
        return found ? found : problem(fmt::format("{} has mistakes of its own", QuoteName(path)));
    };
    const auto checkScreen = [&](std::string_view field, const std::string& path) {
        if (path.empty()) return;
        const Ref<Object> found = find(field, path, "template", "a template with a Panel");
        const auto* object = dynamic_cast<const SceneObject*>(found.Get());
        if (found && !(object && object->GetComponent<Panel>())) {
            problems.push_back(
                fmt::format("/collections/{}: {} is not a template with a Panel", field, QuoteName(path)));
        }
    };
    checkScreen("splashScreen", collections.splashScreen);
    checkScreen("loadingScreen", collections.loadingScreen);
    if (collections.startWith.empty()) return;
    const Ref<Object> first = find("startWith", collections.startWith, "collection", "a collection");
    if (first && !dynamic_cast<const SceneCollection*>(first.Get())) {
        problems.push_back(fmt::format("/collections/startWith: {} is a {}, not a collection",
                                       QuoteName(collections.startWith), first->Type().name));
    }
}

void SceneCollections::StartUp() {
    const ProjectSettings& project = ProjectSettings::Current();
    if (project.collections.startWith.empty() || !Scene::Find(project.OpeningScene())) return;
    const auto first = Assets::Load<SceneCollection>(project.collections.startWith);
    if (!first)
        throw NotFound(
            fmt::format("There is no collection {} to start with", QuoteName(project.collections.startWith)));
    ServiceHost::Get().StartOwn(SplashThenOpen(first));
}

}  // namespace Platform
