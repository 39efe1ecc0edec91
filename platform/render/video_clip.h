#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/asset.h"
#include "platform/render/bitmap.h"

namespace Platform {

/// The pictures of an Ogg Theora (`.ogv`) file, still compressed. A sound track in it is passed over.
class VideoClip : public Asset {
public:
    /// Throws `FormatError`.
    static std::shared_ptr<VideoClip> Decode(std::string_view path, std::string bytes);

    int FrameCount() const { return int(frames.size()); }
    double FrameRate() const { return frameRate; }

private:
    friend class VideoDecoder;

    std::vector<std::string> headers, frames;
    double frameRate = 1;
};

/// Works through a clip from its start, since each frame builds on those before it.
class VideoDecoder {
public:
    /// Throws `FormatError`.
    explicit VideoDecoder(const VideoClip& clip);
    ~VideoDecoder();

    /// The last one decoded; -1 before the first.
    int Frame() const { return frame; }
    /// Goes on to a later frame and gives its picture. Throws `FormatError`.
    void DecodeUpTo(int wanted, Bitmap& picture);

private:
    friend VideoClip;
    struct Codec;

    void CopyPicture(Bitmap& picture) const;

    const Ref<const VideoClip> clip;
    const std::unique_ptr<Codec> codec;
    int frame = -1;
};

}  // namespace Platform
