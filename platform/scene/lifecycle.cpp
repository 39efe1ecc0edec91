/*
 * Brings components in line with the state of their objects and tells them what changed.
 * UpdateActivity() finds the objects whose activity changed and pushes their components on `work`;
 * Reconcile() compares each component with what it was last told and calls Created(), Enabled() or
 * Disabled(). Destruction takes the same path with `dying` set, so Disabled() comes before
 * Destroyed(), and the memory is held in `remains` until FreeRemains().
 */
#include "platform/scene/lifecycle.h"

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/nesting_limit.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

EngineLocal<Lifecycle> current;
constinit NestingLimit callbackNesting{64, "Activations"};

void Tell(Component& component, void (Component::*callback)()) {
    Guarded(&component, [&] {
        const auto level = callbackNesting.Enter();
        (component.*callback)();
    });
}

}  // namespace

Lifecycle& Lifecycle::Current() { return *current; }

void Lifecycle::Reconcile(Component& component) {
    // Asked again after Created(), which may itself have deactivated the object.
    const auto isLive = [&] { return component.owner->activeInScene && !component.dying; };
    if (isLive() && !std::exchange(component.toldCreated, true)) Tell(component, &Component::Created);

    const bool enabled = isLive() && component.enabledSelf;
    // The record and the lists change before the callback. If Enabled() calls SetEnabled(false),
    // the nested Reconcile() then sees a component that was told it is enabled, and tells it
    // Disabled().
    if (std::exchange(component.toldEnabled, enabled) != enabled) {
        enabled ? lists.Add(component) : lists.Remove(component);
        Tell(component, enabled ? &Component::Enabled : &Component::Disabled);
    }
}

void Lifecycle::UpdateActivity(SceneObject& object) {
    const bool aboveIsActive = object.parent ? object.parent->activeInScene : object.scene && object.scene->IsOpen();
    const bool active = aboveIsActive && object.activeSelf && !object.dying;
    // Children depend on this object only through `activeInScene`, so when that is unchanged the
    // tree below needs no visit.
    if (std::exchange(object.activeInScene, active) == active) return;
    // Index 0 is the transform, which these walks leave out.
    for (std::size_t i = 1; i < object.components.size(); ++i) work.push_back(&object.ComponentAt(i));
    for (const auto& child : object.children) UpdateActivity(*child);
}

void Lifecycle::Drain(std::size_t first, FunctionRef<void(Component&)> visit) {
    // `work` is a stack shared with nested calls. A callback that refreshes another tree pushes
    // above `end` and cuts back to it, leaving these entries alone, but the vector may move, so
    // they are reached by index.
    for (std::size_t i = first, end = work.size(); i < end; ++i) visit(*work[i]);
    work.resize(first);
}

void Lifecycle::ReconcileGathered(std::size_t first) {
    // All routines stop first: a callback that switches the object back on must not rescue some of them.
    for (std::size_t i = first, end = work.size(); i < end; ++i) {
        if (!work[i]->owner->activeInScene) work[i]->StopAllRoutines();
    }
    Drain(first, [this](Component& component) { Reconcile(component); });
}

void Lifecycle::Refresh(SceneObject& tree) {
    const std::size_t first = work.size();
    UpdateActivity(tree);
    ReconcileGathered(first);
}

void Lifecycle::Refresh(Scene& scene) {
    const std::size_t first = work.size();
    for (const auto& root : scene.roots) UpdateActivity(*root);
    ReconcileGathered(first);
}

void Lifecycle::GatherCreated(SceneObject& tree) {
    for (std::size_t i = 1; i < tree.components.size(); ++i) {
        Component& component = tree.ComponentAt(i);
        if (component.toldCreated && !component.toldDestroyed) work.push_back(&component);
    }
    for (const auto& child : tree.children) GatherCreated(*child);
}

void Lifecycle::TellCreated(SceneObject& tree, FunctionRef<void(Component&)> tell) {
    const std::size_t first = work.size();
    GatherCreated(tree);
    Drain(first, [&](Component& component) { Guarded(&component, [&] { tell(component); }); });
}

void Lifecycle::TellAllCreated(FunctionRef<void(Component&)> tell) {
    const std::size_t first = work.size();
    Scene::FindInAll(Inactive::Include, [this](SceneObject& object) {
        // GatherCreated() goes down to the children itself, so starting from anything but roots
        // would gather components twice.
        if (!object.parent) GatherCreated(object);
        return false;
    });
    Drain(first, [&](Component& component) { Guarded(&component, [&] { tell(component); }); });
}

void Lifecycle::DestroyLater(Object& target, float delay) {
    if (!IS_A<SceneObject>.matches(target) && (!IS_A<Component>.matches(target) || IS_A<Transform>.matches(target))) {
        throw TypeMismatch(target.Path() + " cannot be destroyed by itself");
    }
    // The delay runs in game time, so a pause holds it back. A negative one counts as 0.
    doomed.push_back({target, Clock::Current().now + (delay > 0 ? delay : 0)});
}

bool Lifecycle::IsDoomed(const SceneObject& object) const {
    const auto isDue = [&](const Doomed& entry) {
        return entry.target.Get() == &object && entry.time <= Clock::Current().now;
    };
    // An object is also doomed when any of its ancestors is due.
    return std::ranges::any_of(doomed, isDue) || (object.Parent() && IsDoomed(*object.Parent()));
}

void Lifecycle::DestroyDue() {
    const double now = Clock::Current().now;
    // The size is read each time, because callbacks may doom more objects; those without a delay
    // go in this same pass. A target entered twice is null at its second entry.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].target && doomed[i].time <= now) DestroyNow(*doomed[i].target);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
    FreeRemains();
}

void Lifecycle::DestroyObjectsOf(Scene& scene) {
    // The scene must no longer be open here, as that is what makes its roots inactive and gets
    // Disabled() called before Destroyed().
    Refresh(scene);
    TellDestroyed([&] {
        for (const auto& root : scene.roots) GatherDying(*root);
    });
    for (auto& root : std::exchange(scene.roots, {})) {
        root->EndAllReferences();
        remains.push_back(std::move(root));
    }
    FreeRemains();
}

void Lifecycle::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        object->dying = true;
        Refresh(*object);
        TellDestroyed([&] { GatherDying(*object); });
        object->EndAllReferences();
        remains.push_back(object->Unlink());
        return;
    }

    auto& component = static_cast<Component&>(target);
    component.dying = true;
    Reconcile(component);
    if (component.toldCreated) Tell(component, &Component::Destroyed);
    // Comes after Destroyed(), so that routines started there are stopped too.
    component.StopAllRoutines();
    // This share must be taken before the erase below, which could otherwise free the component
    // while it is still used here and named in a callback list.
    remains.push_back(component.shared_from_this());
    std::erase(component.owner->components, remains.back());
    component.owner->componentIndex.clear();
    ++component.owner->componentChanges;
    component.owner = {};
    component.EndReferences();
}

void Lifecycle::GatherDying(SceneObject& tree) {
    GatherCreated(tree);
    tree.FindInTree(Inactive::Include, [](SceneObject& object) { return object.dying = true, false; });
}

void Lifecycle::TellDestroyed(FunctionRef<void()> gather) {
    // A callback may move a live object in under the dying ones, so go on until nobody is left to tell.
    const std::size_t first = work.size();
    for (gather(); work.size() > first; gather()) {
        Drain(first, [](Component& component) {
            // Keeps GatherCreated() from finding the component again, so the loop ends once a pass
            // adds nobody.
            component.toldDestroyed = true;
            Tell(component, &Component::Destroyed);
        });
    }
}

void Lifecycle::FreeRemains() {
    if (remains.empty()) return;
    lists.DropRemoved();
    remains.clear();
}

}  // namespace Platform
