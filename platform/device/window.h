#pragma once

#include <memory>
#include <string>

#include "platform/base/maths.h"

struct SDL_Window;

namespace Platform {

/// The program's one window, with its OpenGL ES 3.0 context. Game code goes through `Screen` and `Cursor`.
class Window {
public:
    /// Both throw `Error` when they cannot. An off-screen one needs no display, and serves only for its context.
    /// With `fitScreen`, a window larger than the screen's usable area is made smaller to fit it, keeping its shape,
    /// and a warning says so.
    static std::unique_ptr<Window> Show(const std::string& title, int width, int height, bool fitScreen = true);
    static std::unique_ptr<Window> OffScreen();

    /// The one that the player sees; null when headless.
    static Window* Shown();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands what has happened to `InputFeed` and `Application`. While that is paused, it waits a moment for news.
    void ReadEvents();
    bool IsInForeground() const { return inForeground; }

    /// Shows what has been drawn, no more often than the display can.
    void Present();

    /// In pixels, of which a dense screen has several to each of the desktop's points. Never less than one either way.
    Vector2 PixelSize() const;
    SDL_Window* Handle() const { return handle; }

private:
    Window() = default;

    void Create(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* handle = nullptr;
    void* context = nullptr;
    bool inForeground = true;
    double lastPresented = 0;
};

}  // namespace Platform
