#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/scene.h"

// Searches of the active objects in every open scene. They walk the whole world, so keep the result.
namespace Platform {

template <class T>
Ref<T> FindComponentOfType() {
    Ref<T> found;
    Scene::FindInAll(Inactive::Skip, [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponentsOfType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Scene::FindInAll(inactive, [&](SceneObject& object) { return object.CollectComponents(found), false; });
    return found;
}

/// By the name of a registered class; derived classes count. Empty for an unknown name.
std::vector<Ref<Component>> FindComponentsOfType(std::string_view typeName);

Ref<SceneObject> FindObjectNamed(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

}  // namespace Platform
