/*
 * Makes copies of scene objects, afresh or from a pool, and changes the objects that exist, such
 * as by adding or switching components. Actions on one object go through `ObjectAction::Perform`,
 * which finds the target and calls `Apply` only when there is one, so `Apply` can take a
 * reference. Names that an author typed are checked in `AfterReading`, against the registry or the
 * project's settings, and problems are told to the author. The component actions look their names
 * up again when they run.
 */
#include "core/actions/object_actions.h"

#include <algorithm>

#include "core/pool/pool_manager.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/content/project_settings.h"
#include "platform/object/json.h"
#include "platform/object/methods.h"
#include "platform/object/registry.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Core {
namespace {

/// The engine's own fixtures, which `ActionEnableComponent` leaves alone. An authored call of `SetEnabled` reaches
/// them.
constexpr std::string_view FIXTURES[] = {
    "Transform",       "RectTransform", "Rigidbody",   "CharacterJoint", "NavigationAgent", "Camera",     "Light",
    "ReflectionProbe", "Canvas",        "CanvasGroup", "AudioListener",  "Director",        "VideoPlayer"};

// The match is on the exact name of the component's class, so a class derived from a fixture does
// not count as one.
bool IsFixture(const Component& component) { return std::ranges::count(FIXTURES, component.Type().name) > 0; }

/// Tells the author when the engine knows no class of components by that name, short or full: the action would do
/// nothing.
void TellUnlessComponentType(std::string_view name, std::string_view verb) {
    // A name that is known but belongs to another kind of type gets its own message, as a hint
    // about spelling would not help there.
    if (const TypeInfo* type = Registry::Current().Find(name)) {
        if (type->isComponent) return;
        return Assets::TellAuthor(fmt::format("{} is no component type, and there is none to {}", type->name, verb));
    }
    std::vector<std::string_view> names;
    for (const auto& [known, type] : Registry::Current().Types()) names.push_back(known);
    Assets::TellAuthor(
        fmt::format("there is no component type {} to {}{}", QuoteName(name), verb, SuggestSpelling(name, names)));
}

}  // namespace

void ObjectAction::Perform(Ref<SceneObject> invoker) {
    // The invoker is passed on beside the object, because the two may differ and properties are
    // read for the invoker.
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
    // The copy is made in its final pose, and the variable is written for the same invoker that
    // the source was looked up for.
    storeInstance.Set(Instantiate(source, position, initLocation.GetRotation(invoker)), invoker);
}

void ActionInstantiatePool::Perform(Ref<SceneObject> invoker) {
    const Ref<SceneObject> source = templateObject.GetSceneObject(invoker);
    // Each step needs the one before: without a source the manager is not asked for, and without a
    // manager nothing is picked. The one test of `copy` therefore covers all three.
    const Ref<PoolManager> pools = source ? PoolManager::Instance() : nullptr;
    const Ref<SceneObject> copy = pools ? pools->Pick(source) : nullptr;
    if (!copy) return;
    const Vector3 position = initLocation.GetPosition(invoker, Space::Self);
    // `Pick` is given no pose, so the copy has to be placed here. Whatever runs during `Pick`
    // comes before this and does not see the new pose.
    copy->GetTransform().SetPose(position, initLocation.GetRotation(invoker));
}

void ActionAddComponent::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("componentName", componentName);
    fields("unique", unique);
}

void ActionAddComponent::AfterReading() const { TellUnlessComponentType(componentName, "add"); }

void ActionAddComponent::Apply(SceneObject& object, Ref<SceneObject>) {
    const TypeInfo* type = Registry::Current().Find(componentName);
    // With `unique`, a component that already passes the type's test is enough, and nothing is
    // added. Without it, each run of the action asks for another.
    if (type && !(unique && object.StandIn(type->test))) object.AddComponent(*type);
}

void ActionEnableComponent::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("componentName", componentName);
    fields("enable", enable);
}

void ActionEnableComponent::AfterReading() const {
    // An empty name chooses nothing, and does nothing.
    if (!componentName.empty()) TellUnlessComponentType(componentName, "switch");
}

void ActionEnableComponent::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    const Ref<Component> component = object.GetComponent(componentName);
    // The test looks at the component that was found, not at the text the author typed, so a
    // fixture is left alone by whichever name it was reached.
    if (component && !IsFixture(*component)) component->SetEnabled(enable.GetValue(invoker));
}

void ActionSetActive::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("active", active);
}

void ActionChangeTag::AfterReading() const {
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

void ActionSendMessage::AfterReading() const {
    // The classes of the components that it may reach.
    std::vector<const TypeInfo*> types;
    // A fixed target is known at this point, so only the components that it has now are
    // considered. Any other target is known only when the action runs, so each registered
    // component class counts, and the check is looser.
    const Ref<SceneObject> object = target.FixedObject();
    if (object) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) types.push_back(&component->Type());
    } else {
        for (const auto& [name, type] : Registry::Current().Types()) {
            if (type->isComponent) types.push_back(type);
        }
    }
    // Gathered along the way for the spelling hint, and used only if no method matches.
    std::vector<std::string_view> names;
    for (const TypeInfo* type : types) {
        for (const Method& listed : type->methods) {
            // This comes before the names are compared, so a method with the right name that takes
            // an argument neither counts as a match nor turns up as a suggestion.
            if (listed.parameterCount > 0) continue;
            // One match is enough, in any class. With a target that is not fixed, this does not
            // show that the object found later will have the method.
            if (listed.name == method) return;
            names.push_back(listed.name);
        }
    }
    // Reached only when nothing matched. The object's path is part of the message only for a fixed
    // target.
    Assets::TellAuthor(fmt::format("no component {}has a method {} that takes no argument{}",
                                   object ? fmt::format("of {} ", Abridged(object->Path())) : "", QuoteName(method),
                                   SuggestSpelling(method, names)));
}

}  // namespace Tessera::Core
