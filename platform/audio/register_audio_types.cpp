/*
 * Makes the audio components and assets known to the registry, and ties `.wav` and `.ogg` files to
 * the decoders that turn them into clips.
 */
#include "platform/audio/register_audio_types.h"

#include "platform/audio/audio_source.h"
#include "platform/object/registry.h"

namespace Platform {
namespace {

// Taking the decoder as a template argument gives each file type a plain function of the same
// signature.
template <Samples (*Decode)(std::string_view)>
std::shared_ptr<Asset> ReadClip(std::string_view, std::string bytes) {
    const auto clip = Make<AudioClip>();
    clip->samples = Decode(bytes);
    return clip;
}

}  // namespace

void RegisterAudioTypes(Registry& registry) {
    registry.Add<AudioSource, AudioListener, AudioMixer, AudioMixerGroup, AudioMixerSnapshot>();
    registry.AddFileType<AudioClip>(".wav", ReadClip<Samples::FromWav>);
    registry.AddFileType<AudioClip>(".ogg", ReadClip<Samples::FromOggVorbis>);
}

}  // namespace Platform
