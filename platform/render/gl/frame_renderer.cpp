/*
 * Makes one picture off screen and keeps it for copying or reading. Draw fits the targets, sorts
 * the cameras and updates the probes before the cameras draw in turn. With antialiasing they draw
 * into a multisampled target, which is resolved into the picture before the overlays go straight
 * on top.
 */
#include "platform/render/gl/frame_renderer.h"

#include "platform/render/quality.h"

namespace Platform::Gl {

FrameCost FrameRenderer::Draw(glm::ivec2 size, const DrawQueue& queue) {
    device.cost = {};
    device.DropDeadCopies();
    FitTargets(size);
    SortCameras();
    scenePass.UpdateProbes();

    const ColorTarget& target = antialiased ? *antialiased : *picture;
    target.Bind();
    // Gives a defined black ground when there is no camera, or when each one keeps what is there.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : cameras) {
        scenePass.Draw(*camera, target);
        flatPass.DrawInWorld(queue.inWorld, View::Of(*camera));
    }
    if (antialiased) antialiased->CopyTo(picture->framebuffer);

    picture->Bind();
    flatPass.DrawOverlays(queue.overlays, size);
    return device.cost;
}

void FrameRenderer::FitTargets(glm::ivec2 size) {
    if (!picture || picture->size != size) picture.emplace(size, 1);
    // A setting of 8 on a device that allows 4 gives 4.
    const int samples = std::min(Quality::Current().antialiasing, Limit(GL_MAX_SAMPLES));
    if (samples <= 1) {
        antialiased.reset();
    } else if (!antialiased || antialiased->size != size || antialiased->samples != samples) {
        antialiased.emplace(size, samples);
    }
}

void FrameRenderer::SortCameras() {
    cameras.assign(Camera::All().begin(), Camera::All().end());
    // The instance id settles equal orders, so cameras do not swap places between pictures.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->order, camera->InstanceId()); });
    // Nothing would be left of those before the last one that fills the screen.
    for (std::size_t i = cameras.size(); i-- > 0;) {
        if (cameras[i]->background == Camera::Background::Keep) continue;
        cameras.erase(cameras.begin(), cameras.begin() + i);
        break;
    }
}

// Needs an earlier Draw, which creates the picture.
Bitmap FrameRenderer::ReadPixels() const {
    Bitmap bitmap(picture->size.x, picture->size.y);
    picture->Bind();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace Platform::Gl
