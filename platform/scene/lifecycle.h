#pragma once

#include <vector>

#include "platform/scene/callback_lists.h"

namespace Platform {

/// Takes components from creation to destruction, and makes the callbacks on the way. Game code has no need of it.
///
/// A callback may change the very state that caused it. So each component records what it has been told, and
/// `Reconcile` tells it whatever is still owed, however often and from however deep it is called.
class Lifecycle {
public:
    static Lifecycle& Current();

    void Reconcile(Component& component);
    /// Works out afresh which objects are active, then reconciles their components.
    void Refresh(SceneObject& tree);
    void Refresh(Scene& scene);

    /// Calls `tell` on every created component of a tree, or of the whole world.
    void TellCreated(SceneObject& tree, FunctionRef<void(Component&)> tell);
    void TellAllCreated(FunctionRef<void(Component&)> tell);

    void DestroyLater(Object& target, float delay);
    /// Whether it is to be destroyed in this frame, by itself or with an object above it.
    bool IsDoomed(const SceneObject& object) const;
    void DestroyDue();
    void DestroyObjectsOf(Scene& scene);

    CallbackLists lists;

private:
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    void UpdateActivity(SceneObject& object);
    void ReconcileGathered(std::size_t first);
    void GatherCreated(SceneObject& tree);
    /// Visits `work` from `first` on, then drops that part.
    void Drain(std::size_t first, FunctionRef<void(Component&)> visit);
    /// Marks a tree as dying, and gathers the components that are still owed `Destroyed()`.
    void GatherDying(SceneObject& tree);
    void TellDestroyed(FunctionRef<void()> gather);
    void DestroyNow(Object& target);
    void FreeRemains();

    /// Components waiting for a callback. Nested calls stack their own on top.
    std::vector<Component*> work;
    std::vector<Doomed> doomed;
    /// What has been destroyed but may still be on a callback list.
    std::vector<std::shared_ptr<Object>> remains;
};

}  // namespace Platform
