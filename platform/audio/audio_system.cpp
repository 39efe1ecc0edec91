/*
 * Steps the listed sources once a frame and passes what changes to the sound device. The play head
 * decides when a sound ends, so a source without a voice, for want of a device or a free channel,
 * takes its course unheard. Sources join the list in `AudioSource::Play` and leave it here.
 */
#include "platform/audio/audio_system.h"

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/device/application.h"

namespace Platform {
namespace {

EngineLocal<AudioSystem> current;

}  // namespace

AudioSystem& AudioSystem::Current() { return *current; }

AudioSystem::AudioSystem() { sources.reserve(SoundDevice::MOST_VOICES); }

void AudioSystem::OpenDevice() {
    device = SoundDevice::Open(SoundDevice::Output::Speakers);
    if (!device) Log::Warning("There is no sound device; playing silently");
}

SoundDevice& AudioSystem::OpenLoopback() {
    if (!device) device = SoundDevice::Open(SoundDevice::Output::Loopback);
    if (!device) throw Error("The mixer's loopback device cannot be opened");
    return *device;
}

void AudioSystem::Step(float realSeconds) {
    const bool paused = listenerPaused || Application::Current().paused;
    if (device) device->SetPaused(paused);
    std::erase_if(sources, [&](Ref<AudioSource> source) {
        // Clears `listed` as the source is dropped, so that a later `Play` adds it again.
        if (source) source->listed = Step(*source, realSeconds, paused);
        return !source || !source->listed;
    });
}

bool AudioSystem::Step(AudioSource& source, float realSeconds, bool paused) {
    // Also true when `clip` has been changed since `Play`.
    if (!source.IsPlaying()) {
        source.Stop();
        return false;
    }
    // Leaves `starting` as it is, so a sound asked for during a pause begins after it.
    if (paused) return true;

    const Voicing voicing = source.HeardFrom(listeners.empty() ? nullptr : &listeners.back()->GetTransform());
    // The first step starts the voice without moving the head, so both begin at 0.
    if (std::exchange(source.starting, false)) {
        if (device) source.voice = device->Start(*source.playing, voicing);
        return true;
    }
    if (source.Advance(realSeconds)) {
        if (source.voice != Voice::None) device->Change(source.voice, voicing);
        return true;
    }
    // The device runs a little behind the clock, so stopping it here would clip the sound's tail.
    if (source.voice != Voice::None) device->LetFinish(std::exchange(source.voice, Voice::None));
    // The voice is already given back, so this clears `playing` without cutting the tail.
    source.Stop();
    return false;
}

void AudioSystem::ReleaseUnused() {
    if (device) device->ReleaseUnused();
}

}  // namespace Platform
