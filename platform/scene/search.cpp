/*
 * Finds components by class name, and scene objects by name or tag, by walking the open scenes
 * anew on each call.
 */
#include "platform/scene/search.h"

#include "platform/object/registry.h"
#include "platform/scene/component.h"

namespace Platform {

std::vector<Ref<Component>> FindComponentsOfType(std::string_view typeName) {
    const TypeInfo* type = Registry::Current().Find(typeName);
    if (!type) return {};
    // The class is known only at run time, so the components of all active objects are gathered
    // first and then sifted by its `test`.
    std::vector<Ref<Component>> found = FindComponentsOfType<Component>();
    std::erase_if(found, [&](Ref<Component> component) { return !type->test.matches(*component); });
    return found;
}

Ref<SceneObject> FindObjectNamed(std::string_view name, Inactive inactive) {
    return Scene::FindInAll(inactive, [&](SceneObject& object) { return object.Name() == name; });
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    Scene::FindInAll(Inactive::Skip, [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        // A true answer would end the walk at the first match.
        return false;
    });
    return found;
}

}  // namespace Platform
