#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/object/asset.h"

namespace Platform {

/// Decoded sound, mono or stereo.
struct Samples {
    int channels = 1;
    int rate = 44100;
    /// The channels take turns.
    std::vector<std::int16_t> values;

    /// Both throw `FormatError`.
    static Samples FromWav(std::string_view bytes);
    static Samples FromOggVorbis(std::string_view bytes);
};

/// A `.wav` or `.ogg` file.
class AudioClip : public Asset {
public:
    Samples samples;

    /// In seconds, at a pitch of 1.
    float Length() const { return float(samples.values.size() / samples.channels) / float(samples.rate); }
};

}  // namespace Platform
