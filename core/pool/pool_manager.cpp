#include "core/pool/pool_manager.h"

#include "platform/object/methods.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"

namespace Tessera::Pool {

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

void PoolManager::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("HideAllPoolObj", &PoolManager::HideAllPoolObj);
}

void PoolManager::PoolData::Rebuild() {
    instances.clear();
    for (int i = 0; i < source->initCount; ++i) AddCopy();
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
    for (std::size_t i = instances.size(); i-- > 0;) {
        if (!instances[i]) {
            instances.erase(instances.begin() + i);
        } else if (!instances[i]->IsActiveSelf()) {
            return instances[i];
        }
    }
    return {};
}

Ref<SceneObject> PoolManager::PoolData::AddCopy() {
    // With the template off, the copy does not wake until it is picked.
    source->Owner().SetActive(false);
    return instances.emplace_back(Instantiate(Ref(source->Owner()), {.parent = container}));
}

}  // namespace Tessera::Pool
