/*
 * Plays clips through OpenAL, to the speakers or into memory. `Open` sets up the connection, and
 * `Start` then lends out channels from a pool that grows to `MOST_VOICES`. `Stop` and `LetFinish`
 * take a channel back, and it is lent again once it has gone quiet. Each clip is uploaded once, to
 * a buffer that stays until `ReleaseUnused` finds no channel holding it.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

#include "platform/audio/audio_clip.h"

namespace Platform {
namespace {

// clang-format off
constexpr ALCint SPEAKER_SETTINGS[] = {ALC_MONO_SOURCES, SoundDevice::MOST_VOICES, 0};
// Pairs of a key and a value, ended by 0. Stereo floats have to match the `Vector2` frames that
// `ReadMix` fills.
constexpr ALCint LOOPBACK_SETTINGS[] = {
    ALC_MONO_SOURCES, SoundDevice::MOST_VOICES,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::LOOPBACK_RATE,
    0};
// clang-format on

ALint StateOf(ALuint source) {
    // If the query fails, the source counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// A paused source counts too; otherwise a pause would free its channel and its buffer.
bool IsSounding(ALuint source) {
    const ALint state = StateOf(source);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card makes the sound libraries print a dozen lines of their own on the way to the one that
/// says so, which the game tells plainly. Someone who has set the mixer's log level is looking into sound, and hears
/// everything.
void QuietTheSoundLibraries() {
    // A static's initialiser runs once, however often a device is opened.
    static const bool done = [] {
        if (std::getenv("ALSOFT_LOGLEVEL")) return true;
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // The mixer drives the card through this library, and the handler is its own setting for what it reports.
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            // The library is left open, because the handler is set inside that loaded copy.
            if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(SayNothing);
        }
        return true;
    }();
    (void)done;
}

}  // namespace

struct SoundDevice::Connection {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    // The order matters: a context should not be current when it is destroyed, and a device cannot
    // close while it has one. Either pointer may be null after a failed `Open`.
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Output output) {
    const bool loopback = output == Output::Loopback;
    // Comes before the OpenAL calls below, since the library takes its log level from the
    // environment.
    QuietTheSoundLibraries();
    auto connection = std::make_unique<Connection>();
    connection->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!connection->device) return nullptr;
    connection->context = alcCreateContext(connection->device, loopback ? LOOPBACK_SETTINGS : SPEAKER_SETTINGS);
    // Returning early destroys `connection`, which closes whatever did open.
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    // Sources work out their own loss over distance, because they blend it with none.
    alDistanceModel(AL_NONE);
    channels.reserve(MOST_VOICES);
}

// Sources go first, because OpenAL refuses to delete a buffer that is still attached to one. The
// connection is a member, so it outlives this body and the context is still there for these calls.
SoundDevice::~SoundDevice() {
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

Voice SoundDevice::FindFreeVoice() {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Both tests are needed: a lent channel may have run out while its owner still holds the
        // voice, and one given back may still be sounding its tail.
        if (!channels[i].lent && !IsSounding(channels[i].source)) return Voice(i);
    }
    ALuint source = 0;
    if (channels.size() < MOST_VOICES) alGenSources(1, &source);
    if (source == 0) return Voice::None;
    // Positions count from the listener, so a voicing's direction can be used as it is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    channels.push_back({source});
    return Voice(channels.size() - 1);
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    // A new clip gets an entry of 0 here, which stands for not uploaded yet.
    ALuint& buffer = buffers[clip.InstanceId()];
    if (buffer != 0) return buffer;
    const Samples& samples = clip.samples;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 ALsizei(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    return buffer;
}

Voice SoundDevice::Start(const AudioClip& clip, const Voicing& voicing) {
    const Voice voice = FindFreeVoice();
    if (voice == Voice::None) return voice;
    Channel& channel = channels[int(voice)];
    channel.lent = true;
    // Binding a buffer makes OpenAL allocate, and a gun plays one clip over and over.
    const ALuint buffer = BufferOf(clip);
    // OpenAL allows a new buffer only on a source that is not playing, which `FindFreeVoice` has
    // made sure of.
    if (std::exchange(channel.buffer, buffer) != buffer) alSourcei(channel.source, AL_BUFFER, ALint(buffer));
    Change(voice, voicing);
    alSourcePlay(channel.source);
    return voice;
}

void SoundDevice::Change(Voice voice, const Voicing& voicing) {
    const ALuint source = channels[int(voice)].source;
    const Vector3 direction = voicing.direction.value_or(FORWARD);
    alSourcef(source, AL_GAIN, voicing.gain);
    alSourcef(source, AL_PITCH, voicing.pitch);
    alSourcei(source, AL_LOOPING, voicing.loop);
    // Left to itself, OpenAL places mono clips and not stereo ones. Forcing it places a stereo
    // clip that has a direction; without one, a mono clip sounds from straight ahead.
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, voicing.direction ? AL_TRUE : AL_AUTO_SOFT);
    // OpenAL's listener looks down negative Z.
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
}

void SoundDevice::Stop(Voice voice) {
    alSourceStop(channels[int(voice)].source);
    LetFinish(voice);
}

void SoundDevice::LetFinish(Voice voice) {
    Channel& channel = channels[int(voice)];
    // A channel that went on looping would never fall quiet, and so never be free again.
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    channel.lent = false;
}

void SoundDevice::SetPaused(bool pause) {
    // The system calls this at each step, so an unchanged state must cost nothing.
    if (std::exchange(paused, pause) == pause) return;
    for (const Channel& channel : channels) {
        // Playing a paused source resumes it where it stood. Stopped ones are skipped, since
        // playing those would start them over.
        if (IsSounding(channel.source)) pause ? alSourcePause(channel.source) : alSourcePlay(channel.source);
    }
}

void SoundDevice::ReleaseUnused() {
    for (Channel& channel : channels) {
        if (IsSounding(channel.source)) continue;
        // Detaching comes before the deletion below, which fails for an attached buffer. Clearing
        // `channel.buffer` makes the next `Start` bind one again.
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.buffer = 0;
    }
    std::erase_if(buffers, [this](const auto& entry) {
        const bool unused = std::ranges::count(channels, entry.second, &Channel::buffer) == 0;
        if (unused) alDeleteBuffers(1, &entry.second);
        return unused;
    });
}

std::vector<Vector2> SoundDevice::ReadMix(float seconds) {
    // Half a second is 24000 frames. Each call carries on where the last one ended.
    std::vector<Vector2> frames(std::lround(seconds * LOOPBACK_RATE));
    alcRenderSamplesSOFT(connection->device, frames.data(), ALCsizei(frames.size()));
    return frames;
}

}  // namespace Platform
