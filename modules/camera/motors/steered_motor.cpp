/*
 * Collects touch or mouse movement into the target yaw and pitch that derived motors steer by.
 * `RotationInput` picks the device, scales what it reads and adds it through `AddRotation`. It
 * does not limit the result, so a caller follows it with `LimitRotation`.
 */
#include "modules/camera/motors/steered_motor.h"

#include "platform/device/application.h"
#include "platform/device/device_facts.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"

namespace Tessera::Cameras {
namespace {

/// For a drag across the whole screen.
constexpr float TOUCH_DEGREES = 10;
constexpr float FULL_TURN = 360;

bool IsMouseSteering(SteeredMotorType::MouseInput mouseInput) {
    using enum SteeredMotorType::MouseInput;
    // `HoldLeftMouse` maps to button 0, `HoldRightMouse` to 1 and `HoldMiddleMouse` to 2, so the
    // order of the enumerators matters. `MouseMove` has no button and must be tested first.
    return mouseInput == MouseMove || Input::IsHeld(Input::MouseButton(int(mouseInput) - int(HoldLeftMouse)));
}

}  // namespace

void SteeredMotorType::AddRotation(float x, float y) {
    targetRotationX += x;
    targetRotationY += y;
}

Vector2 SteeredMotorType::YawAndPitch(Quaternion rotation) {
    const Vector3 euler = ToEuler(rotation);
    // Brings the pitch into the half turn either side of 0: an Euler angle of 350 becomes -10.
    return {euler.y, DeltaAngle(0, euler.x)};
}

bool SteeredMotorType::RotationInput(MouseInput mouseInput) {
    const std::optional<Vector2> input =
        CurrentDeviceType() == DeviceType::Handheld ? ReadTouch() : ReadMouse(mouseInput);
    if (!input) return false;
    // At a time scale of 0 the turn is zero, yet the call still reports that there was input.
    const Vector2 turn = *input * sensitivity.GetValue(Owner()) * Time::Scale();
    AddRotation(turn.x, turn.y);
    return true;
}

std::optional<Vector2> SteeredMotorType::ReadTouch() {
    const Vector2 screen = Application::Current().screenSize;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Moved && MOBILE_RECT.Contains(touch.position / screen)) {
            // On a screen 1000 wide, a drag of 100 gives 100 / 1000 * 10, which is 1 degree.
            return touch.delta / screen * TOUCH_DEGREES;
        }
    }
    return {};
}

std::optional<Vector2> SteeredMotorType::ReadMouse(MouseInput mouseInput) {
    if (!IsMouseSteering(mouseInput)) return {};
    const Vector2 motion(Input::RawAxis(INPUT_MOUSE_X), Input::RawAxis(INPUT_MOUSE_Y));
    // Locking or freeing the cursor makes it jump, and that first movement is not the player's.
    if (cursorLock != Cursor::LockMode() && !Approximately(motion.x + motion.y, 0)) {
        // The new mode is noted only together with a dropped movement, so the check stays armed
        // through frames in which the mouse rests.
        cursorLock = Cursor::LockMode();
        return {};
    }
    return IsZero(motion) ? std::nullopt : std::optional(motion);
}

void SteeredMotorType::LimitRotation() {
    targetRotationX = std::fmod(targetRotationX, FULL_TURN);
    // A `maxPitch` of 120 allows -60 to 60. The yaw is only wrapped and keeps its sign, so -370
    // becomes -10.
    targetRotationY = Clamp(std::fmod(targetRotationY, FULL_TURN), -maxPitch / 2, maxPitch / 2);
}

void SteeredMotorType::Describe(Fields& fields) {
    ICameraMotorType::Describe(fields);
    fields("sensitivity", sensitivity);
    fields("maxPitch", maxPitch);
}

}  // namespace Tessera::Cameras
