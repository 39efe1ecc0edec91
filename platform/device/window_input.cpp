/*
 * Translates SDL's events into calls on `InputFeed`. `FeedInput` picks the translation by event
 * type, keys and buttons both becoming a `KeyCode`. Positions are converted from SDL's units,
 * measured from the top left, to pixels measured from the bottom left. No state is kept between
 * events.
 */
#include "platform/device/window_input.h"

#include <SDL.h>

#include "platform/device/window.h"
#include "platform/input/input.h"

namespace Platform {
namespace {

// clang-format off
constexpr std::pair<SDL_Keycode, KeyCode> NAMED_KEYS[] = {
    {SDLK_UP, KeyCode::UpArrow}, {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_INSERT, KeyCode::Insert}, {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_PAUSE, KeyCode::Pause}, {SDLK_CAPSLOCK, KeyCode::CapsLock}, {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt}, {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_KP_0, KeyCode::Keypad0}, {SDLK_KP_PERIOD, KeyCode::KeypadPeriod}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide}, {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus}, {SDLK_KP_PLUS, KeyCode::KeypadPlus},
};
// clang-format on

KeyCode ToKeyCode(SDL_Keycode key) {
    // Up to SDLK_DELETE, 127, SDL's codes are character codes and are taken over by number, so
    // `KeyCode` has to keep the same numbers there.
    if (key <= SDLK_DELETE) return KeyCode(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + key - SDLK_F1);
    // SDL numbers the keypad 1 to 9 in a row with 0 after the 9, so only these can be worked out
    // by offset; 0 is in the table.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyCode(int(KeyCode::Keypad1) + key - SDLK_KP_1);
    for (const auto& [theirs, ours] : NAMED_KEYS) {
        if (theirs == key) return ours;
    }
    return KeyCode::None;
}

KeyCode ToMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

/// SDL gives the mouse in the desktop's points, from the top left.
void FeedMouse(const Window& window, Vector2 position, Vector2 motion) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    const Vector2 pixels = window.PixelSize();
    // The negative height turns the y axis over, and adding the picture's height below moves the
    // origin to the bottom. For a window of 800x600 points and 1600x1200 pixels the scale is (2,
    // -2): the point (100, 50) becomes (200, 1100). Motion is scaled but not shifted. The `max`
    // calls avoid dividing by zero.
    const Vector2 scale = pixels / Vector2(std::max(width, 1), -std::max(height, 1));
    InputFeed::MouseMove(position * scale + Vector2(0, pixels.y), motion * scale);
}

/// It gives a finger from 0 to 1, and also reports those on a laptop's touch pad, which are not on the screen.
void FeedFinger(const Window& window, const SDL_TouchFingerEvent& finger) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    const auto feed = finger.type == SDL_FINGERDOWN ? InputFeed::TouchDown
                      : finger.type == SDL_FINGERUP ? InputFeed::TouchUp
                                                    : InputFeed::TouchMove;
    // At a height of 1200 pixels, a finger at y = 0.25 from the top is fed as 900 from the bottom.
    feed(finger.fingerId, Vector2(finger.x, 1 - finger.y) * window.PixelSize());
}

}  // namespace

void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return InputFeed::Key(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_MOUSEMOTION:
            return FeedMouse(window, {event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press or release happens where the button event
            // says. The motion is zero, as a click is not a movement.
            FeedMouse(window, {event.button.x, event.button.y}, {});
            return InputFeed::Key(ToMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        // The precise amount keeps the fractions of a step that smooth wheels and touch pads
        // report. Sideways scrolling is not passed on.
        case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(window, event.tfinger);
    }
}

}  // namespace Platform
