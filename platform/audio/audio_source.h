#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/component.h"

namespace Platform {

/// Plays one clip at a time, from where its object is. Sound runs on real time, whatever the time scale.
///
/// Fields may be written at any time: the mixer takes them as they are at the end of the frame.
class AudioSource : public Component {
public:
    /// Changing it ends the sound that is playing, unless `Play` follows.
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool autoPlay = true;
    /// From 0, the same everywhere, to 1, wholly placed in the world.
    float spatialBlend = 0;
    /// A placed sound is at full volume within this distance, and half as loud at twice as far.
    float minDistance = 10;

    /// From the start. It takes a clip and an enabled source.
    void Play();
    void Stop();
    /// Also while the listener is paused.
    bool IsPlaying() const { return playing && playing == clip; }

    void Enabled() override;
    void Disabled() override { Stop(); }
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    friend class AudioSystem;

    /// Moves the play head. False once there is nothing more to play.
    bool Advance(float seconds);
    Voicing HeardFrom(const Transform* listener) const;

    Ref<AudioClip> playing;
    /// Seconds into the clip.
    double head = 0;
    /// Asked to play, and not handed to the device yet.
    bool starting = false;
    bool listed = false;
    Voice voice = Voice::None;
};

/// The ears. The one enabled last is used; without any, no sound is placed.
class AudioListener : public Component {
public:
    /// Holds every sound where it is, those started meanwhile too.
    static void SetPaused(bool paused);
    static bool IsPaused();

    void Enabled() override;
    void Disabled() override;
};

}  // namespace Platform
