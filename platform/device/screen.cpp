/*
 * Answers questions about the display through SDL while a window is shown, and from remembered
 * values otherwise. The setters apply a change to the window, if there is one, and keep it in
 * `settings` for the getters.
 */
#include "platform/device/screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/device/application.h"
#include "platform/device/window.h"

namespace Platform {
namespace {

struct Settings {
    bool fullScreen = false, neverSleeps = false;
};

EngineLocal<Settings> settings;

// Uses the window unchecked, so callers test `Window::Shown()` first.
int DisplayIndex() { return SDL_GetWindowDisplayIndex(Window::Shown()->Handle()); }

}  // namespace

std::string Screen::Resolution::ToText() const { return fmt::format("{} x {} @ {}Hz", width, height, refreshRate); }

Screen::Resolution Screen::CurrentResolution() {
    const Vector2 size = Application::Current().screenSize;
    Resolution resolution{int(size.x), int(size.y)};
    if (SDL_DisplayMode mode; Window::Shown() && SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0) {
        // SDL gives a refresh rate of 0 when it is unknown; the default of 60 then stands, which
        // keeps `Window::Present` from dividing by zero.
        resolution = {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : resolution.refreshRate};
    }
    return resolution;
}

float Screen::DotsPerInch() {
    float dots = 0;
    if (Window::Shown()) SDL_GetDisplayDPI(DisplayIndex(), &dots, nullptr, nullptr);
    return dots;
}

bool Screen::IsFullScreen() { return settings->fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    const Window* window = Window::Shown();
    // A refused switch leaves the remembered setting as it was.
    if (window && SDL_SetWindowFullscreen(window->Handle(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return;
    settings->fullScreen = fullScreen;
}

bool Screen::NeverSleeps() { return settings->neverSleeps; }

void Screen::SetNeverSleeps(bool neverSleeps) {
    settings->neverSleeps = neverSleeps;
    if (Window::Shown()) neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Platform
