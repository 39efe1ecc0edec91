#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/base/rect.h"
#include "platform/input/key_code.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    /// The lowest number that was free when it came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The finger or mouse that works a reserved area of the screen.
struct ReservedPointer {
    /// Absent while there is none.
    std::optional<Vector2> position;
    bool held = false;
    /// Notches of the wheel in this frame.
    float scroll = 0;
};

/// What the player is doing. It changes only between frames.
///
/// The left mouse button acts as a finger, and the first finger as the mouse, so that either serves for both.
namespace Input {

/// A finger is listed from the frame it comes down to the frame it lifts. Those are never the same frame.
std::span<const Touch> Touches();

bool IsHeld(KeyCode key);
/// In this frame.
bool WasPressed(KeyCode key);
bool WasReleased(KeyCode key);
bool IsAnyKeyHeld();

/// 0 is the left button, 1 the right and 2 the middle.
constexpr KeyCode MouseButton(int button) {
    return button >= 0 && button <= 2 ? KeyCode(int(KeyCode::Mouse0) + button) : KeyCode::None;
}
Vector2 MousePosition();
/// Whether that position means anything just now: a finger that has lifted points at nothing, unlike a real mouse.
bool IsMousePointing();

/// "Horizontal" and "Vertical" are the arrows and W, A, S, D: -1, 0 or 1. "Mouse X" and "Mouse Y" are a tenth of the
/// pixels moved this frame, and "Mouse ScrollWheel" a tenth of the notches. Throws `NotFound` for any other name.
float RawAxis(std::string_view name);
/// The same, but the two key axes take a third of a second to get there.
float Axis(std::string_view name);

/// The characters typed this frame.
std::string_view TypedText();

/// Keeps parts of the screen for a tool drawn over the game. A press that begins in one shows only in `Reserved()`.
void Reserve(std::span<const Rect> areas);
const ReservedPointer& Reserved();

}  // namespace Input

/// Where a window, an input script or a test hands in what happened. It takes effect when the next frame starts.
namespace InputFeed {

/// `finger` is any number from 0 up that tells the fingers on the screen apart.
void TouchDown(std::int64_t finger, Vector2 position);
void TouchMove(std::int64_t finger, Vector2 position);
void TouchUp(std::int64_t finger, Vector2 position);
/// Also for the mouse buttons.
void Key(KeyCode key, bool down);
/// A locked cursor has a `motion` without a change of position.
void MouseMove(Vector2 position, Vector2 motion);
void Scroll(float notches);
void Text(std::string_view text);
/// Cancels every touch and lets go of every key, as when the window loses the foreground.
void ReleaseAll();

/// For the engine.
void BeginFrame();

}  // namespace InputFeed
}  // namespace Platform
