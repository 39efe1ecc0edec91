#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/frame_cost.h"

namespace Platform {

class Window;
struct DrawQueue;

namespace Gl {
class FrameRenderer;
}

/// What draws the pictures. A fact that the driver does not give is 0.
struct GraphicsFacts {
    std::string name, vendor, version;
    int deviceId = 0, vendorId = 0, memoryMegabytes = 0;
};

/// Where pictures of the world go: to the window, or into memory. Headless, the graphics device is left alone until
/// something asks for a picture.
class Display {
public:
    static Display& Current();

    Display();
    ~Display();

    /// Draws the world as it is now, at the screen's size, and reads it back. Throws `Error` when nothing can draw.
    Bitmap Capture();
    /// Of the picture drawn last.
    FrameCost LastCost() const { return lastCost; }
    /// Empty while the graphics device is not in use.
    GraphicsFacts Facts() const;
    /// Frees the device's copies of meshes and textures. Those still in use come back when they are next drawn.
    void ReleaseUnused();

    // For the engine.

    /// Throws `Error` when there is no display.
    void OpenWindow(const std::string& title, int width, int height, bool fitScreen = true);
    /// Draws the world into the window, if there is one.
    void Present();

    /// Asked for the draw lists of each picture.
    void (*fillQueue)(DrawQueue&) = nullptr;

private:
    void Draw();

    // The renderer's resources have to go before the window's context does.
    std::unique_ptr<Window> window;
    std::unique_ptr<Gl::FrameRenderer> renderer;
    std::unique_ptr<DrawQueue> queue;
    FrameCost lastCost;
};

}  // namespace Platform
