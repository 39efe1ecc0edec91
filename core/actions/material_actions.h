#pragma once

#include "core/actions/object_actions.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Tessera::Core {

// A change to a material's properties affects one renderer only, which gets its own copy of the material.

/// Sets the colour of an object's material.
class ActionChangeColor : public ObjectAction {
public:
    ColorProperty color{WHITE};

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject> invoker) override;
};

/// Sets the texture of an object's material.
class ActionChangeTexture : public ObjectAction {
public:
    Texture2DProperty texture;

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject> invoker) override;
};

/// Puts a material in one of a renderer's slots, if it has that slot.
class ActionChangeMaterial : public InstantAction {
public:
    Ref<Material> material;
    TargetSceneObject targetRenderer;
    NumberProperty materialIndex;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Draws a material's property toward a value over game time. Each frame goes on from the one before, so it is quick at
/// first, and ends near that value rather than on it.
class ActionMaterialTransitionValue : public IAction {
public:
    enum class ValueType { Float, Color };

    TargetSceneObject targetObject;
    bool applyToChildObjects = false;
    float duration = 1;
    std::string propertyName = "_MyValue";
    /// Chooses between `number` and `color`.
    ValueType propertyValueType = ValueType::Float;
    NumberProperty number{1};
    ColorProperty color{WHITE};

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;

private:
    void Blend(Material& material, float fraction, Ref<SceneObject> invoker) const;
};

}  // namespace Tessera::Core
