#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/video_clip.h"

namespace Platform {

/// Plays a clip into a texture, in real time, and puts that texture on a renderer. Disabling stops it.
class VideoPlayer final : public Component {
public:
    Ref<VideoClip> clip;
    /// If left out, the renderer on its own object.
    Ref<Renderer> target;
    bool playOnEnable = true;
    bool loop = false;

    /// Goes on after a pause, and otherwise starts from the beginning. Does nothing without a clip.
    void Play();
    void Pause() { playing = false; }
    /// The picture stays until it plays again, as it does when the clip ends.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// Nothing until it has played.
    Ref<Texture> Picture() const { return picture.get(); }

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Enabled() override;
    void FrameStep() override;
    void Disabled() override { Stop(); }

private:
    void Show(int frame);

    bool playing = false;
    double seconds = 0;
    /// The clip that `decoder` is in.
    Ref<VideoClip> decoded;
    std::optional<VideoDecoder> decoder;
    std::shared_ptr<Texture> picture;
};

}  // namespace Platform
