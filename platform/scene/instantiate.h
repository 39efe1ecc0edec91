#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

namespace Platform {

/// Where a copy goes. What is left out is as the source has it, relative to the new parent.
struct Placement {
    /// Without one, the copy is a root of the active scene.
    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copying past this many objects and components in one frame, or past this many of them (and of anything else that a
/// `Ref` can name, templates and loaded scenes included) alive at once, throws `ContentError`; after the first in a
/// frame, `AlreadyTold`.
constexpr int MOST_COPIED_A_FRAME = 300'000;
constexpr int MOST_ALIVE = 1'000'000;

namespace Detail {
Object& CopyTreeOf(Object& source, const Placement& placement);
}

/// Copies a template or a live object, with its children. References within the tree are pointed at the copies, and
/// the copy is in place, before any callback runs. Given a component, it copies that component's object and gives the
/// component's copy.
template <class T>
Ref<T> Instantiate(Ref<T> source, const Placement& placement = {}) {
    return static_cast<T&>(Detail::CopyTreeOf(*source, placement));
}

template <class T>
Ref<T> Instantiate(Ref<T> source, Vector3 position, Quaternion rotation) {
    return Instantiate(source, {.position = position, .rotation = rotation});
}

}  // namespace Platform
