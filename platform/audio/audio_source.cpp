/*
 * Keeps what the game asks of a sound, and works out how it is heard. `Play` doesn't touch the
 * device beyond stopping the old sound: it marks the source as starting and lists it with
 * `AudioSystem`, whose next step while not paused finds it a voice. From then on the system calls
 * `Advance` and `HeardFrom` as it steps. Listeners list themselves there while enabled.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/object/methods.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

constexpr float LOWEST_PITCH = 0.01f, HIGHEST_PITCH = 10;

// 0, negative numbers and NaN all fail the comparison and give the lowest pitch, so the play head
// always moves forward.
float Playable(float pitch) { return pitch > LOWEST_PITCH ? std::min(pitch, HIGHEST_PITCH) : LOWEST_PITCH; }

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    playing = clip;
    head = 0;
    starting = true;
    // A stopped source stays listed until the next step drops it, so playing it again before then
    // must not add it twice.
    if (!std::exchange(listed, true)) AudioSystem::Current().sources.push_back(this);
}

void AudioSource::Stop() {
    playing = {};
    if (voice != Voice::None) AudioSystem::Current().device->Stop(std::exchange(voice, Voice::None));
}

void AudioSource::Enabled() {
    if (autoPlay) Play();
}

bool AudioSource::Advance(float seconds) {
    head += seconds * Playable(pitch);
    const double length = playing->Length();
    // In a clip of 10 seconds, 10.5 wraps to 0.5. An empty clip skips this, as `fmod` by 0 gives
    // NaN, and ends even if it loops.
    if (loop && length > 0) head = std::fmod(head, length);
    return head < length;
}

Voicing AudioSource::HeardFrom(const Transform* listener) const {
    Voicing voicing{
        .gain = Clamp01(volume) * (mixerGroup ? mixerGroup->Gain() : 1), .pitch = Playable(pitch), .loop = loop};
    if (!listener || !(spatialBlend > 0)) return voicing;

    const Vector3 offset = listener->DirectionToLocal(GetTransform().Position() - listener->Position());
    // With `minDistance` 10 and a distance of 20 the factor is 0.5, which a blend of 0.5 softens
    // to 0.75.
    voicing.gain *= Lerp(1.0f, Clamp01(DivideOr(minDistance, glm::length(offset), 1)), spatialBlend);
    voicing.direction = Lerp(FORWARD, Normalized(offset), spatialBlend);
    return voicing;
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("mixerGroup", mixerGroup);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("autoPlay", autoPlay);
    fields("spatialBlend", spatialBlend);
    fields("minDistance", minDistance);
}

void AudioSource::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Play", &AudioSource::Play);
    methods("Stop", &AudioSource::Stop);
    methods("SetVolume", [](AudioSource& source, float value) { source.volume = value; });
    methods("SetPitch", [](AudioSource& source, float value) { source.pitch = value; });
}

void AudioListener::SetPaused(bool paused) { AudioSystem::Current().listenerPaused = paused; }
bool AudioListener::IsPaused() { return AudioSystem::Current().listenerPaused; }

void AudioListener::Enabled() { AudioSystem::Current().listeners.push_back(this); }
void AudioListener::Disabled() { std::erase(AudioSystem::Current().listeners, this); }

}  // namespace Platform
