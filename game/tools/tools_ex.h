#pragma once

#include "game/gunship.h"
#include "platform/base/errors.h"
#include "platform/object/fields.h"
#include "platform/scene/component.h"

/// The game's small tools: pooled spawning, fields by name, and children by name.
namespace Gunship::ToolsEx {

// Pools. An empty pool name stands for the name of the template, or of the object.

/// False for every name until the game controller has taken the pool table.
bool HasPool(std::string_view poolName);

/// Where a pooled copy goes.
struct Spot {
    Vector3 position;
    Quaternion rotation;
    Ref<SceneObject> parent;
};

/// The pool to use, and what it is made with if there is none yet.
struct PoolRequest {
    std::string_view poolName;
    int defaultSize = 5, maxSize = -1;
};

/// An active copy; nothing without the pool service or a template.
Ref<SceneObject> Spawn(Ref<SceneObject> source, const Spot& spot, const PoolRequest& pool = {});

/// The same, but a new pool is filled at once, and a copy without the component is not placed.
Ref<Object> Spawn(Ref<SceneObject> source, TypeTest component, const Spot& spot, const PoolRequest& pool);
template <class T>
Ref<T> Spawn(Ref<SceneObject> source, const Spot& spot, const PoolRequest& pool = {}) {
    return Spawn(source, IS_A<T>, spot, pool).template As<T>();
}
template <std::derived_from<Component> T>
Ref<T> Spawn(Ref<T> source, const Spot& spot, const PoolRequest& pool = {}) {
    return source ? Spawn<T>(Ref<SceneObject>(source->Owner()), spot, pool) : nullptr;
}

void Release(Ref<SceneObject> object, std::string_view poolName = {});
template <std::derived_from<Component> T>
void Release(Ref<T> component, std::string_view poolName = {}) {
    if (component) Release(component->Owner(), poolName);
}

// Fields by name, public or not.

inline FieldRef GetFieldInfo(Object& obj, std::string_view fieldName) { return FindField(obj, fieldName); }

/// Both give nothing for a field that is not there. Throws `TypeMismatch` for one that is not a `T`.
Value GetValue(Object& obj, std::string_view fieldName);
template <class T>
T GetValue(Object& obj, std::string_view fieldName) {
    const FieldRef field = GetFieldInfo(obj, fieldName);
    if (field && !field.If<T>()) throw TypeMismatch(std::string(fieldName) + " is a field of another type");
    return field ? *field.If<T>() : T();
}

/// Does nothing for a field that is not there.
void SetValue(Object& obj, std::string_view fieldName, const Value& value);

// Children by name: the first in the order of the tree, starting with the root, active or not.

/// Fills the fields that `view` lists with `Fields::Child`, and logs each name that is not found.
void AutoInjectProperty(Object& view, Ref<SceneObject> root);

Ref<SceneObject> FindSceneObject(Ref<SceneObject> root, std::string_view name);
Ref<Object> FindScriptInChild(Ref<SceneObject> root, TypeTest type, std::string_view name);
template <class T>
Ref<T> GetComponentInChild(Ref<SceneObject> root, std::string_view name) {
    return FindScriptInChild(root, IS_A<T>, name).template As<T>();
}
template <class T>
Ref<T> GetComponentInChild(Component& root, std::string_view name) {
    return GetComponentInChild<T>(root.Owner(), name);
}

/// Abbreviates from seven characters up. The suffix moves on every five, so 12,345,678 is "12345.68k".
std::string ConvertTo(double number);

/// Adds copies of `source` below `parent`, or switches the last children off, until it has `newSize`.
void Resize(SceneObject& parent, int newSize, Ref<SceneObject> source,
            const std::function<void(SceneObject&)>& onAdded = {});

}  // namespace Gunship::ToolsEx
