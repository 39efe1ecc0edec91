#pragma once

#include "core/targets/target_place.h"
#include "core/targets/target_scene_object.h"
#include "modules/camera/camera_motor.h"
#include "modules/camera/motors/shared_target.h"

// The motors that put the camera where their own object is. While a reference names nothing, that stays where it is.
namespace Tessera::Cameras {

/// Stands still, and looks along `lookAt`.
class CameraMotorTypeFixed : public ICameraMotorType {
public:
    static constexpr std::string_view NAME = "Fixed Camera";

    SharedTarget<TargetDirection> lookAt{TargetDirection::Target::CurrentDirection};

    Vector3 GetDirection(const CameraController&, bool) override { return lookAt->GetDirection(Owner()); }
    void Describe(Fields& fields) override;
};

/// Keeps the same offset from an anchor, however that turns.
class CameraMotorTypeFollow : public ICameraMotorType {
public:
    static constexpr std::string_view NAME = "Follow Camera";

    SharedTarget<TargetSceneObject> anchor{TargetSceneObject::Target::Player};
    /// Along the world's axes.
    Vector3 anchorOffset{0, 2, -3};
    SharedTarget<TargetDirection> lookAt{TargetDirection::Target::Player};

    void UpdateMotor() override;
    Vector3 GetPosition(const CameraController&, bool) override { return GetTransform().Position(); }
    Vector3 GetDirection(const CameraController&, bool) override { return lookAt->GetDirection(Owner()); }
    void Describe(Fields& fields) override;
};

/// Looks at a target over the shoulder of an anchor.
class CameraMotorTypeTarget : public ICameraMotorType {
public:
    static constexpr std::string_view NAME = "Target Camera";

    /// How far behind the anchor it is, and how far to the right.
    float anchorDistance = 3, horizontalOffset = 0.5f;
    SharedTarget<TargetSceneObject> anchor{TargetSceneObject::Target::Player};
    /// Along the anchor's axes.
    Vector3 anchorOffset;
    SharedTarget<TargetPosition> target{TargetPosition::Target::Player};

    void UpdateMotor() override;
    Vector3 GetPosition(const CameraController&, bool) override { return GetTransform().Position(); }
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Cameras
