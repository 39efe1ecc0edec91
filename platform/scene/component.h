#pragma once

#include <functional>

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// The callbacks that the engine makes from a list, to those components only that override them.
enum class Callback { PhysicsStep, FrameStep, LateStep, GuiPass, FirstFrame };

/// A piece of data or behaviour on a scene object.
///
/// Every callback is empty here. An error raised in one is logged with the component's path, and the frame goes on.
/// Any of them may create, destroy, activate or re-parent anything: `this` stays good until it returns.
class Component : public Object {
public:
    /// Both throw `MissingReference` once the component has been destroyed.
    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const { return owner->GetTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return enabledSelf && !dying && owner && owner->IsActiveInScene(); }

    /// In `Disabled()` and `Destroyed()`: whether that is because the object's scene is being unloaded.
    bool IsLeavingWithScene() const;

    /// Runs the routine's first step inside this call. It stops when this component is destroyed or its object is
    /// deactivated, but not when the component is only disabled. Throws `NestedTooDeep` when starts nest without end.
    /// It is the component's own work, refused only while its object is inactive.
    RoutineHandle StartOwn(Routine routine);
    /// The same, for what authored content asks the component to do; it is held to the bounds on what runs.
    RoutineHandle StartAuthored(Routine routine);
    /// Starts a routine that calls `function` after that much game time. Refused, while the object is inactive, it
    /// calls `function` at once.
    RoutineHandle CallAfter(float seconds, std::function<void()> function);
    void StopAllRoutines();

    /// Once, when the object is first active in a scene, even if the component is disabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first step of an enabled component.
    virtual void FirstFrame() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void LateStep() {}
    virtual void GuiPass() {}
    virtual void Disabled() {}
    /// Only if `Created()` ran. References to everything that goes in the same sweep are still good.
    virtual void Destroyed() {}

    // These reach every component that has been created, enabled or not.
    /// The object, or one of its ancestors, has a new parent.
    virtual void ParentChanged() {}
    virtual void LayerChanged() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationQuitting() {}

    const std::string& Name() const override;
    std::string Path() const override;
    static void DescribeMethods(Methods& methods);

    static constexpr bool IS_COMPONENT = true;

    /// A callback that `T` only inherits from here has a member pointer of our type. One it hides has none we can name.
    template <class T>
    static constexpr unsigned OverriddenCallbacks() {
        using Inherited = void (Component::*)();
        const bool inherited[] = {requires {requires std::same_as<decltype(&T::PhysicsStep), Inherited>;
    }
    , requires { requires std::same_as<decltype(&T::FrameStep), Inherited>; }
    , requires { requires std::same_as<decltype(&T::LateStep), Inherited>; }
    , requires { requires std::same_as<decltype(&T::GuiPass), Inherited>; }
    , requires { requires std::same_as<decltype(&T::FirstFrame), Inherited>; }
    ,
};
unsigned bits = 0;
for (unsigned i = 0; i < std::size(inherited); ++i) bits |= unsigned(!inherited[i]) << i;
return bits;
}  // namespace Platform

private:
friend class CallbackLists;
friend class Lifecycle;
friend class SceneObject;
friend class Scheduler;

/// What it has been told so far. `stepping` is `toldEnabled` after `FirstFrame()`.
bool stepping = false, toldCreated = false, toldEnabled = false, toldFirstFrame = false, toldDestroyed = false;
bool enabledSelf = true, dying = false;
/// The callback lists it is on, one bit each.
std::uint8_t listedIn = 0;
Ref<SceneObject> owner;
RoutineTask* newestRoutine = nullptr;
}
;

}  // namespace Platform
