#pragma once

#include <memory>

#include "platform/base/ordered_map.h"
#include "platform/services/placed_service.h"

namespace Platform {

/// Copies of one template, to be used again and again. A copy is free while its own switch is off, and may be
/// destroyed from outside at any time.
class NamedPool {
public:
    static constexpr int NO_MAXIMUM = -1;

    NamedPool(Ref<SceneObject> source, Ref<SceneObject> shelf, int initialSize, int maxSize)
        : source(source), shelf(shelf), initialSize(initialSize), maxSize(maxSize) {}

    /// Makes copies up to the initial size now, not when they are first wanted.
    void Fill();
    /// An inactive copy, for the caller to place and activate. At the maximum, the one that was taken longest ago.
    Ref<SceneObject> Take();
    void Release(SceneObject& copy);

private:
    void MakeCopy();

    Ref<SceneObject> source, shelf;
    int initialSize, maxSize;
    /// The one taken last is last.
    std::vector<Ref<SceneObject>> copies;
};

using PoolTable = OrderedMap<std::string, std::shared_ptr<NamedPool>>;

/// The object-pool service: pools by name. Idle copies wait below its object.
class ObjectPools : public PlacedService<ObjectPools> {
public:
    /// Replaces any pool of that name.
    NamedPool& AddPool(std::string_view name, Ref<SceneObject> source, int initialSize, int maxSize);
    /// Throws `NotFound`.
    NamedPool& Pool(std::string_view name) { return *_poolTable->At(name); }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<PoolTable> _poolTable = std::make_shared<PoolTable>();
};

/// Switches its object off after a time, or when something above it is, which frees a pooled effect for its next use.
class Lifetime : public Component {
public:
    float seconds = 1;

    void Enabled() override;
    void FrameStep() override;
    void Disabled() override;
    void Describe(Fields& fields) override;

private:
    float age = 0;
};

}  // namespace Platform
