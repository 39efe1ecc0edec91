/*
 * Asks whether objects and components are there, active, tagged, or in a given physical state.
 * Objects are looked up from their target with the invoker at each check. When there is nothing to
 * ask about the answer is false, except in `ConditionRigidbody`.
 */
#include "core/conditions/object_conditions.h"

#include "core/targets/carries_tag.h"
#include "platform/physics/rigidbody.h"

namespace Tessera::Core {

void ConditionActiveObject::Describe(Fields& fields) {
    fields("target", target);
    fields("isActive", isActive);
}

bool ConditionActiveObject::Check(Ref<SceneObject> invoker) {
    const Ref<SceneObject> object = target.GetSceneObject(invoker);
    // A missing object is false for either value of `isActive`, so asking for an inactive object
    // does not cover one that is gone.
    return object && object->IsActiveInScene() == isActive.GetValue(invoker);
}

void ConditionTag::Describe(Fields& fields) {
    fields("targetSceneObject", targetSceneObject);
    fields("conditionTag", conditionTag);
}

bool ConditionTag::Check(Ref<SceneObject> invoker) {
    const Ref<SceneObject> object = targetSceneObject.GetSceneObject(invoker);
    return object && CarriesTag(*object, conditionTag);
}

void ConditionEnabledComponent::Describe(Fields& fields) {
    fields("component", component);
    fields("state", state);
}

bool ConditionEnabledComponent::Check(Ref<SceneObject>) {
    // Whatever is not both active and enabled counts as `IsDisabled`, but a missing component
    // counts as neither state.
    return component && state == (component->IsActiveAndEnabled() ? State::IsEnabled : State::IsDisabled);
}

void ConditionRigidbody::Describe(Fields& fields) {
    fields("target", target);
    fields("condition", condition);
}

bool ConditionRigidbody::Check(Ref<SceneObject> invoker) {
    const Ref<SceneObject> object = target.GetSceneObject(invoker);
    // Kept apart from the test for a body below, because the two answer differently.
    if (!object) return true;
    const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
    if (!body) return false;
    switch (condition) {
        case Question::IsKinematic: return body->IsKinematic();
        case Question::IsSleeping: return body->IsSleeping();
    }
    return false;
}

}  // namespace Tessera::Core
