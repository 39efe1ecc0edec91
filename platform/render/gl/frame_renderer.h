#pragma once

#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace Platform::Gl {

/// Draws whole pictures: each camera in turn with the lists that are placed in the world, and then the overlays.
/// A picture is always made off screen, so the window and a screenshot show the very same pixels.
class FrameRenderer {
public:
    FrameCost Draw(glm::ivec2 size, const DrawQueue& queue);

    // Of the picture drawn last.
    void CopyToWindow() const { picture->CopyTo(0); }
    Bitmap ReadPixels() const;

    void ReleaseCopies() { device.DropAllCopies(); }

private:
    void FitTargets(glm::ivec2 size);
    void SortCameras();

    Device device;
    ScenePass scenePass{device};
    FlatPass flatPass{device};
    std::optional<ColorTarget> picture, antialiased;
    std::vector<const Camera*> cameras;
};

}  // namespace Platform::Gl
