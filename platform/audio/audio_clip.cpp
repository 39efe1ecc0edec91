/*
 * Turns the bytes of WAV and Ogg Vorbis files into interleaved 16-bit samples. The WAV reader
 * works through views that the taking helpers shorten as they go, so the order of its calls is the
 * order of the bytes. Vorbis data goes to stb_vorbis once its pages are known to be whole. Both
 * paths check channels and rate in `EmptySamples`, and report bad input as `FormatError`.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <bit>
#include <climits>

#include "platform/base/errors.h"
#include "platform/base/maths.h"
#include "platform/base/scope_exit.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

constexpr std::uint32_t WHOLE_NUMBERS = 1, FLOATS = 3, EXTENSIBLE = 0xFFFE;
constexpr std::uint32_t HIGHEST_RATE = 384'000;

// Moves the caller's view past what it returns. The result points into the same bytes, so it holds
// no longer than they do.
std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw FormatError("the sound is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

// The first byte is the lowest: 0x44, 0xAC gives 0xAC44, or 44100. `count` may be 4 at most, since
// a fifth byte would be shifted by the full width of the number.
std::uint32_t TakeLittleEndian(std::string_view& bytes, std::size_t count) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const unsigned char byte : Take(bytes, count))
        number |= std::uint32_t(byte) << std::exchange(shift, shift + 8);
    return number;
}

std::string_view FindChunk(std::string_view chunks, std::string_view wanted) {
    while (!chunks.empty()) {
        const std::string_view name = Take(chunks, 4);
        const std::string_view body = Take(chunks, TakeLittleEndian(chunks, 4));
        if (name == wanted) return body;
        // RIFF pads a body of odd size, so one of 5 bytes is followed by a filler byte. The last
        // chunk may come without it.
        if (body.size() % 2 == 1 && !chunks.empty()) chunks.remove_prefix(1);
    }
    throw FormatError(fmt::format("the sound has no {} chunk", QuoteName(wanted)));
}

/// The decoder takes a file that stops in the middle of a page for a shorter sound.
void ExpectWholePages(std::string_view pages) {
    constexpr std::size_t PAGE_HEADER = 26;
    while (pages.starts_with("OggS")) {
        Take(pages, PAGE_HEADER);
        // One byte counts the segments, then a table gives the length of each, then the segments
        // follow. The table is taken before the loop starts, so the body of the loop steps over
        // the segments themselves.
        for (const unsigned char segment : Take(pages, TakeLittleEndian(pages, 1))) Take(pages, segment);
    }
}

Samples EmptySamples(std::uint32_t channels, std::uint32_t rate) {
    if (channels != 1 && channels != 2) throw FormatError(fmt::format("expected 1 or 2 channels, found {}", channels));
    if (rate == 0 || rate > HIGHEST_RATE) throw FormatError(fmt::format("no sound has {} samples a second", rate));
    return {int(channels), int(rate)};
}

// Unsigned 8-bit sound rests at 0x80: flipping the top bit makes that 0, and 0xFF becomes 0x7F00.
// Wider whole numbers keep their top 16 bits, so 0x123456 in 24 bits becomes 0x1234. A float of
// 0.5 becomes 16383.
std::int16_t ToSample(std::uint32_t stored, std::uint32_t encoding, std::uint32_t bits) {
    if (encoding == FLOATS) return std::int16_t(TruncateToInt(Clamp(std::bit_cast<float>(stored), -1, 1) * INT16_MAX));
    // Of all widths, only the narrowest is unsigned.
    return std::int16_t(bits == 8 ? (stored ^ 0x80) << 8 : stored >> (bits - 16));
}

}  // namespace

Samples Samples::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw FormatError("this is not a WAV file");
    }
    bytes.remove_prefix(12);

    // The search works on a copy of `bytes`, so the one for "data" below starts again at the first
    // chunk.
    std::string_view format = FindChunk(bytes, "fmt ");
    std::uint32_t encoding = TakeLittleEndian(format, 2);
    const std::uint32_t channels = TakeLittleEndian(format, 2);
    Samples samples = EmptySamples(channels, TakeLittleEndian(format, 4));
    Take(format, 6);  // Bytes a second and a frame, which follow from the rest.
    const std::uint32_t bits = TakeLittleEndian(format, 2);
    if (encoding == EXTENSIBLE) {
        Take(format, 8);  // The extension's size, the bits in use and the speakers.
        // An extensible header repeats the plain encoding at the start of its longer format id.
        encoding = TakeLittleEndian(format, 2);
    }
    const bool isWhole = encoding == WHOLE_NUMBERS && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isWhole && !(encoding == FLOATS && bits == 32)) throw FormatError("expected uncompressed samples");

    std::string_view data = FindChunk(bytes, "data");
    // Rounds down to whole frames: 10 bytes of 16-bit stereo are 5 values, of which 4 are kept.
    // The checks above rule out a division by 0.
    samples.values.resize(data.size() / (bits / 8) / channels * channels);
    for (std::int16_t& value : samples.values) value = ToSample(TakeLittleEndian(data, bits / 8), encoding, bits);
    return samples;
}

Samples Samples::FromOggVorbis(std::string_view bytes) {
    ExpectWholePages(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int error = 0;
    stb_vorbis* stream =
        bytes.size() <= INT_MAX ? stb_vorbis_open_memory(data, int(bytes.size()), &error, nullptr) : nullptr;
    if (!stream) throw FormatError("this is not an Ogg Vorbis file");
    // Closes the stream on the throws below too.
    const ScopeExit close([stream] { stb_vorbis_close(stream); });

    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    Samples samples = EmptySamples(info.channels, info.sample_rate);
    // Counted in values, not frames, to compare with `values.size()`: 44100 stereo frames are
    // 88200.
    const std::size_t promised = std::size_t(stb_vorbis_stream_length_in_samples(stream)) * samples.channels;
    std::array<std::int16_t, 4096> block;
    // The decoder is told the block's size in values but answers in frames, at most 2048 for
    // stereo, and 0 at the end.
    while (const int frames =
               stb_vorbis_get_samples_short_interleaved(stream, samples.channels, block.data(), block.size())) {
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + frames * samples.channels);
    }
    if (samples.values.empty() || samples.values.size() < promised) throw FormatError("the sound is cut short");
    return samples;
}

}  // namespace Platform
