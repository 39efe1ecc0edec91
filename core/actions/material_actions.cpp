/*
 * Changes what renderers draw with: the colour or texture of a renderer's own material, the
 * material in one of its slots, or a named property that is blended over game time. For the colour
 * and the texture, `ObjectAction::Perform` finds the object and calls `Apply`, which passes over
 * an object that has no renderer. The blend is a routine that takes one step each frame and uses a
 * `Countdown` to tell how far it has come.
 */
#include "core/actions/material_actions.h"

#include "core/actions/countdown.h"
#include "platform/render/renderer.h"

namespace Tessera::Core {

void ActionChangeColor::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("color", color);
}

void ActionChangeColor::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    if (const Ref<Renderer> renderer = object.GetComponent<Renderer>())
        renderer->OwnMaterial().color = color.GetValue(invoker);
}

void ActionChangeTexture::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("texture", texture);
}

void ActionChangeTexture::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    if (const Ref<Renderer> renderer = object.GetComponent<Renderer>())
        renderer->OwnMaterial().texture = texture.GetValue(invoker);
}

void ActionChangeMaterial::Describe(Fields& fields) {
    fields("material", material);
    fields("targetRenderer", targetRenderer);
    fields("materialIndex", materialIndex);
}

void ActionChangeMaterial::Perform(Ref<SceneObject> invoker) {
    const Ref<Renderer> renderer = targetRenderer.GetComponent<Renderer>(invoker);
    if (!renderer) return;
    const int slot = materialIndex.GetInt(invoker);
    // An index outside the slots is ignored: with 2 materials, 0 and 1 are accepted, while -1 and
    // 2 do nothing.
    if (slot >= 0 && slot < renderer->MaterialCount()) renderer->SetMaterial(slot, material);
}

void ActionMaterialTransitionValue::Describe(Fields& fields) {
    fields("targetObject", targetObject);
    fields("applyToChildObjects", applyToChildObjects);
    fields("duration", duration);
    fields("propertyName", propertyName);
    fields("propertyValueType", propertyValueType);
    fields("number", number);
    fields("color", color);
}

Routine ActionMaterialTransitionValue::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (const Ref<SceneObject> object = targetObject.GetSceneObject(invoker)) {
        // Gathered once, so a renderer that is added during the transition is not affected. One
        // that goes away is caught by the test in the loop.
        const std::vector<Ref<Renderer>> renderers =
            applyToChildObjects ? object->GetComponentsInChildren<Renderer>() : object->GetComponents<Renderer>();
        float lastFraction = 0;
        // A frame that falls exactly on the end is not overdue, and still blends with the full
        // fraction. A frame beyond it does not blend, so the last step usually falls short of the
        // value.
        for (const Countdown time = Countdown::InGameTime(duration); !time.IsOverdue();) {
            // The blends add up, so repeating one while the game is paused would carry the value on.
            const bool timeHasPassed = std::exchange(lastFraction, time.Fraction()) != time.Fraction();
            for (const Ref<Renderer> renderer : renderers) {
                if (renderer && timeHasPassed) Blend(renderer->OwnMaterial(), time.Fraction(), invoker);
            }
            co_yield NextFrame{};
        }
    }
    co_yield 0;
}

void ActionMaterialTransitionValue::Blend(Material& material, float fraction, Ref<SceneObject> invoker) const {
    if (propertyValueType == ValueType::Float) {
        // The step starts from the value held now, not from the one at the beginning. Going from 0
        // toward 1 with fractions of 0.25, 0.5 and 0.75 gives 0.25, 0.625 and about 0.906. The
        // goal is read anew at each step, and a material without such a property is left as it is.
        if (float* held = material.FindFloat(propertyName)) *held = Lerp(*held, number.GetValue(invoker), fraction);
    } else if (propertyValueType == ValueType::Color) {
        if (Color* held = material.FindColor(propertyName)) *held = Lerp(*held, color.GetValue(invoker), fraction);
    }
}

}  // namespace Tessera::Core
