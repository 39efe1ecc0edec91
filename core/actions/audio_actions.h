#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_place.h"
#include "core/variables/properties.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"

namespace Tessera::Core {

/// Plays a clip through the audio manager.
class PlayAudioAction : public InstantAction {
public:
    Ref<AudioClip> audioClip;
    /// Used when `audioMixer` is `Custom`.
    Ref<AudioMixerGroup> mixerGroup;
    float fadeIn = 0;
    float volume = 1;

    void Describe(Fields& fields) override;
};

/// Plays a sound that is the same everywhere.
class ActionPlaySound : public PlayAudioAction {
public:
    enum class AudioMixerType { None, Custom, DefaultSoundMixer };

    AudioMixerType audioMixer = AudioMixerType::DefaultSoundMixer;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;

protected:
    Ref<AudioMixerGroup> OutputGroup() const;
};

/// Plays a sound at a place in the world.
class ActionPlaySound3D : public ActionPlaySound {
public:
    /// From 0, the same everywhere, to 1, wholly placed.
    float spatialBlend = 0.85f;
    NumberProperty pitch{1};
    TargetPosition position{TargetPosition::Target::Player};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Plays music, which loops.
class ActionPlayMusic : public PlayAudioAction {
public:
    enum class AudioMixerType { None, Custom, DefaultMusicMixer };

    ActionPlayMusic() { fadeIn = 1; }

    AudioMixerType audioMixer = AudioMixerType::DefaultMusicMixer;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;

private:
    Ref<AudioMixerGroup> OutputGroup() const;
};

/// Fades out all music, or one clip of it.
class ActionStopMusic : public InstantAction {
public:
    enum class Scope { AllMusic, AudioClip };

    Scope type = Scope::AllMusic;
    Ref<AudioClip> audioClip;
    float fadeOut = 0;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

/// Fades out a sound.
class ActionStopSound : public InstantAction {
public:
    Ref<AudioClip> audioClip;
    float fadeOut = 0;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

/// Sets one of the audio manager's global volumes.
class ActionVolume : public InstantAction {
public:
    enum class Channel { Master, Music, Sound, Voice };

    Channel type = Channel::Music;
    NumberProperty volume{1};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Sets a parameter that a mixer exposes.
class ActionAudioMixerParameter : public InstantAction {
public:
    Ref<AudioMixer> audioMixer;
    std::string parameter = "MyParameter";
    NumberProperty value{1};

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Starts a mixer on its way to a snapshot.
class ActionAudioSnapshot : public InstantAction {
public:
    Ref<AudioMixerSnapshot> snapshot;
    float duration = 0.5f;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

/// Holds every sound where it is, or lets them go on.
class ActionAudioPause : public InstantAction {
public:
    BoolProperty pause{true};

    void Describe(Fields& fields) override { fields("pause", pause); }
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
