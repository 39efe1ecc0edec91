#include "platform/device/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/device/window_input.h"

#ifdef GUNSHIP_SANITIZE
// The drivers that SDL loads keep memory in their globals. Unloaded, they would leave it looking leaked.
extern "C" int dlclose(void*) noexcept { return 0; }
// Where there is no message bus, SDL drops the error that says so without freeing it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// Followed through __tls_get_addr, the graphics driver's dynamic thread storage can leave the leak checker's tracer a
// range that it crashes on at exit; whether it does changes with nothing more than the size of the program.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace Platform {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int BACKGROUND_WAIT_MILLISECONDS = 100;
/// A little under a whole refresh, so that where vertical sync works, it is what sets the pace.
constexpr double SHORTEST_FRAME_SHARE = 0.95;

EngineLocal<Window*> shown;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// SDL falls back on these when it finds no display.
bool IsInvisibleDriver(std::string_view name) { return name == "offscreen" || name == "dummy"; }

}  // namespace

std::unique_ptr<Window> Window::Show(const std::string& title, int width, int height, bool fitScreen) {
    // `Input` makes the mouse and the first finger stand for each other itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    std::unique_ptr<Window> window(new Window);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        throw Error("There is no display to open a window on; --headless runs without one");
    }
    if (SDL_Rect usable; fitScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
                         (width > usable.w || height > usable.h)) {
        const double scale = std::min(double(usable.w) / width, double(usable.h) / height);
        const int fitWidth = std::max(1, int(width * scale)), fitHeight = std::max(1, int(height * scale));
        Log::Warning(fmt::format("A window of {}x{} would not fit the screen's {}x{}, so it is {}x{}", width, height,
                                 usable.w, usable.h, fitWidth, fitHeight));
        width = fitWidth;
        height = fitHeight;
    }
    window->Create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    *shown = window.get();
    Application::Current().screenSize = window->PixelSize();
    return window;
}

std::unique_ptr<Window> Window::OffScreen() {
    // Nobody reads this window's events, so an interrupt has to end the program by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    std::unique_ptr<Window> window(new Window);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(fmt::format("Nothing can be drawn off screen: {}", SDL_GetError()));
    window->Create("", 1, 1, SDL_WINDOW_HIDDEN);
    return window;
}

Window* Window::Shown() { return shown.IfMade() ? *shown : nullptr; }

void Window::Create(const std::string& title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished pictures.

    handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    if (!context) throw Error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

Window::~Window() {
    if (Shown() == this) *shown = nullptr;
    if (context) SDL_GL_DeleteContext(context);
    if (handle) SDL_DestroyWindow(handle);
    SDL_Quit();
}

Vector2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(handle, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::ReadEvents() {
    if (Application::Current().paused) SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
        if (event.type == SDL_QUIT) {
            Application::Current().Quit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_FOCUS_LOST) {
            inForeground = false;
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            inForeground = true;
        } else {
            FeedInput(event, *this);
        }
    }
    Application::Current().screenSize = PixelSize();
}

void Window::Present() {
    SDL_GL_SwapWindow(handle);
    const double due = lastPresented + SHORTEST_FRAME_SHARE / Screen::CurrentResolution().refreshRate;
    std::this_thread::sleep_for(Seconds(due - Now()));
    lastPresented = Now();
}

}  // namespace Platform
