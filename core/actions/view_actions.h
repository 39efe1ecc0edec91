#pragma once

#include "core/runtime/action.h"
#include "core/variables/properties.h"
#include "platform/render/lighting.h"
#include "platform/render/reflection_probe.h"

namespace Tessera::Core {

/// Eases the hooked camera's field of view over game time.
class ActionCameraFOV : public IAction {
public:
    float duration = 0.5f;
    NumberProperty fieldOfView{60};

    void Describe(Fields& fields) override;
    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

/// Changes those settings of a light whose flags are set.
class ActionLight : public InstantAction {
public:
    Ref<Light> lightTarget;
    bool changeRange = false, changeIntensity = false, changeColor = false;
    NumberProperty range{10}, intensity{1};
    ColorProperty color{WHITE};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Has a probe take a new picture, and perhaps waits for it.
class ActionReflectionProbes : public IAction {
public:
    Ref<ReflectionProbe> reflectionProbe;
    bool waitTillComplete = true;

    void Describe(Fields& fields) override;
    bool InstantExecute(Ref<SceneObject>, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;

private:
    int renderID = 0;
};

}  // namespace Tessera::Core
