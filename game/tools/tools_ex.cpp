/*
 * Spawns scene objects through named pools, reads and writes fields by name, finds children by
 * name, shortens numbers for display and fits a parent to a number of children. Both Spawn
 * overloads go through Take, which makes a missing pool, and then Place, which positions and
 * activates the copy. Release resolves the pool name by the same rule as Take, so the two have to
 * agree on it. The field tools share GetFieldInfo, and the child searches end in
 * FindScriptInChild.
 */
#include "game/tools/tools_ex.h"

#include <fmt/format.h>

#include "game/flow/game_manager.h"
#include "platform/base/log.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"
#include "platform/services/object_pools.h"

namespace Gunship {
namespace {

Ref<SceneObject> Take(Ref<SceneObject> source, const ToolsEx::PoolRequest& request, bool fill) {
    const Ref<ObjectPools> service = ObjectPools::Instance();
    if (!service || !source) return {};
    const std::string_view name = request.poolName.empty() ? source->Name() : request.poolName;
    // The sizes in the request count only when the pool is made. For a pool that exists already
    // they are ignored.
    if (!ToolsEx::HasPool(name)) {
        NamedPool& pool = service->AddPool(name, source, request.defaultSize, request.maxSize);
        if (fill) pool.Fill();
    }
    return service->Pool(name).Take();
}

void Place(SceneObject& copy, const ToolsEx::Spot& spot) {
    // The parent is set before the pose and the copy is activated last, so it is already in its
    // place when it becomes active.
    copy.SetParent(spot.parent, Keep::LocalPose);
    copy.GetTransform().SetPose(spot.position, spot.rotation);
    copy.SetActive(true);
}

/// The picture "0.##", in double precision.
std::string WithTwoDecimalsAtMost(double number) {
    // Rounding comes first, then trailing zeros go: 1.5 becomes "1.50" and then "1.5". For 100 the
    // loop stops at the point in "100.", so the zeros of the whole part survive.
    std::string text = fmt::format("{:.2f}", std::round(number * 100) / 100);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

bool ToolsEx::HasPool(std::string_view poolName) {
    const Ref<GameManager> game = GameManager::Instance();
    return !poolName.empty() && game && game->Pools && game->Pools->Contains(poolName);
}

Ref<SceneObject> ToolsEx::Spawn(Ref<SceneObject> source, const Spot& spot, const PoolRequest& pool) {
    const Ref<SceneObject> copy = Take(source, pool, false);
    if (copy) Place(*copy, spot);
    return copy;
}

Ref<Object> ToolsEx::Spawn(Ref<SceneObject> source, TypeTest component, const Spot& spot, const PoolRequest& pool) {
    const Ref<SceneObject> copy = Take(source, pool, true);
    const Ref<Object> found = copy ? copy->StandIn(component) : nullptr;
    if (found) Place(*copy, spot);
    return found;
}

// Without a pool name the object's own name is looked up, so a copy from a pool with another name
// needs that name passed here. If no such pool is known, the object is left as it is.
void ToolsEx::Release(Ref<SceneObject> object, std::string_view poolName) {
    const Ref<ObjectPools> service = ObjectPools::Instance();
    if (!service || !object) return;
    const std::string_view name = poolName.empty() ? object->Name() : poolName;
    if (HasPool(name)) service->Pool(name).Release(*object);
}

Value ToolsEx::GetValue(Object& obj, std::string_view fieldName) {
    const FieldRef field = GetFieldInfo(obj, fieldName);
    return field ? field.Get() : Value();
}

void ToolsEx::SetValue(Object& obj, std::string_view fieldName, const Value& value) {
    const FieldRef field = GetFieldInfo(obj, fieldName);
    if (!field) return;
    field.Set(value);
    // The object is told after the write, so that it reacts to the new value. An unknown field
    // returns earlier and sends no notice.
    obj.FieldsChanged();
}

void ToolsEx::AutoInjectProperty(Object& view, Ref<SceneObject> root) {
    ForEachField(FieldRef::To(view), [&](const Field& field) {
        // Fields listed without a child name are not searched for and keep their value. So does a
        // field whose child is not found.
        if (field.child.empty()) return;
        const Ref<Object> found = FindScriptInChild(root, field.ref.type->target, field.child);
        found ? field.ref.Set(found) : Log::Error(fmt::format("{}. is not find in {}", field.child, view.Type().name));
    });
}

Ref<SceneObject> ToolsEx::FindSceneObject(Ref<SceneObject> root, std::string_view name) {
    return GetComponentInChild<SceneObject>(root, name);
}

Ref<Object> ToolsEx::FindScriptInChild(Ref<SceneObject> root, TypeTest type, std::string_view name) {
    Ref<Object> found;
    if (!root) return found;
    root->FindInTree(Inactive::Include,
                     [&](SceneObject& object) { return object.Name() == name && (found = object.StandIn(type)); });
    return found;
}

std::string ToolsEx::ConvertTo(double number) {
    constexpr std::string_view SUFFIXES[] = {"k", "m", "b", "t", "aa", "ab"};
    // Adding 0 turns a negative zero into a plain one.
    const std::string whole = fmt::format("{:.0f}", std::round(number) + 0.0);
    // The length includes a minus sign, so -123456 has seven characters and becomes "-123.46k",
    // while 123456 stays whole.
    if (whole.size() < 7) return whole;
    // Seven characters or more give a power of at least 1, so the suffix index cannot fall below
    // 0. 1,234,567,890 has ten, which gives power 2 and "1234.57m".
    const std::size_t power = whole.size() / 5;
    return WithTwoDecimalsAtMost(number / std::pow(1000.0, power))
        .append(SUFFIXES[std::min(power, std::size(SUFFIXES)) - 1]);
}

void ToolsEx::Resize(SceneObject& parent, int newSize, Ref<SceneObject> source,
                     const std::function<void(SceneObject&)>& onAdded) {
    if (newSize < 0) return;
    // Surplus children are switched off, not destroyed, so they still count in ChildCount. A size
    // of 0 switches off the whole row.
    for (int i = parent.ChildCount() - 1; i >= newSize; --i) parent.Child(i).SetActive(false);
    // The shortfall is worked out once, before anything is added: 2 children and a size of 5 give
    // three copies. The callback gets a copy that is already active.
    for (int missing = newSize - parent.ChildCount(); missing > 0; --missing) {
        const Ref<SceneObject> copy = Instantiate(source, {parent});
        copy->SetActive(true);
        if (onAdded) onAdded(*copy);
    }
}

}  // namespace Gunship
