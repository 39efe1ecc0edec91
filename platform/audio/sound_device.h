#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

class AudioClip;

/// One of the device's channels, on loan to a source.
enum class Voice { None = -1 };

/// How a clip sounds at the listener.
struct Voicing {
    float gain = 1, pitch = 1;
    bool loop = false;
    /// Where it comes from, as the listener sees it. Without one, a stereo clip keeps its own left and right.
    std::optional<Vector3> direction;
};

/// The mixer and the output behind it: all that we ask of OpenAL.
class SoundDevice {
public:
    enum class Output { Speakers, Loopback };

    static constexpr int MOST_VOICES = 192;
    static constexpr int LOOPBACK_RATE = 48000;

    /// Null when there is no such output.
    static std::unique_ptr<SoundDevice> Open(Output output);
    ~SoundDevice();

    /// No voice when all are busy; that sound goes unheard.
    Voice Start(const AudioClip& clip, const Voicing& voicing);
    void Change(Voice voice, const Voicing& voicing);
    /// Both give the voice back.
    void Stop(Voice voice);
    void LetFinish(Voice voice);

    void SetPaused(bool pause);
    void ReleaseUnused();

    /// For the loopback output only: mixes the next `seconds`, and gives each frame as left and right.
    std::vector<Vector2> ReadMix(float seconds);

private:
    struct Connection;

    struct Channel {
        unsigned source = 0, buffer = 0;
        bool lent = false;
    };

    explicit SoundDevice(std::unique_ptr<Connection> connection);

    Voice FindFreeVoice();
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::vector<Channel> channels;
    /// By the clip's instance id.
    std::unordered_map<int, unsigned> buffers;
    bool paused = false;
};

}  // namespace Platform
