#pragma once

#include "core/runtime/parameters.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {

/// A yes-or-no question about the scene. Each longer form falls back on the shorter one; override the one you need.
class ICondition : public Component {
public:
    virtual bool Check() { return true; }
    virtual bool Check(Ref<SceneObject> /*target*/) { return Check(); }
    virtual bool Check(Ref<SceneObject> target, Parameters) { return Check(target); }
};

/// Conditions that must all hold.
class IConditionsList : public Component {
public:
    /// Absent and destroyed ones are skipped.
    std::vector<Ref<ICondition>> conditions;

    /// Asks no further than the first that fails. An empty list holds.
    bool Check(Ref<SceneObject> invoker = {}, Parameters parameters = {});

    void Describe(Fields& fields) override { fields.Short("conditions", conditions); }
};

}  // namespace Tessera::Core
