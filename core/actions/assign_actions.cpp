/*
 * Writes values into variables, taken from a constant, an object or another variable. `Perform`
 * leads to `ExecuteAssignement`, and the classes that honour `valueFrom` go on to `WriteChosen`,
 * handing it a small function that turns an object into the value they need. An absent source ends
 * the path before `Write`, which in turn checks that the destination exists.
 */
#include "core/actions/assign_actions.h"

#include "core/services/hooked_camera.h"
#include "core/services/hooks.h"
#include "platform/physics/collider.h"

namespace Tessera::Core {
namespace {

bool IsThere(const VariableProperty& variable, Ref<SceneObject> invoker) {
    return variable.GetVariableDataType(invoker) != Variable::DataType::Null;
}

// An empty optional means that there is no source, which keeps a missing variable from overwriting
// the destination with a null value.
std::optional<Value> ReadIfThere(const BaseHelperVariable& source, Ref<SceneObject> invoker) {
    if (source.GetDataType(invoker) == Variable::DataType::Null) return {};
    return source.Get(invoker);
}

Value NameOf(SceneObject& object) { return object.Name(); }
Value Itself(SceneObject& object) { return Ref(object); }
Value PositionOf(SceneObject& object) { return object.GetTransform().Position(); }

Value GroundPositionOf(SceneObject& object) {
    const Vector3 position = object.GetTransform().Position();
    // Height is left out: a position of (3, 7, -2) gives (3, -2).
    return Vector2(position.x, position.z);
}

}  // namespace

void IActionVariablesAssign::Describe(Fields& fields) {
    fields("valueFrom", valueFrom);
    fields("global", global);
    fields("local", local);
    fields("list", list);
    fields("variable", variable);
}

void IActionVariablesAssign::Write(const Value& value, Ref<SceneObject> invoker) const {
    if (IsThere(variable, invoker)) variable.Set(value, invoker);
}

// `invoker` resolves the sources and, for constants and variables, the destination too. `writer`
// replaces it as the destination's context only when the value comes from an object.
void IActionVariablesAssign::WriteChosen(const Value& constant, Value (*fromObject)(SceneObject&),
                                         Ref<SceneObject> invoker, Ref<SceneObject> writer) const {
    if (valueFrom == ValueFrom::Constant) {
        Write(constant, invoker);
    } else if (valueFrom == ValueFrom::Player || valueFrom == ValueFrom::Invoker) {
        const Ref<SceneObject> object = valueFrom == ValueFrom::Player ? HookPlayer::HookedObject() : invoker;
        // There may be no hooked player or no invoker, and `fromObject` takes a reference, so the
        // test must come first.
        if (object) Write(fromObject(*object), writer);
    } else if (const std::optional<Value> read = ReadSourceVariable(invoker)) {
        Write(*read, invoker);
    }
}

std::optional<Value> IActionVariablesAssign::ReadSourceVariable(Ref<SceneObject> invoker) const {
    if (valueFrom == ValueFrom::GlobalVariable) return ReadIfThere(global, invoker);
    if (valueFrom == ValueFrom::LocalVariable) return ReadIfThere(local, invoker);
    if (valueFrom != ValueFrom::ListVariable) return {};

    const Ref<ListVariables> source = list.GetListVariables(invoker);
    // Both the list and the chosen element can be missing; either case yields an empty optional.
    const VariablePtr element = source ? source->Get(list.select, list.index) : nullptr;
    return element ? std::optional(element->Get()) : std::nullopt;
}

void ActionVariablesAssignString::ExecuteAssignement(Ref<SceneObject> invoker) {
    WriteChosen(value, NameOf, invoker, invoker);
}

void ActionVariablesAssignSceneObject::ExecuteAssignement(Ref<SceneObject> invoker) {
    // The null writer affects only the player and the invoker as sources; a constant or a variable
    // is still written for the real invoker.
    WriteChosen(value, Itself, invoker, nullptr);
}

void ActionVariablesAssignVector3::ExecuteAssignement(Ref<SceneObject> invoker) {
    WriteChosen(value, PositionOf, invoker, invoker);
}

void ActionVariablesAssignVector2::ExecuteAssignement(Ref<SceneObject> invoker) {
    WriteChosen(value, GroundPositionOf, invoker, invoker);
}

void ActionVariablesToggleBool::Perform(Ref<SceneObject> invoker) {
    if (!IsThere(variable, invoker)) return;
    const Value current = variable.Get(invoker);
    // `If<bool>` gives null for a value of another type, so nothing is converted to a bool.
    if (const bool* isOn = current.If<bool>()) variable.Set(!*isOn, invoker);
}

void ActionStoreRaycastMouse::Describe(Fields& fields) {
    fields("storePoint", storePoint);
    fields("storeSceneObject", storeSceneObject);
}

void ActionStoreRaycastMouse::Perform(Ref<SceneObject> invoker) {
    const std::optional<CastHit> hit = RaycastUnderMouse();
    // Without a hit both variables keep what an earlier run stored.
    if (!hit) return;
    storePoint.Set(hit->point, invoker);
    storeSceneObject.Set(Ref(hit->collider->Owner()), invoker);
}

}  // namespace Tessera::Core
