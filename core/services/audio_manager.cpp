/*
 * Plays clips through four pools of audio buffers and steps their fades. Created builds the pools,
 * the Play methods take the next buffer of one pool, and the Stop methods look for a clip in a
 * pool or fade out the whole of it. A playing buffer reads the global volumes at each step, so a
 * changed volume also reaches sounds that have already started.
 */
#include "core/services/audio_manager.h"

#include <fmt/format.h>

#include "core/saveload/save_load_manager.h"

namespace Tessera::Core {

// Makes 10 + 50 + 50 + 10 = 120 child objects. The two sound pools share one volume channel.
void AudioManager::Created() {
    musicSources = MakeSources("music", MAX_MUSIC_SOURCES, INDEX_VOLUME_MUSIC);
    sound2DSources = MakeSources("sound2D", MAX_SOUND_SOURCES, INDEX_VOLUME_SOUND);
    sound3DSources = MakeSources("sound3D", MAX_SOUND_SOURCES, INDEX_VOLUME_SOUND);
    voiceSources = MakeSources("voice", MAX_VOICE_SOURCES, INDEX_VOLUME_VOICE);
}

void AudioManager::OnCreate() {
    // With no save manager this step is left out, and playing does not depend on it.
    if (const auto saves = SaveLoadManager::Instance()) saves->Initialize(*this);
}

AudioManager::Sources AudioManager::MakeSources(std::string_view name, int count, int indexVolume) {
    const auto setUp = [&](AudioSource& source) {
        source.autoPlay = false;
        source.loop = indexVolume == INDEX_VOLUME_MUSIC;
    };
    Sources sources;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> child = SceneObject::Create(fmt::format("{}_{}", name, i), Owner());
        sources.buffers.emplace_back(child->AddComponent<AudioSource>(setUp), indexVolume);
    }
    return sources;
}

void AudioManager::FrameStep() {
    for (Sources* sources : {&musicSources, &sound2DSources, &sound3DSources, &voiceSources}) {
        // A buffer that is not playing returns from Step at once.
        for (AudioBuffer& buffer : sources->buffers) buffer.Step();
    }
}

void AudioManager::PlayMusic(Ref<AudioClip> clip, float fadeIn, float volume, Ref<AudioMixerGroup> mixer) {
    musicSources.Next().Play(clip, fadeIn, volume, mixer);
}

void AudioManager::PlaySound2D(Ref<AudioClip> clip, float fadeIn, float volume, Ref<AudioMixerGroup> mixer) {
    sound2DSources.Next().Play(clip, fadeIn, volume, mixer);
}

void AudioManager::PlayVoice(Ref<AudioClip> clip, float fadeIn, float volume, Ref<AudioMixerGroup> mixer) {
    voiceSources.Next().Play(clip, fadeIn, volume, mixer);
}

void AudioManager::PlaySound3D(Ref<AudioClip> clip, float fadeIn, Vector3 position, float spatialBlend, float pitch,
                               float volume, Ref<AudioMixerGroup> mixer) {
    // The source is set up before Play starts it, so the clip is not heard with the settings of
    // the one before.
    AudioBuffer& buffer = sound3DSources.Next();
    buffer.SetSpatialBlend(spatialBlend);
    buffer.SetPitch(pitch);
    buffer.SetPosition(position);
    buffer.Play(clip, fadeIn, volume, mixer);
}

void AudioManager::StopMusic(Ref<AudioClip> clip, float fadeOut) {
    // Goes through the whole pool, as several buffers may hold the same clip.
    for (AudioBuffer& buffer : musicSources.buffers) {
        if (buffer.GetAudioClip() == clip) buffer.Stop(fadeOut);
    }
}

void AudioManager::StopSound(Ref<AudioClip> clip, float fadeOut) {
    StopSound2D(clip, fadeOut);
    StopSound3D(clip, fadeOut);
}

void AudioManager::StopAllSounds(float fadeOut) {
    sound2DSources.StopAll(fadeOut);
    sound3DSources.StopAll(fadeOut);
}

void AudioManager::StopAllAudios(float fadeOut) {
    StopAllMusic(fadeOut);
    StopAllSounds(fadeOut);
    StopAllVoices(fadeOut);
}

// Returns a reference, so that SetGlobalVolume can write through it and GetGlobalVolume can read
// the same place.
float& AudioManager::GlobalVolume(int index) {
    switch (index) {
        case INDEX_VOLUME_MASTR: return GLOBAL_VOLUMES->mastr;
        case INDEX_VOLUME_MUSIC: return GLOBAL_VOLUMES->music;
        case INDEX_VOLUME_SOUND: return GLOBAL_VOLUMES->sound;
        case INDEX_VOLUME_VOICE: return GLOBAL_VOLUMES->voice;
    }
    throw NotFound(fmt::format("There is no volume channel {}", index));
}

AudioBuffer& AudioManager::Sources::Next() {
    // The index moves before it is used: the first play takes buffer 1, and buffer 0 ends the
    // first round. In a pool of 10, index 9 becomes 10 and wraps to 0.
    if (++index >= buffers.size()) index = 0;
    // Throws std::out_of_range while the pool is empty, as it is before Created.
    return buffers.at(index);
}

void AudioManager::Sources::StopNamesakes(Ref<AudioClip> clip, float fadeOut) {
    for (AudioBuffer& buffer : buffers) {
        // A silenced buffer holds no clip, so both clips are checked before their names are
        // compared.
        const Ref<AudioClip> held = buffer.GetAudioClip();
        if (clip && held && held->Name() == clip->Name()) buffer.Stop(fadeOut);
    }
}

void AudioManager::Sources::StopAll(float fadeOut) {
    for (AudioBuffer& buffer : buffers) buffer.Stop(fadeOut);
}

void AudioManager::Volume::Describe(Fields& fields) {
    fields("mastr", mastr);
    fields("music", music);
    fields("sound", sound);
    fields("voice", voice);
}

}  // namespace Tessera::Core
