#include "core/services/audio_buffer.h"

#include "core/services/audio_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {
namespace {

/// Minus 80 decibels. The smoothing only ever approaches zero.
constexpr float INAUDIBLE = 1e-4f;

}  // namespace

void AudioBuffer::Play(Ref<AudioClip> clip, float fadeDuration, float volume, Ref<AudioMixerGroup> mixer) {
    clipVolume = volume;
    smoothTime = fadeDuration;
    opacityValue = fadeDuration > ZERO ? 0 : 1;
    opacityTarget = 1;
    opacityVelocity = 0;

    audio->clip = clip;
    audio->mixerGroup = mixer;
    // This frame's step may be over, and the sound must not start at the volume of the one before.
    ApplyVolume();
    audio->Play();
}

void AudioBuffer::Stop(float fadeDuration) {
    smoothTime = fadeDuration;
    opacityTarget = 0;
    opacityVelocity = 0;
    if (fadeDuration <= ZERO) Silence();
}

void AudioBuffer::Step() {
    if (!audio->IsPlaying()) return;
    opacityValue = SmoothDamp(opacityValue, opacityTarget, opacityVelocity, smoothTime, Time::Delta());
    ApplyVolume();
    if (opacityValue + opacityTarget < INAUDIBLE) Silence();
}

void AudioBuffer::SetPosition(Vector3 position) { audio->GetTransform().SetPosition(position); }

void AudioBuffer::ApplyVolume() {
    audio->volume =
        opacityValue * clipVolume * AudioManager::GetGlobalVolume(indexVolume) * AudioManager::GetGlobalMastrVolume();
}

void AudioBuffer::Silence() {
    audio->Stop();
    audio->clip = {};
}

}  // namespace Tessera::Core
