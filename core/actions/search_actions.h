#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"
#include "platform/physics/collider.h"

namespace Tessera::Core {

// Searches find objects by their colliders, and measure distance to the objects' positions. The origin can find itself.

/// Stores the nearest object that passes a filter, or nothing if none does.
class IActionNearest : public InstantAction {
public:
    VariableProperty storeInVariable;
    TargetSceneObject origin{TargetSceneObject::Target::Player};
    float radius = 10;

    /// None without an origin.
    std::vector<Ref<Collider>> GatherColliders(Ref<SceneObject> invoker) const;

    void Describe(Fields& fields) override;

protected:
    virtual bool FilterCondition(SceneObject& /*item*/) const { return true; }
    virtual LayerMask FilterLayerMask() const { return ALL_LAYERS; }

private:
    void Perform(Ref<SceneObject> invoker) final;
};

/// The nearest with a component of that class.
class ActionNearestComponent : public IActionNearest {
public:
    std::string componentName = "Light";

    void Describe(Fields& fields) override;
    bool FilterCondition(SceneObject& item) const override { return bool(item.GetComponent(componentName)); }
};

/// The nearest on one of those layers.
class ActionNearestInLayer : public IActionNearest {
public:
    LayerMask layerMask = ALL_LAYERS;

    void Describe(Fields& fields) override;
    LayerMask FilterLayerMask() const override { return layerMask; }
};

/// The nearest with that tag.
class ActionNearestTag : public IActionNearest {
public:
    std::string tagName;

    void Describe(Fields& fields) override;
    bool FilterCondition(SceneObject& item) const override;
};

/// The nearest with a local variable of that name, in which a space stands for "-".
class ActionNearestVariable : public IActionNearest {
public:
    std::string variableName = "my-variable";

    void Describe(Fields& fields) override;
    bool FilterCondition(SceneObject& item) const override;
};

/// Fills a list with the objects that pass a filter, the nearest first. Each is there once for each collider in range.
class GatherAction : public InstantAction {
public:
    TargetSceneObject origin{TargetSceneObject::Target::Player};
    NumberProperty radius{10};
    HelperListVariable listVariables;

    void Describe(Fields& fields) override;

protected:
    void Gather(Ref<SceneObject> invoker, FunctionRef<bool(SceneObject&)> passes) const;
};

/// Those with a component of that class.
class ActionGatherComponentsByDistance : public GatherAction {
public:
    std::string component = "Character";

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Those with that tag.
class ActionGatherTagsByDistance : public GatherAction {
public:
    StringProperty withTag{"Enemy"};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
