#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/tessera.h"
#include "platform/base/engine_local.h"
#include "platform/scene/component.h"

namespace Tessera::Core::Hooks {

/// Marks the one object that plays a special part. The hook that was created last is the one that counts.
template <class T>
class IHook : public Component {
public:
    /// Both give nothing while no object is hooked.
    static Ref<T> Instance() { return *instance; }
    static Ref<SceneObject> HookedObject() { return *instance ? &(*instance)->Owner() : nullptr; }

    /// A component of the hooked object. Once found it is remembered, even after it has been destroyed.
    template <class C>
    Ref<C> Get() {
        const auto known = components.find(typeid(C));
        if (known != components.end()) return static_cast<C*>(known->second.Get());
        const Ref<C> found = GetComponent<C>();
        if (found) components.emplace(typeid(C), found);
        return found;
    }

    /// The same, and nothing while no object is hooked.
    template <class C>
    static Ref<C> Find() {
        return *instance ? (*instance)->template Get<C>() : nullptr;
    }

    void Created() override { *instance = static_cast<T*>(this); }

private:
    static inline EngineLocal<Ref<T>> instance;

    std::unordered_map<std::type_index, Ref<Component>> components;
};

/// Marks the player.
class HookPlayer : public IHook<HookPlayer> {};

/// Marks the camera that the framework treats as the main one.
class HookCamera : public IHook<HookCamera> {};

}  // namespace Tessera::Core::Hooks
