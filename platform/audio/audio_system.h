#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"

namespace Platform {

/// Moves the playing sources on and keeps the device in step with them. Game code goes through `AudioSource`.
///
/// Whether a source is playing follows from the engine's real-time clock and never from the device, so a run is the
/// same with sound and without.
class AudioSystem {
public:
    static AudioSystem& Current();

    AudioSystem();

    /// Opens the machine's own output. Without one it warns, and the game plays silently.
    void OpenDevice();
    /// Mixes into memory instead, for `SoundDevice::ReadMix`.
    SoundDevice& OpenLoopback();

    void Step(float realSeconds);

    /// Lets the device forget the clips that it is not playing.
    void ReleaseUnused();

private:
    friend AudioListener;
    friend AudioSource;

    /// False once the source is silent.
    bool Step(AudioSource& source, float realSeconds, bool paused);

    std::unique_ptr<SoundDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    bool listenerPaused = false;
};

}  // namespace Platform
