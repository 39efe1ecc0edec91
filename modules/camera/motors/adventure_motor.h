#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/camera/motors/steered_motor.h"

namespace Tessera::Cameras {

/// Orbits a target. Its object is a rig centred on the target; the camera sits on a pivot out along the rig's forward
/// axis, and looks back at the centre. Without a target the rig stays where it is.
class CameraMotorTypeAdventure : public SteeredMotorType {
public:
    /// Whose rotation the rig starts from when it becomes current.
    enum class InitDirection { TargetDirection, MotorDirection, CameraDirection };
    using OrbitInput = MouseInput;

    static constexpr std::string_view NAME = "Adventure Camera";

    TargetSceneObject target{TargetSceneObject::Target::Player};
    /// In the target's space, and in the rig's.
    Vector3 targetOffset{0, 1, 0}, pivotOffset;
    InitDirection initialDirection = InitDirection::TargetDirection;

    bool allowOrbitInput = true;
    OrbitInput orbitInput = OrbitInput::MouseMove;
    float orbitSpeed = 25;

    bool allowZoom = true;
    float zoomSpeed = 25, initialZoom = 3, zoomSensitivity = 5;
    /// The nearest and the farthest.
    Vector2 zoomLimits{1, 10};

    /// Whether it moves in so that nothing comes between it and the target.
    bool avoidWallClip = true;
    float wallClipRadius = 0.4f;
    LayerMask wallClipLayerMask = DEFAULT_RAY_LAYERS;

    /// Whether it swings back behind the target once the player has left it alone for the timeout.
    bool autoRepositionBehind = true;
    float autoRepositionTimeout = 1.5f;
    /// A smoothing time, so more is slower.
    float autoRepositionSpeed = 2.5f;

    CameraMotorTypeAdventure() : SteeredMotorType(10) {}

    void EnableMotor() override;
    void DisableMotor() override { motorEnabled = false; }
    void UpdateMotor() override;
    Vector3 GetPosition(const CameraController&, bool) override { return Pivot().Position(); }
    Vector3 GetDirection(const CameraController&, bool) override { return -GetTransform().Forward(); }

    void Describe(Fields& fields) override;
    void Created() override { Pivot(); }
    void PhysicsStep() override;

private:
    static constexpr float LONG_AGO = -1000;

    /// Made on first use, which for a motor that is switched off comes before `Created()`.
    Transform& Pivot();
    void SetZoom(float zoom);
    Quaternion InitialRotation(const Transform& followed) const;
    Quaternion WantedRotation() const { return FromEuler({targetRotationY, targetRotationX, 0}); }

    void UpdateOrbit(const Transform& followed);
    void RotationRecover(const Transform& followed);
    void UpdateRig(const Transform& followed);
    void UpdateZoom();
    float DistanceToWall();

    Ref<SceneObject> pivot;
    bool motorEnabled = false;
    Vector3 velocityPosition;
    float orbitInputTime = LONG_AGO;
    float recoverSpeedX = 0, recoverSpeedY = 0;
    /// What the player wants, what the walls allow, and where the pivot is on its way to the lesser of the two.
    float desiredZoom = 0, wallConstrainZoom = 0, targetZoom = 0;
};

}  // namespace Tessera::Cameras
