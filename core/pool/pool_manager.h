#pragma once

#include <map>

#include "core/pool/pool_object.h"
#include "core/services/singleton.h"

namespace Tessera::Pool {

/// Hands out copies of templates, from one pool for each. A copy is free while it is switched off. The pools never
/// shrink, and outlive every scene.
class PoolManager : public Singleton<PoolManager> {
public:
    /// An active copy, which the caller puts in place; nothing for no template. A template that has no `PoolObject`
    /// gets one. The template itself is switched off, and stays so.
    Ref<SceneObject> Pick(Ref<SceneObject> templateObject);
    Ref<SceneObject> Pick(Ref<PoolObject> poolObject);
    /// The same, but the copy is in place before it wakes.
    Ref<SceneObject> Pick(Ref<SceneObject> templateObject, Vector3 position, Quaternion rotation);

    /// Makes the pool ahead of its first use. Does nothing if it is there.
    void BuildPool(PoolObject& poolObject) { RequirePool(poolObject); }
    /// Switches off every copy of every pool.
    void HideAllPoolObj();

    static void DescribeMethods(Methods& methods);

private:
    friend class PoolObject;

    /// The copies of one template.
    struct PoolData {
        Ref<PoolObject> source;
        Ref<SceneObject> container;
        /// The oldest first. One that has been destroyed stays until the list is next tidied.
        std::vector<Ref<SceneObject>> instances;
        /// The copies that may be free, each once, as a heap with the newest made on top. A copy comes here when it
        /// is made and whenever it is switched off, so that a pick takes the newest free copy without looking at those
        /// in use.
        std::vector<std::pair<std::int64_t, Ref<PoolObject>>> mayBeFree;
        std::int64_t copiesMade = 0;
        std::size_t tidiedAt = 0;

        void Rebuild();
        Ref<SceneObject> Get();
        /// A copy that is still switched off.
        Ref<SceneObject> Prepare();
        Ref<SceneObject> FindFree();
        Ref<SceneObject> AddCopy();
        void MayBeFree(PoolObject& copy);
    };

    /// A copy's `PoolObject` tells of this from `Disabled`.
    void NoteSwitchedOff(const PoolObject& copy);

    PoolData& RequirePool(PoolObject& poolObject);

    /// By the instance id of the template's `PoolObject`. A waking copy may pick from a new pool, so entries must not
    /// move.
    std::map<int, PoolData> pool;
};

}  // namespace Tessera::Pool
