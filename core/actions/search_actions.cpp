/*
 * Finds objects around an origin by their colliders and stores either the nearest one or all of
 * them in order. Both kinds of search run a sphere query, then NearestFirst filters and sorts the
 * result. IActionNearest takes its filter from virtual methods that subclasses override, while
 * GatherAction is handed one as a function by the subclass's Perform. Without an origin both leave
 * what was stored before as it is.
 */
#include "core/actions/search_actions.h"

#include <algorithm>

#include "core/targets/carries_tag.h"
#include "core/variables/variables_manager.h"
#include "platform/base/text.h"
#include "platform/physics/physics.h"

namespace Tessera::Core {
namespace {

/// The objects of those `colliders` that pass, the nearest to `center` first. A tie keeps their order.
std::vector<Ref<SceneObject>> NearestFirst(const std::vector<Ref<Collider>>& colliders, Vector3 center,
                                           FunctionRef<bool(SceneObject&)> passes) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Collider> collider : colliders) {
        // An object is added again for each further collider in range. That does not matter to a
        // search for the nearest, which reads just the first entry, but it shows in a gathered
        // list.
        if (passes(collider->Owner())) objects.push_back(collider->Owner());
    }
    // Sorts by distance to the center: objects at 4, 2 and 4 come out as the one at 2, then the
    // two at 4 in the order they were found.
    std::ranges::stable_sort(
        objects, {}, [&](Ref<SceneObject> object) { return glm::distance(object->GetTransform().Position(), center); });
    return objects;
}

}  // namespace

void IActionNearest::Describe(Fields& fields) {
    fields("storeInVariable", storeInVariable);
    fields("origin", origin);
    fields("radius", radius);
}

std::vector<Ref<Collider>> IActionNearest::GatherColliders(Ref<SceneObject> invoker) const {
    const Ref<Transform> center = origin.GetTransform(invoker);
    if (!center) return {};
    // The layers are narrowed in the query itself, so FilterCondition never sees an object whose
    // collider is on another layer.
    return Physics::OverlapSphere(center->Position(), radius, {FilterLayerMask()});
}

void IActionNearest::Perform(Ref<SceneObject> invoker) {
    // Needed here as well as in GatherColliders, because the sorting measures from the same point.
    const Ref<Transform> center = origin.GetTransform(invoker);
    if (!center) return;
    const auto passes = [this](SceneObject& item) { return FilterCondition(item); };
    const auto found = NearestFirst(GatherColliders(invoker), center->Position(), passes);
    // A search that finds nothing overwrites the variable with an empty reference, so an earlier
    // result does not linger.
    storeInVariable.Set(found.empty() ? Ref<SceneObject>() : found.front(), invoker);
}

void ActionNearestComponent::Describe(Fields& fields) {
    IActionNearest::Describe(fields);
    fields("componentName", componentName);
}

void ActionNearestInLayer::Describe(Fields& fields) {
    IActionNearest::Describe(fields);
    fields("layerMask", layerMask);
}

void ActionNearestTag::Describe(Fields& fields) {
    IActionNearest::Describe(fields);
    fields("tagName", tagName);
}

bool ActionNearestTag::FilterCondition(SceneObject& item) const { return CarriesTag(item, tagName); }

void ActionNearestVariable::Describe(Fields& fields) {
    IActionNearest::Describe(fields);
    fields("variableName", variableName);
}

bool ActionNearestVariable::FilterCondition(SceneObject& item) const {
    // Trimming comes first: " my variable " becomes "my-variable", whereas the outer spaces would
    // otherwise turn into dashes too.
    return LocalVariablesUtilities::GetSingle(item, ReplaceAll(Trim(variableName), " ", "-")) != nullptr;
}

void GatherAction::Describe(Fields& fields) {
    fields("origin", origin);
    fields("radius", radius);
    fields("listVariables", listVariables);
}

void GatherAction::Gather(Ref<SceneObject> invoker, FunctionRef<bool(SceneObject&)> passes) const {
    const Ref<Transform> center = origin.GetTransform(invoker);
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    if (!center || !list) return;

    const auto inRange = Physics::OverlapSphere(center->Position(), radius.GetValue(invoker), {ALL_LAYERS});
    const auto found = NearestFirst(inRange, center->Position(), passes);
    // Cleared even when nothing was found, so the list then ends up empty. Leaving this out would
    // append to the results of the last search.
    VariablesManager::ListClear(list);
    for (const Ref<SceneObject> object : found) list->Push(object);
}

void ActionGatherComponentsByDistance::Describe(Fields& fields) {
    GatherAction::Describe(fields);
    fields("component", component);
}

void ActionGatherComponentsByDistance::Perform(Ref<SceneObject> invoker) {
    Gather(invoker, [this](SceneObject& object) { return bool(object.GetComponent(component)); });
}

void ActionGatherTagsByDistance::Describe(Fields& fields) {
    GatherAction::Describe(fields);
    fields("withTag", withTag);
}

void ActionGatherTagsByDistance::Perform(Ref<SceneObject> invoker) {
    // Read once, so every object is compared with the same tag. The filter may hold it by
    // reference because Gather is done with the filter before this method returns.
    const std::string tag = withTag.GetValue(invoker);
    Gather(invoker, [&](SceneObject& object) { return CarriesTag(object, tag); });
}

}  // namespace Tessera::Core
