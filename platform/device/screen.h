#pragma once

#include <string>

/// The display that the window is on. Headless, it is the size of the picture, and settings are only remembered.
/// The size to lay things out for is `Application::screenSize`.
namespace Platform::Screen {

struct Resolution {
    int width = 0, height = 0, refreshRate = 60;

    /// "1920 x 1080 @ 60Hz"
    std::string ToText() const;
};

Resolution CurrentResolution();
/// 0 when it is not known.
float DotsPerInch();

/// Full screen is at the display's own resolution.
bool IsFullScreen();
void SetFullScreen(bool fullScreen);

/// Whether the display is kept from sleeping. If not, the system's setting holds.
bool NeverSleeps();
void SetNeverSleeps(bool neverSleeps);

}  // namespace Platform::Screen
