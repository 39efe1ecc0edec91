#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace Platform {

/// For each per-frame callback, the enabled components that override it, in the order they were made.
///
/// A list never changes while it is being run: additions wait at its end until the next run, and a removed component
/// stays on it, passed over, until then.
class CallbackLists {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Runs any `FirstFrame()` that is owed, and then the callback.
    void Run(Callback callback);

    /// Must run before a removed component's memory is freed.
    void DropRemoved();

private:
    struct List {
        std::vector<Component*> components;
        /// How many at the front are in order.
        std::size_t sorted = 0;
        bool hasRemoved = false;
    };

    void Enlist(Component& component, Callback callback);
    void BeginStepping(Component& component);
    void DropRemoved(Callback callback);
    std::size_t Tidy(Callback callback);
    void RunFirstFrames();
    template <void (Component::*Step)()>
    void RunSteps(Callback callback);

    std::array<List, std::size_t(Callback::FirstFrame) + 1> lists;
    std::vector<Component*> merged;
};

}  // namespace Platform
