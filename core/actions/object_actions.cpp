#include "core/actions/object_actions.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/pool/pool_manager.h"
#include "platform/base/engine_local.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/content/project_settings.h"
#include "platform/object/json.h"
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

/// Tells the author when the engine knows no class of components by that name, short or full: the action would do
/// nothing.
void TellUnlessComponentType(std::string_view name, std::string_view verb) {
    if (!Assets::IsReading()) return;
    if (const TypeInfo* type = Registry::Current().Find(name)) {
        // Only an instance can say what it is. The answer never changes, so each class is asked once.
        static EngineLocal<std::map<const TypeInfo*, bool>> known;
        const auto [entry, isNew] = known->try_emplace(type, false);
        if (isNew) entry->second = dynamic_cast<const Component*>(std::unique_ptr<Object>(type->construct()).get());
        if (entry->second) return;
        return Assets::TellAuthor(fmt::format("{} is no component type, and there is none to {}", type->name, verb));
    }
    std::vector<std::string_view> names;
    for (const auto& [known, type] : Registry::Current().Types()) names.push_back(known);
    Assets::TellAuthor(
        fmt::format("there is no component type {} to {}{}", QuoteName(name), verb, SuggestSpelling(name, names)));
}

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

void ActionAddComponent::AfterLoad() { TellUnlessComponentType(componentName, "add"); }

void ActionAddComponent::Apply(SceneObject& object, Ref<SceneObject>) {
    const TypeInfo* type = Registry::Current().Find(componentName);
    if (type && !(unique && object.StandIn(type->test))) object.AddComponent(*type);
}

void ActionEnableComponent::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("componentName", componentName);
    fields("enable", enable);
}

void ActionEnableComponent::AfterLoad() {
    // An empty name chooses nothing, and does nothing.
    if (!componentName.empty()) TellUnlessComponentType(componentName, "switch");
}

void ActionEnableComponent::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    const Ref<Component> component = object.GetComponent(componentName);
    if (component && !IsFixture(*component)) component->SetEnabled(enable.GetValue(invoker));
}

void ActionSetActive::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("active", active);
}

void ActionChangeTag::AfterLoad() {
    if (!ProjectSettings::Current().AllowsTag(newTag)) {
        Assets::TellAuthor(fmt::format("there is no tag {} in {}", QuoteName(newTag), ProjectSettings::FILE_NAME));
    }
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
