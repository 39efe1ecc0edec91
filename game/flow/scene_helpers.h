#pragma once

#include "game/gunship.h"
#include "platform/base/color.h"
#include "platform/content/scenes.h"
#include "platform/services/path_animation.h"

// Small components that levels are put together with. Each acts from its own callbacks.
namespace Gunship {

/// Carries the main camera's parent, the rig, along the path on its own object, facing one point.
class ChangeMovePath : public Component {
public:
    Ref<Transform> lookAtPoint;
    /// The rig, taken each time this is enabled.
    Ref<Transform> agent;
    Ref<PathAnimation> movePath;

    void Created() override { movePath = GetComponent<PathAnimation>(); }
    void Enabled() override;
    void FrameStep() override;
    void Describe(Fields& fields) override;
};

/// A frame after it is enabled, makes the motor on its object the camera's, without a transition.
class GameMotorReplace : public Component {
public:
    void Enabled() override;
};

/// When it is enabled, adds a scene unless that is open already.
class LoadAdditiveScenePart : public Component {
public:
    std::string sceneString;

    void Enabled() override;
    void Describe(Fields& fields) override;
    void AfterReading() const override { Scenes::RefuseLeadingOut(sceneString); }
};

/// A note to authors of a place and its extent. The running game draws nothing for it.
class GizmoSphere : public Component {
public:
    Color sphereColor;
    float radius = 1;

    void Describe(Fields& fields) override;
};

// Markers, with neither fields nor behaviour.
class DeathBox : public Component {};
class CurveTest : public Component {};
class SoliderCreator : public Component {};

}  // namespace Gunship

/// A marker too, despite its name.
class Action_AnimateStub : public Platform::Component {};
