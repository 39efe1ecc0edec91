/*
 * Turns pulses into rumbling through SDL. `Play` tells the listeners first, and with a window goes
 * on to the device's own motor and, if asked, the controllers. `Motors` is first touched behind
 * the window test, so a headless run does not look for any.
 */
#include "platform/device/haptics.h"

#include <SDL.h>

#include "platform/base/engine_local.h"
#include "platform/device/window.h"

namespace Platform {
namespace {

constexpr float DULL_MILLISECONDS = 90, SHARP_MILLISECONDS = 25;

/// Found at the first pulse, since looking takes a while. SDL closes them with the window.
struct Motors {
    Motors() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) != 0) return;
        // The controllers have to be opened before the motors are looked through, since
        // `IsController` compares with their names.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_Joystick* controller = SDL_JoystickOpen(i)) controllers.push_back(controller);
        }
        for (int i = 0; i < SDL_NumHaptics() && !own; ++i) {
            // A controller's motor can be listed here as well. It is left out by name, so that a
            // pulse without `alsoRumble` does not shake the controller.
            SDL_Haptic* motor = IsController(SDL_HapticName(i)) ? nullptr : SDL_HapticOpen(i);
            if (motor && SDL_HapticRumbleInit(motor) == 0) own = motor;
        }
    }

    bool IsController(const char* name) const {
        return name && std::ranges::any_of(controllers, [name](SDL_Joystick* controller) {
                   const char* controllerName = SDL_JoystickName(controller);
                   return controllerName && std::string_view(controllerName) == name;
               });
    }

    SDL_Haptic* own = nullptr;
    std::vector<SDL_Joystick*> controllers;
};

EngineLocal<Motors> motors;
EngineLocal<Event<const HapticPulse&>> onPulse;

}  // namespace

Event<const HapticPulse&>& Haptics::OnPulse() { return *onPulse; }

void Haptics::Play(HapticPulse pulse) {
    // The listeners get the pulse as it was given, before its values are clamped.
    onPulse->Invoke(pulse);
    if (!Window::Shown()) return;

    const float intensity = Clamp01(pulse.intensity), sharpness = Clamp01(pulse.sharpness);
    // Sharper is shorter: a sharpness of 0.5 gives 57.5, cut to 57 milliseconds.
    const auto milliseconds = Uint32(Lerp(DULL_MILLISECONDS, SHARP_MILLISECONDS, sharpness));
    if (motors->own) SDL_HapticRumblePlay(motors->own, intensity, milliseconds);
    if (!pulse.alsoRumble) return;
    const float strength = intensity * SDL_MAX_UINT16;
    for (SDL_Joystick* controller : motors->controllers) {
        // The low-frequency motor takes the dull share and the high-frequency one the sharp share.
        // At intensity 1 and sharpness 0.25 they get 49151 and 16383. The clamping above keeps
        // both within 16 bits.
        SDL_JoystickRumble(controller, Uint16(strength * (1 - sharpness)), Uint16(strength * sharpness), milliseconds);
    }
}

}  // namespace Platform
