#pragma once

#include "core/runtime/igniter.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/variable_property.h"
#include "modules/behavior/sight/perception.h"

namespace Tessera::Behavior {

/// Fires, with the observer as the invoker, when that gains or loses sight of something. It starts to watch a frame
/// after its first. One that comes back from a pool to find what it watched gone looks for it anew.
class SightIgniter : public Igniter {
public:
    enum class Operation { OnSight, OnLoseSight };

    TargetSceneObject observer{TargetSceneObject::Target::Invoker};
    Operation when = Operation::OnSight;

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Enabled() override;

protected:
    /// Runs once `cacheObserver` has been found.
    virtual void BeginWatching() = 0;
    virtual bool IsWatching() const = 0;
    virtual void OnSense(bool inSight, Ref<SceneObject> seen) = 0;
    /// When the change is the one that it waits for.
    void FireFor(bool inSight, Ref<SceneObject> observerObject);

    void Watch(Ref<SceneObject> target);
    void Unwatch(Ref<SceneObject> target);

    Ref<Perception> cacheObserver;

private:
    Routine BeginNextFrame();

    RoutineHandle beginning;
    bool hadFirstFrame = false;
};

/// Watches one target.
class IgniterLineOfSight : public SightIgniter {
public:
    TargetSceneObject target;

    void Describe(Fields& fields) override;
    void Destroyed() override { Unwatch(watched); }

private:
    void BeginWatching() override;
    bool IsWatching() const override { return cacheObserver && watched; }
    void OnSense(bool inSight, Ref<SceneObject> seen) override;

    Ref<SceneObject> watched;
};

/// Watches the objects in a list, as they come and go.
class IgniterGroupInSight : public SightIgniter {
public:
    HelperListVariable listVariables;
    /// Gets each member that comes into sight or leaves it, whichever of the two we fire on.
    VariableProperty storeObserved;

    void Describe(Fields& fields) override;
    void Destroyed() override;

private:
    void BeginWatching() override;
    bool IsWatching() const override { return cacheObserver && cacheList; }
    void OnSense(bool inSight, Ref<SceneObject> seen) override;
    void OnListCallback(int index, const Value& previous, const Value& next);
    void ForgetList();

    Ref<ListVariables> cacheList;
};

}  // namespace Tessera::Behavior
