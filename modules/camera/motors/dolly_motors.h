#pragma once

#include "core/services/easing.h"
#include "core/targets/target_place.h"
#include "modules/camera/camera_motor.h"
#include "modules/camera/motors/shared_target.h"

namespace Tessera::Cameras {

/// A motor that stays put, while a head that carries the camera travels the line from there to an end point.
class DollyMotorType : public ICameraMotorType {
public:
    /// In the world.
    Vector3 cameraEndPoint;
    /// As seen from the head.
    TargetDirection lookAt;

    Vector3 GetPosition(const CameraController&, bool) override { return Head().GetTransform().Position(); }
    Vector3 GetDirection(const CameraController&, bool) override { return lookAt.GetDirection(Head()); }
    void Describe(Fields& fields) override;
    void Created() override { Head(); }

protected:
    DollyMotorType(Vector3 endPoint, TargetDirection::Target look) : cameraEndPoint(endPoint), lookAt(look) {}

    /// 0 is at the motor and 1 at the end point.
    void MoveHead(float fraction);

private:
    /// Made on first use, which for a motor that is switched off comes before `Created()`.
    SceneObject& Head();

    Ref<SceneObject> cameraHead;
};

/// Eases to its end point, once each time it becomes current.
class CameraMotorTypeTween : public DollyMotorType {
public:
    static constexpr std::string_view NAME = "Tween Camera";
    static constexpr Vector3 CAMERA_END{5, 0, 0};

    float duration = 2;
    Easing::EaseType easing = Easing::EaseType::Linear;

    CameraMotorTypeTween() : DollyMotorType(CAMERA_END, TargetDirection::Target::CurrentDirection) {}

    void EnableMotor() override;
    void UpdateMotor() override;
    void Describe(Fields& fields) override;

private:
    float beginTime = 0;
};

/// Slides to its end point as a target goes from one point to another.
class CameraMotorTypeRailway : public DollyMotorType {
public:
    static constexpr std::string_view NAME = "Railway Camera";
    static constexpr Vector3 CAM_DEFLT_ENDPOINT{5, 0, 0};
    static constexpr Vector3 TAR_DEFAULT_POINT1{0, -5, 0}, TAR_DEFAULT_POINT2{5, -5, 0};

    /// Exactly two.
    std::vector<Vector3> targetPoints{TAR_DEFAULT_POINT1, TAR_DEFAULT_POINT2};
    SharedTarget<TargetPosition> target{TargetPosition::Target::Player};

    CameraMotorTypeRailway() : DollyMotorType(CAM_DEFLT_ENDPOINT, TargetDirection::Target::Player) {}

    void UpdateMotor() override;
    void Describe(Fields& fields) override;
    void AfterReading() const override;
};

}  // namespace Tessera::Cameras
