/*
 * Changes how a scene looks: the camera's field of view, a light's settings and a reflection
 * probe's picture. The light is changed in one go, while the other two may take several frames:
 * their `InstantExecute` returns true when nothing is left to do and false when `Execute` has to
 * go on. For the probe, `InstantExecute` must run first, as it stores in `renderID` the number
 * that `Execute` waits for.
 */
#include "core/actions/view_actions.h"

#include "core/services/easing.h"
#include "core/services/hooked_camera.h"
#include "platform/scene/game_time.h"

namespace Tessera::Core {

void ActionCameraFOV::Describe(Fields& fields) {
    fields("duration", duration);
    fields("fieldOfView", fieldOfView);
}

bool ActionCameraFOV::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    // A duration that is positive but as good as 0 is treated as none.
    if (duration > 0 && !Approximately(duration, 0)) return false;
    if (const Ref<Camera> camera = HookedCamera()) camera->fieldOfView = fieldOfView.GetValue(invoker);
    return true;
}

Routine ActionCameraFOV::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (const Ref<Camera> camera = HookedCamera()) {
        const float from = camera->fieldOfView, to = fieldOfView.GetValue(invoker);
        // The camera is tested again after each frame, as it may be gone by then. Time is added
        // before the step, so with a duration of 0.5 and frames of 0.2 seconds the steps are at
        // 0.2, 0.4 and 0.6, and then the loop ends.
        for (float elapsed = 0; elapsed <= duration && camera;) {
            elapsed += Time::Delta();
            camera->fieldOfView = Easing::ExpoInOut(from, to, Progress(elapsed, duration));
            co_yield NextFrame{};
        }
        // Leaves the exact goal, whatever the last eased step gave.
        if (camera) camera->fieldOfView = to;
    }
    co_yield 0;
}

void ActionLight::Describe(Fields& fields) {
    fields("lightTarget", lightTarget);
    fields("changeRange", changeRange);
    fields("range", range);
    fields("changeIntensity", changeIntensity);
    fields("intensity", intensity);
    fields("changeColor", changeColor);
    fields("color", color);
}

void ActionLight::Perform(Ref<SceneObject> invoker) {
    if (!lightTarget) return;
    if (changeRange) lightTarget->range = range.GetValue(invoker);
    if (changeIntensity) lightTarget->intensity = intensity.GetValue(invoker);
    if (changeColor) lightTarget->color = color.GetValue(invoker);
}

void ActionReflectionProbes::Describe(Fields& fields) {
    fields("reflectionProbe", reflectionProbe);
    fields("waitTillComplete", waitTillComplete);
}

bool ActionReflectionProbes::InstantExecute(Ref<SceneObject>, ActionSpan, int) {
    if (!reflectionProbe) return true;
    renderID = reflectionProbe->Render();
    // Without waiting, the action is over here, though the picture may not be finished yet.
    return !waitTillComplete;
}

// A probe that goes away during the wait ends it.
Routine ActionReflectionProbes::Execute(Ref<SceneObject>, ActionSpan, int) {
    while (reflectionProbe && !reflectionProbe->IsFinished(renderID)) co_yield NextFrame{};
    co_yield 0;
}

}  // namespace Tessera::Core
