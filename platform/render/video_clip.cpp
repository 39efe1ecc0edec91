/*
 * Takes an Ogg file apart into Theora packets, and turns those into pictures on demand.
 * `VideoClip::Decode` keeps the packets compressed, the first three as headers, and tries the
 * headers on a decoder before it gives the clip out. A `VideoDecoder` feeds the headers to the
 * codec when it is made, then the frames strictly in order, and converts only the one it stops at
 * to RGB.
 */
#include "platform/render/video_clip.h"

#include <fmt/format.h>
#include <theora/theoradec.h>

#include "platform/base/errors.h"
#include "platform/base/scope_exit.h"

namespace Platform {
namespace {

constexpr std::size_t HEADER_COUNT = 3;
constexpr std::string_view THEORA_MARK = "\x80theora";

std::string_view View(const unsigned char* bytes, long count) {
    return {reinterpret_cast<const char*>(bytes), std::size_t(count)};
}

// Points into `bytes` without copying, so the string must outlive the packet. The cast is there
// because the library's field is not const.
ogg_packet AsPacket(const std::string& bytes) {
    return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())), .bytes = long(bytes.size())};
}

/// Those of the file's first Theora stream.
std::vector<std::string> ReadPackets(std::string_view file) {
    // Zeroed, because `clear` runs even when no Theora stream was found and `stream` was never set
    // up.
    ogg_sync_state pages{};
    ogg_stream_state stream{};
    const ScopeExit clear([&] {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&pages);
    });
    std::ranges::copy(file, ogg_sync_buffer(&pages, long(file.size())));
    ogg_sync_wrote(&pages, long(file.size()));

    std::vector<std::string> packets;
    bool found = false;
    for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
        if (!found && View(page.body, page.body_len).starts_with(THEORA_MARK)) {
            found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        }
        // A page of another stream, such as sound, is refused here for its serial number.
        if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            packets.emplace_back(View(packet.packet, packet.bytes));
        }
        // More than three packets means at least one frame, and lets `Decode` cut off the headers
        // without a check of its own.
        if (ogg_page_eos(&page) && packets.size() > HEADER_COUNT) return packets;
    }
    throw FormatError(found ? "the video is damaged or cut short" : "expected an Ogg Theora video");
}

/// Studio range, with the standard-definition matrix.
Color32 ToRgb(int y, int cb, int cr) {
    // Brightness runs from 16 to 235 and colour is centred on 128, so (235, 128, 128) gives 1 in
    // each channel, which is white.
    const float luma = float(y - 16) / 219, blue = float(cb - 128) / 224, red = float(cr - 128) / 224;
    return Color32::From({luma + 1.402f * red, luma - 0.344f * blue - 0.714f * red, luma + 1.772f * blue});
}

}  // namespace

struct VideoDecoder::Codec {
    Codec() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Codec() {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

std::shared_ptr<VideoClip> VideoClip::Decode(std::string_view, std::string bytes) {
    const auto clip = Make<VideoClip>();
    clip->frames = ReadPackets(bytes);
    clip->headers.assign(clip->frames.begin(), clip->frames.begin() + HEADER_COUNT);
    clip->frames.erase(clip->frames.begin(), clip->frames.begin() + HEADER_COUNT);

    // Throws for damaged headers before the clip is handed out, and supplies the frame rate: 30000
    // / 1001 gives about 29.97.
    const VideoDecoder trial(*clip);
    clip->frameRate = double(trial.codec->info.fps_numerator) / trial.codec->info.fps_denominator;
    return clip;
}

VideoDecoder::VideoDecoder(const VideoClip& source) : clip(source), codec(std::make_unique<Codec>()) {
    for (const std::string& header : source.headers) {
        ogg_packet packet = AsPacket(header);
        packet.b_o_s = &header == &source.headers.front();
        // A bad header only ends the loop. `setup` is filled by the third header, so it stays
        // null, and `th_decode_alloc` then gives null, which throws below.
        if (th_decode_headerin(&codec->info, &codec->comment, &codec->setup, &packet) <= 0) break;
    }
    if (std::max(codec->info.frame_width, codec->info.frame_height) > Bitmap::LONGEST_SIDE) {
        throw FormatError(fmt::format("the video is more than {} pixels a side", Bitmap::LONGEST_SIDE));
    }
    codec->context = th_decode_alloc(&codec->info, codec->setup);
    if (!codec->context) throw FormatError("the video's headers are damaged");
}

// Defined here, where `Codec` is complete, as `unique_ptr` needs.
VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::DecodeUpTo(int wanted, Bitmap& picture) {
    // A `wanted` at or before `frame` decodes nothing, and the current picture is copied again.
    // From frame 4, asking for 7 decodes 5, 6 and 7 but converts just the last.
    while (frame < wanted) {
        const ogg_packet packet = AsPacket(clip->frames.at(++frame));
        if (th_decode_packetin(codec->context, &packet, nullptr) < 0) {
            throw FormatError(fmt::format("Frame {} of the video {} is damaged", frame, clip->Name()));
        }
    }
    CopyPicture(picture);
}

void VideoDecoder::CopyPicture(Bitmap& picture) const {
    const th_info& info = codec->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(codec->context, planes);
    if (picture.width != int(info.pic_width) || picture.height != int(info.pic_height)) {
        picture = Bitmap(int(info.pic_width), int(info.pic_height));
    }

    // The two colour planes may have half the resolution, either way. Rows come from the top.
    const int xShift = planes[1].width < planes[0].width, yShift = planes[1].height < planes[0].height;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            // Theora stores whole blocks of 16, so 1080 rows come as 1088; the offsets lead to the
            // part meant to be seen.
            const int x = column + int(info.pic_x), y = row + int(info.pic_y);
            const auto chroma = [&](const th_img_plane& plane) {
                return plane.data[(y >> yShift) * plane.stride + (x >> xShift)];
            };
            // The bitmap's rows start at the bottom, so row 0 of the video goes to `height - 1`.
            picture.At(column, picture.height - 1 - row) =
                ToRgb(planes[0].data[y * planes[0].stride + x], chroma(planes[1]), chroma(planes[2]));
        }
    }
}

}  // namespace Platform
