#pragma once

#include "core/tessera.h"
#include "platform/audio/audio_source.h"

namespace Tessera::Core {

/// One source of the audio manager, with its fade.
class AudioBuffer {
public:
    /// A fade of at most this many seconds is none.
    static constexpr float ZERO = 0.001f;

    AudioBuffer(Ref<AudioSource> audio, int indexVolume) : audio(audio), indexVolume(indexVolume) {}

    /// Cuts off whatever it was playing.
    void Play(Ref<AudioClip> clip, float fadeDuration, float volume, Ref<AudioMixerGroup> mixer);
    void Stop(float fadeDuration);
    void Step();

    Ref<AudioClip> GetAudioClip() const { return audio->clip; }
    void SetPosition(Vector3 position);
    void SetPitch(float pitch) { audio->pitch = pitch; }
    void SetSpatialBlend(float spatialBlend) { audio->spatialBlend = spatialBlend; }

private:
    void ApplyVolume();
    void Silence();

    Ref<AudioSource> audio;
    /// Which of the global volumes scales it, beside the master.
    int indexVolume;
    float clipVolume = 1;
    float smoothTime = 1;
    /// The fade, from 0 to 1.
    float opacityValue = 1, opacityTarget = 1, opacityVelocity = 0;
};

}  // namespace Tessera::Core
