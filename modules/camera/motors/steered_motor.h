#pragma once

#include <optional>

#include "core/variables/properties.h"
#include "modules/camera/camera_motor.h"
#include "platform/base/rect.h"
#include "platform/device/cursor.h"

namespace Tessera::Cameras {

/// A motor whose view the player turns: by dragging a finger on a handheld, and with the mouse elsewhere. It does its
/// own smoothing.
class SteeredMotorType : public ICameraMotorType {
public:
    /// When the mouse turns the view.
    enum class MouseInput { MouseMove, HoldLeftMouse, HoldRightMouse, HoldMiddleMouse };

    static constexpr std::string_view INPUT_MOUSE_X = "Mouse X", INPUT_MOUSE_Y = "Mouse Y";
    static constexpr std::string_view INPUT_MOUSE_W = "Mouse ScrollWheel";
    /// Where a finger turns the view, in fractions of the screen: the right half.
    static constexpr Rect MOBILE_RECT{{0.5f, 0}, {1, 1}};

    Vector2Property sensitivity;
    /// The whole range, half of it above the horizon and half below.
    float maxPitch = 120;

    /// The yaw and the pitch that the view is heading for.
    Vector2 TargetRotation() const { return {targetRotationX, targetRotationY}; }
    void AddRotation(float x, float y);

    /// How far the first finger that moves in `MOBILE_RECT` turns the view at a sensitivity of 1.
    static std::optional<Vector2> ReadTouch();

    void EnableMotor() override { cursorLock = Cursor::LockMode(); }
    bool UseSmoothPosition() const override { return false; }
    bool UseSmoothRotation() const override { return false; }
    void Describe(Fields& fields) override;

protected:
    explicit SteeredMotorType(float defaultSensitivity) : sensitivity(Vector2(defaultSensitivity)) {}

    /// The yaw and the pitch of a rotation. Looking up is a small negative pitch, which `LimitRotation` lets be.
    static Vector2 YawAndPitch(Quaternion rotation);

    /// Adds this frame's input to the target rotation. False when there was none.
    bool RotationInput(MouseInput mouseInput);
    void LimitRotation();

    float targetRotationX = 0, targetRotationY = 0;

private:
    std::optional<Vector2> ReadMouse(MouseInput mouseInput);

    CursorLockMode cursorLock = CursorLockMode::None;
};

}  // namespace Tessera::Cameras
