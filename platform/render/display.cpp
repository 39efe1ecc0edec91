/*
 * Joins the window, the renderer and the engine's draw lists. Draw creates whichever of the first
 * two is lacking, refills the queue through the callback and renders a picture off screen. Present
 * then copies that picture to the window, while Capture reads it back, so each of them draws
 * afresh.
 */
#include "platform/render/display.h"

#include <fstream>

#include "platform/device/application.h"
#include "platform/device/window.h"
#include "platform/render/gl/frame_renderer.h"

namespace Platform {
namespace {

EngineLocal<Display> current;

/// OpenGL ES does not tell these, but the kernel does for the first graphics card.
std::int64_t ReadCardFact(const std::string& name) {
    std::int64_t number = 0;
    std::ifstream file("/sys/class/drm/card0/device/" + name);
    // With no base set, the prefix decides it, so "0x10" reads as 16. A file that cannot be opened
    // leaves the number at 0.
    file.unsetf(std::ios::basefield);
    file >> number;
    return number;
}

std::string DriverText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

}  // namespace

Display& Display::Current() { return *current; }

Display::Display() : queue(std::make_unique<DrawQueue>()) {}
Display::~Display() = default;

void Display::OpenWindow(const std::string& title, int width, int height, bool fitScreen) {
    window = Window::Show(title, width, height, fitScreen);
}

void Display::Draw() {
    // The renderer creates OpenGL objects as it is constructed, so the window and its context have
    // to come first.
    if (!window) window = Window::OffScreen();
    if (!renderer) renderer = std::make_unique<Gl::FrameRenderer>();
    // The queue holds borrowed pointers, so the last picture's entries must go even when no
    // callback is set.
    queue->inWorld.clear();
    queue->overlays.clear();
    if (fillQueue) Guarded(nullptr, [this] { fillQueue(*queue); });
    lastCost = renderer->Draw(Application::Current().screenSize, *queue);
}

void Display::Present() {
    if (!Window::Shown()) return;
    Draw();
    renderer->CopyToWindow();
    window->Present();
}

Bitmap Display::Capture() {
    Draw();
    return renderer->ReadPixels();
}

GraphicsFacts Display::Facts() const {
    if (!window) return {};
    // The shift turns bytes into megabytes: 8589934592 becomes 8192.
    return {DriverText(GL_RENDERER),     DriverText(GL_VENDOR),       DriverText(GL_VERSION),
            int(ReadCardFact("device")), int(ReadCardFact("vendor")), int(ReadCardFact("mem_info_vram_total") >> 20)};
}

void Display::ReleaseUnused() {
    if (renderer) renderer->ReleaseCopies();
}

}  // namespace Platform
