#pragma once

#include "core/saveload/game_save.h"
#include "core/services/audio_buffer.h"
#include "core/services/singleton.h"

namespace Tessera::Core {

/// Plays clips on fixed pools of sources, used in turn: one play too many cuts off the oldest. Fades are in seconds of
/// game time. The global volumes are saved with a profile.
class AudioManager : public Singleton<AudioManager>, public IGameSave {
public:
    static constexpr int MAX_MUSIC_SOURCES = 10, MAX_SOUND_SOURCES = 50, MAX_VOICE_SOURCES = 10;
    static constexpr int INDEX_VOLUME_MASTR = 0, INDEX_VOLUME_MUSIC = 1, INDEX_VOLUME_SOUND = 2, INDEX_VOLUME_VOICE = 3;

    struct Volume {
        float mastr = 1, music = 1, sound = 1, voice = 1;

        void Describe(Fields& fields);
    };

    /// Music loops.
    void PlayMusic(Ref<AudioClip> clip, float fadeIn = 0, float volume = 1, Ref<AudioMixerGroup> mixer = {});
    void PlaySound2D(Ref<AudioClip> clip, float fadeIn = 0, float volume = 1, Ref<AudioMixerGroup> mixer = {});
    void PlayVoice(Ref<AudioClip> clip, float fadeIn = 0, float volume = 1, Ref<AudioMixerGroup> mixer = {});
    void PlaySound3D(Ref<AudioClip> clip, float fadeIn, Vector3 position, float spatialBlend, float pitch,
                     float volume = 1, Ref<AudioMixerGroup> mixer = {});

    /// Music is stopped by the very clip; a sound or a voice by any clip of the same name.
    void StopMusic(Ref<AudioClip> clip, float fadeOut = 0);
    void StopSound2D(Ref<AudioClip> clip, float fadeOut = 0) { sound2DSources.StopNamesakes(clip, fadeOut); }
    void StopSound3D(Ref<AudioClip> clip, float fadeOut = 0) { sound3DSources.StopNamesakes(clip, fadeOut); }
    void StopVoice(Ref<AudioClip> clip, float fadeOut = 0) { voiceSources.StopNamesakes(clip, fadeOut); }
    void StopSound(Ref<AudioClip> clip, float fadeOut = 0);

    void StopAllMusic(float fadeOut = 0) { musicSources.StopAll(fadeOut); }
    void StopAllVoices(float fadeOut = 0) { voiceSources.StopAll(fadeOut); }
    void StopAllSounds(float fadeOut = 0);
    void StopAllAudios(float fadeOut = 0);

    /// Volumes are not clamped. An index that names none throws `NotFound`.
    static void SetGlobalVolume(int index, float volume) { GlobalVolume(index) = volume; }
    static float GetGlobalVolume(int index) { return GlobalVolume(index); }
    static void SetGlobalMastrVolume(float volume) { GLOBAL_VOLUMES->mastr = volume; }
    static void SetGlobalMusicVolume(float volume) { GLOBAL_VOLUMES->music = volume; }
    static void SetGlobalSoundVolume(float volume) { GLOBAL_VOLUMES->sound = volume; }
    static void SetGlobalVoiceVolume(float volume) { GLOBAL_VOLUMES->voice = volume; }
    static float GetGlobalMastrVolume() { return GLOBAL_VOLUMES->mastr; }
    static float GetGlobalMusicVolume() { return GLOBAL_VOLUMES->music; }
    static float GetGlobalSoundVolume() { return GLOBAL_VOLUMES->sound; }
    static float GetGlobalVoiceVolume() { return GLOBAL_VOLUMES->voice; }

    std::string GetUniqueName() const override { return "volume"; }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<Volume>(); }
    SaveData GetSaveData() override { return *GLOBAL_VOLUMES; }
    void ResetData() override { *GLOBAL_VOLUMES = {}; }
    void OnLoad(const SaveData& data) override { *GLOBAL_VOLUMES = data.As<Volume>(); }

    void Created() override;
    void FrameStep() override;

protected:
    void OnCreate() override;

private:
    /// The sources of one kind of sound.
    struct Sources {
        std::vector<AudioBuffer> buffers;
        /// The one used last.
        std::size_t index = 0;

        AudioBuffer& Next();
        void StopNamesakes(Ref<AudioClip> clip, float fadeOut);
        void StopAll(float fadeOut);
    };

    static inline EngineLocal<Volume> GLOBAL_VOLUMES;

    static float& GlobalVolume(int index);
    Sources MakeSources(std::string_view name, int count, int indexVolume);

    Sources musicSources, sound2DSources, sound3DSources, voiceSources;
};

}  // namespace Tessera::Core
