/*
 * Turns audio actions into calls on the shared `AudioManager`, or directly on a mixer, a snapshot
 * or the listener. The playing actions first settle which mixer group the clip goes to, through
 * their `OutputGroup`, and then hand over clip, fade and volume. Properties are resolved for the
 * invoker when the action runs, while plain fields are passed as stored.
 */
#include "core/actions/audio_actions.h"

#include "core/services/audio_manager.h"
#include "core/services/database_general.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/object/json.h"

namespace Tessera::Core {

void PlayAudioAction::Describe(Fields& fields) {
    fields("audioClip", audioClip);
    fields("mixerGroup", mixerGroup);
    fields("fadeIn", fadeIn);
    fields("volume", volume);
}

void ActionPlaySound::Describe(Fields& fields) {
    // The inherited fields are described by the base class; without this call the clip, group,
    // fade and volume would be left out.
    PlayAudioAction::Describe(fields);
    fields("audioMixer", audioMixer);
}

Ref<AudioMixerGroup> ActionPlaySound::OutputGroup() const {
    // The default comes from the general database. `mixerGroup` counts only for the custom choice,
    // and with neither choice the group is null even if `mixerGroup` is set.
    if (audioMixer == AudioMixerType::DefaultSoundMixer) return DatabaseGeneral::Load()->soundAudioMixer;
    return audioMixer == AudioMixerType::Custom ? mixerGroup : nullptr;
}

void ActionPlaySound::Perform(Ref<SceneObject>) {
    AudioManager::Instance()->PlaySound2D(audioClip, fadeIn, volume, OutputGroup());
}

void ActionPlaySound3D::Describe(Fields& fields) {
    // Goes through two levels: the sound action adds its mixer choice to what `PlayAudioAction`
    // describes.
    ActionPlaySound::Describe(fields);
    fields("spatialBlend", spatialBlend);
    fields("pitch", pitch);
    fields("position", position);
}

void ActionPlaySound3D::Perform(Ref<SceneObject> invoker) {
    const Vector3 place = position.GetPosition(invoker);
    // Position and pitch depend on the invoker. The output group is chosen by the same rule as for
    // flat sounds.
    AudioManager::Instance()->PlaySound3D(audioClip, fadeIn, place, spatialBlend, pitch.GetValue(invoker), volume,
                                          OutputGroup());
}

void ActionPlayMusic::Describe(Fields& fields) {
    PlayAudioAction::Describe(fields);
    fields("audioMixer", audioMixer);
}

Ref<AudioMixerGroup> ActionPlayMusic::OutputGroup() const {
    // Same rule as for sounds, except that the default is the database's music group.
    if (audioMixer == AudioMixerType::DefaultMusicMixer) return DatabaseGeneral::Load()->musicAudioMixer;
    return audioMixer == AudioMixerType::Custom ? mixerGroup : nullptr;
}

void ActionPlayMusic::Perform(Ref<SceneObject>) {
    AudioManager::Instance()->PlayMusic(audioClip, fadeIn, volume, OutputGroup());
}

void ActionStopMusic::Describe(Fields& fields) {
    fields("type", type);
    fields("audioClip", audioClip);
    fields("fadeOut", fadeOut);
}

void ActionStopMusic::Perform(Ref<SceneObject>) {
    switch (type) {
        case Scope::AllMusic: return AudioManager::Instance()->StopAllMusic(fadeOut);
        // The clip matters only in this case; stopping all music ignores it. The fade applies to
        // both.
        case Scope::AudioClip: return AudioManager::Instance()->StopMusic(audioClip, fadeOut);
    }
}

void ActionStopSound::Describe(Fields& fields) {
    fields("audioClip", audioClip);
    fields("fadeOut", fadeOut);
}

void ActionStopSound::Perform(Ref<SceneObject>) { AudioManager::Instance()->StopSound(audioClip, fadeOut); }

void ActionVolume::Describe(Fields& fields) {
    fields("type", type);
    fields("volume", volume);
}

void ActionVolume::Perform(Ref<SceneObject> invoker) {
    // A manager that woke later would put the loaded profile's volumes over this one.
    AudioManager::Instance()->WakeUp();
    // The level is passed on as read, without clamping, to the one channel that `type` names.
    const float level = volume.GetValue(invoker);
    switch (type) {
        case Channel::Master: return AudioManager::SetGlobalMastrVolume(level);
        case Channel::Music: return AudioManager::SetGlobalMusicVolume(level);
        case Channel::Sound: return AudioManager::SetGlobalSoundVolume(level);
        case Channel::Voice: return AudioManager::SetGlobalVoiceVolume(level);
    }
}

void ActionAudioMixerParameter::Describe(Fields& fields) {
    fields("audioMixer", audioMixer);
    fields("parameter", parameter);
    fields("value", value);
}

void ActionAudioMixerParameter::AfterReading() const {
    // Without a mixer there are no names to compare with, and `Perform` does nothing either.
    if (!audioMixer) return;
    const std::vector<std::string_view> names = audioMixer->Parameters();
    // The name must match exactly. A mismatch is only reported, with a similar name as a hint, and
    // the action stays in place.
    if (std::ranges::count(names, parameter) == 0) {
        Assets::TellAuthor(fmt::format("the mixer exposes no parameter {}{}", QuoteName(parameter),
                                       SuggestSpelling(parameter, names)));
    }
}

void ActionAudioMixerParameter::Perform(Ref<SceneObject> invoker) {
    // The value is resolved only when there is a mixer to receive it.
    if (audioMixer) audioMixer->SetParameter(parameter, value.GetValue(invoker));
}

void ActionAudioSnapshot::Describe(Fields& fields) {
    fields("snapshot", snapshot);
    fields("duration", duration);
}

void ActionAudioSnapshot::Perform(Ref<SceneObject>) {
    // An unassigned snapshot leaves the current mix as it is.
    if (snapshot) snapshot->TransitionTo(duration);
}

// One action serves both ways: true pauses the listener and false lets it go on.
void ActionAudioPause::Perform(Ref<SceneObject> invoker) { AudioListener::SetPaused(pause.GetValue(invoker)); }

}  // namespace Tessera::Core
