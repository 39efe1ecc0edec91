#include "core/actions/object_actions.h"

#include <algorithm>

#include "core/pool/pool_manager.h"
#include "platform/object/registry.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Core {
namespace {

/// The engine's own fixtures, which `ActionEnableComponent` leaves alone. An authored call of `SetEnabled` reaches
/// them.
constexpr std::string_view FIXTURES[] = {
    "Transform",       "RectTransform", "Rigidbody",   "CharacterJoint", "NavigationAgent", "Camera",     "Light",
    "ReflectionProbe", "Canvas",        "CanvasGroup", "AudioListener",  "Director",        "VideoPlayer"};

bool IsFixture(const Component& component) { return std::ranges::count(FIXTURES, component.Type().name) > 0; }

}  // namespace

void ObjectAction::Perform(Ref<SceneObject> invoker) {
    if (const Ref<SceneObject> object = target.GetSceneObject(invoker)) Apply(*object, invoker);
}

void SpawnAction::Describe(Fields& fields) {
    fields("template", templateObject);
    fields("initLocation", initLocation);
}

void ActionInstantiate::Describe(Fields& fields) {
    SpawnAction::Describe(fields);
    fields("storeInstance", storeInstance);
}

void ActionInstantiate::Perform(Ref<SceneObject> invoker) {
    const Ref<SceneObject> source = templateObject.GetSceneObject(invoker);
    if (!source) return;
    const Vector3 position = initLocation.GetPosition(invoker, Space::Self);
    storeInstance.Set(Instantiate(source, position, initLocation.GetRotation(invoker)), invoker);
}

void ActionInstantiatePool::Perform(Ref<SceneObject> invoker) {
    const Ref<SceneObject> source = templateObject.GetSceneObject(invoker);
    const Ref<PoolManager> pools = source ? PoolManager::Instance() : nullptr;
    const Ref<SceneObject> copy = pools ? pools->Pick(source) : nullptr;
    if (!copy) return;
    const Vector3 position = initLocation.GetPosition(invoker, Space::Self);
    copy->GetTransform().SetPose(position, initLocation.GetRotation(invoker));
}

void ActionAddComponent::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("componentName", componentName);
    fields("unique", unique);
}

void ActionAddComponent::Apply(SceneObject& object, Ref<SceneObject>) {
    const TypeInfo* type = Registry::Current().Find(componentName);
    if (type && !(unique && object.StandIn(type->test))) object.AddComponent(*type);
}

void ActionEnableComponent::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("componentName", componentName);
    fields("enable", enable);
}

void ActionEnableComponent::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    const Ref<Component> component = object.GetComponent(componentName);
    if (component && !IsFixture(*component)) component->SetEnabled(enable.GetValue(invoker));
}

void ActionSetActive::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("active", active);
}

void ActionChangeTag::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("newTag", newTag);
}

void ActionSendMessage::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("method", method);
}

}  // namespace Tessera::Core
