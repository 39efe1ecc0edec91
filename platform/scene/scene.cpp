/*
 * Keeps track of the open scenes and takes each from unopened through open to closing. `open` is
 * the state shared by everything here: it owns the listed scenes and the persistent one, but only
 * refers to the active one. `Open` lists a scene before `Lifecycle` brings its objects to life,
 * and `Close` takes it off the list before its objects are destroyed, so callbacks find the list
 * already changed.
 */
#include "platform/scene/scene.h"

#include "platform/base/engine_local.h"
#include "platform/scene/lifecycle.h"

namespace Platform {
namespace {

struct OpenScenes {
    std::vector<std::shared_ptr<Scene>> scenes;
    std::shared_ptr<Scene> persistent;
    Ref<Scene> active;
};

EngineLocal<OpenScenes> open;

}  // namespace

std::shared_ptr<Scene> Scene::Create(std::string name) {
    const auto scene = Make<Scene>();
    scene->name = std::move(name);
    return scene;
}

Scene& Scene::Active() {
    if (!open->active) {
        if (open->scenes.empty()) Create("")->Open();
        // Also reached when the active scene has been closed: the one opened last takes over.
        open->active = *open->scenes.back();
    }
    return *open->active;
}

Scene& Scene::Persistent() {
    if (!open->persistent) {
        open->persistent = Create("(kept)");
        // Set directly rather than by `Open()`, which would put it among `scenes` and so into
        // `AllOpen` and `Find`.
        open->persistent->state = State::Open;
    }
    return *open->persistent;
}

std::vector<Ref<Scene>> Scene::AllOpen() {
    std::vector<Ref<Scene>> snapshot;
    for (const auto& scene : open->scenes) snapshot.emplace_back(*scene);
    return snapshot;
}

Ref<Scene> Scene::Find(std::string_view name) {
    for (const auto& scene : open->scenes) {
        if (scene->name == name) return *scene;
    }
    return {};
}

Ref<SceneObject> Scene::FindInAll(Inactive inactive, FunctionRef<bool(SceneObject&)> test) {
    // Goes one step past the list: with two scenes open, 0 and 1 are those and 2 is the persistent
    // one.
    for (std::size_t i = 0; i <= open->scenes.size(); ++i) {
        for (const auto& root : (i < open->scenes.size() ? *open->scenes[i] : Persistent()).roots) {
            if (inactive == Inactive::Skip && !root->IsActiveInScene()) continue;
            if (const auto found = root->FindInTree(inactive, test)) return found;
        }
    }
    return {};
}

void Scene::MakeActive() {
    if (IsOpen() && this != open->persistent.get()) open->active = this;
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& root : roots) snapshot.emplace_back(*root);
    return snapshot;
}

Ref<SceneObject> Scene::CreateObject(std::string objectName) {
    const auto object = SceneObject::MakeLoose(std::move(objectName));
    object->Link(nullptr, this);
    object->activeInScene = IsOpen();
    return *object;
}

// Sets it directly because `MakeActive` ignores a scene that is not open yet.
void Scene::BecomeNext() { open->active = this; }

void Scene::Open() {
    state = State::Open;
    open->scenes.push_back(std::static_pointer_cast<Scene>(shared_from_this()));
    // A scene that is already active, perhaps through `BecomeNext`, keeps its place.
    if (!open->active && open->scenes.size() == 1) MakeActive();
    Lifecycle::Current().Refresh(*this);
}

void Scene::MoveObjectsTo(Scene& other) {
    // The list is taken out first, so `Link` can append to the root list of `other` without
    // touching the one being walked.
    for (const auto& root : std::exchange(roots, {})) root->Link(nullptr, &other);
    Lifecycle::Current().Refresh(other);
}

void Scene::Close() {
    // Erasing it from `scenes` may drop the last owner while this function still needs the scene.
    const auto held = shared_from_this();
    state = State::Closing;
    std::erase(open->scenes, held);
    if (open->active.Get() == this) open->active = {};
    Lifecycle::Current().DestroyObjectsOf(*this);
    state = State::Unopened;
}

void Scene::CloseEverything() {
    // A destruction step may still make something, such as a manager it reports to.
    for (int round = 0; round < 8; ++round) {
        for (const Ref<Scene> scene : AllOpen()) scene->Close();
        if (const auto kept = std::exchange(open->persistent, {})) kept->Close();
        if (open->scenes.empty() && !open->persistent) return;
    }
}

}  // namespace Platform
