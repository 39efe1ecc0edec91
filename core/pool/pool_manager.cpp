#include "core/pool/pool_manager.h"

#include "platform/object/methods.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"

namespace Tessera::Pool {
namespace {

/// Which copy of its pool an entry of `mayBeFree` is, by the order in which they were made.
constexpr auto MADE = [](const std::pair<std::int64_t, Ref<PoolObject>>& entry) { return entry.first; };

}  // namespace

Ref<SceneObject> PoolManager::Pick(Ref<SceneObject> templateObject) {
    return templateObject ? Pick(templateObject->GetOrAddComponent<PoolObject>()) : nullptr;
}

Ref<SceneObject> PoolManager::Pick(Ref<PoolObject> poolObject) {
    return poolObject ? RequirePool(*poolObject).Get() : nullptr;
}

Ref<SceneObject> PoolManager::Pick(Ref<SceneObject> templateObject, Vector3 position, Quaternion rotation) {
    if (!templateObject) return {};
    const Ref<SceneObject> copy = RequirePool(*templateObject->GetOrAddComponent<PoolObject>()).Prepare();
    copy->GetTransform().SetPose(position, rotation);
    copy->SetActive(true);
    return copy;
}

PoolManager::PoolData& PoolManager::RequirePool(PoolObject& poolObject) {
    PoolData& data = pool[poolObject.InstanceId()];
    if (!data.container) {
        data = {poolObject, SceneObject::Create(poolObject.Name(), Owner())};
        data.Rebuild();
    }
    return data;
}

void PoolManager::HideAllPoolObj() {
    for (const auto& [id, data] : pool) {
        for (const Ref<SceneObject> copy : std::vector(data.instances)) {
            if (copy) copy->SetActive(false);
        }
    }
}

void PoolManager::NoteSwitchedOff(const PoolObject& copy) {
    if (const auto data = pool.find(copy.pool); data != pool.end())
        data->second.MayBeFree(const_cast<PoolObject&>(copy));
}

void PoolManager::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("HideAllPoolObj", &PoolManager::HideAllPoolObj);
}

void PoolManager::PoolData::Rebuild() {
    instances.clear();
    for (const auto& [number, copy] : mayBeFree) {
        if (copy) copy->mayBeFree = false;
    }
    mayBeFree.clear();
    for (int i = 0; i < source->initCount; ++i) MayBeFree(*AddCopy()->GetComponent<PoolObject>());
}

Ref<SceneObject> PoolManager::PoolData::Get() {
    const Ref<SceneObject> copy = Prepare();
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> PoolManager::PoolData::Prepare() {
    if (instances.empty()) Rebuild();
    Ref<SceneObject> copy = FindFree();
    if (!copy) copy = AddCopy();
    // Its last user may have hung it on something else.
    if (copy->Parent() != container) copy->SetParent(container);
    return copy;
}

Ref<SceneObject> PoolManager::PoolData::FindFree() {
    // One in use is dropped: it comes back when it is switched off.
    while (!mayBeFree.empty()) {
        std::ranges::pop_heap(mayBeFree, {}, MADE);
        const Ref<PoolObject> copy = mayBeFree.back().second;
        mayBeFree.pop_back();
        if (!copy) continue;
        copy->mayBeFree = false;
        if (!copy->Owner().IsActiveSelf()) return copy->Owner();
    }
    return {};
}

void PoolManager::PoolData::MayBeFree(PoolObject& copy) {
    if (std::exchange(copy.mayBeFree, true)) return;
    mayBeFree.emplace_back(copy.copyNumber, copy);
    std::ranges::push_heap(mayBeFree, {}, MADE);
}

Ref<SceneObject> PoolManager::PoolData::AddCopy() {
    // Those that have been destroyed go now and then, so that tidying costs little a copy.
    if (instances.size() >= 2 * tidiedAt + 16) {
        std::erase_if(instances, [](const Ref<SceneObject> copy) { return !copy; });
        tidiedAt = instances.size();
    }
    // With the template off, the copy does not wake until it is picked.
    source->Owner().SetActive(false);
    const Ref<SceneObject> copy = instances.emplace_back(Instantiate(Ref(source->Owner()), {.parent = container}));
    const Ref<PoolObject> timer = copy->GetComponent<PoolObject>();
    timer->manager = PoolManager::Instance();
    timer->pool = source->InstanceId();
    timer->copyNumber = ++copiesMade;
    return copy;
}

}  // namespace Tessera::Pool
