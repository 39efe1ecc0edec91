#pragma once

#include "core/tessera.h"
#include "platform/base/engine_local.h"
#include "platform/base/format.h"
#include "platform/scene/component.h"

namespace Tessera::Core {

/// The untyped half of `Singleton`.
class SingletonBase : public Component {
public:
    /// `Instance()->WakeUp()` makes sure that the singleton exists.
    void WakeUp() {}

protected:
    /// Runs on an instance that had to be created, and never on one that was found in a scene.
    virtual void OnCreate() {}
    /// Whether a created instance is kept across scene loads. A found one always goes with its scene.
    virtual bool ShouldNotDestroyOnLoad() const { return true; }

    static void FindOrCreate(const TypeInfo& type, Ref<SingletonBase>& instance, bool trace);
    static void DebugLogFormat(bool show, std::string_view content, std::initializer_list<FormatArgument> parameters);
};

/// A manager of which there is one: found in the open scenes, or else created on first use.
///
/// A class that overrides `Destroyed` or `ApplicationQuitting` calls ours too.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Traces how the instance was come by.
    static inline EngineLocal<bool> SHOW_DEBUG;

    /// Nothing only once the application is quitting.
    static Ref<T> Instance() {
        if (!*instance && !*IS_EXITING) FindOrCreate(TypeOf<T>(), *instance, *SHOW_DEBUG);
        return static_cast<T*>(instance->Get());
    }

    static bool IsExiting() { return *IS_EXITING; }

    void Destroyed() override { *instance = {}; }
    void ApplicationQuitting() override { *IS_EXITING = true; }

private:
    static inline EngineLocal<Ref<SingletonBase>> instance;
    static inline EngineLocal<bool> IS_EXITING;
};

}  // namespace Tessera::Core
