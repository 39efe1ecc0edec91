/*
 * Encodes a tiny Theora video in memory and checks its playback and the report of damaged files.
 * EncodeVideo passes three plain frames through the encoder, packs the packets into Ogg pages and
 * returns the bytes, which a test stores as a content file. Playback is judged by the middle pixel
 * of the renderer's texture after a stretch of game time.
 */
#include <theora/theoraenc.h>

#include "platform/content/assets.h"
#include "platform/render/video_player.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

constexpr int SIDE = 32;

/// Three frames at two a second: red, green and blue.
std::string EncodeVideo() {
    th_info info;
    th_info_init(&info);
    // Theora wants frame sides that are multiples of 16.
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = SIDE;
    info.fps_numerator = 2;
    info.fps_denominator = 1;
    // The highest quality, so that the colours come back within the tolerance of the tests.
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet packet;
    const auto write = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing, rather than waiting for a page to fill, writes each packet out at once and
        // leaves nothing in the stream at the end.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    th_comment comment{};
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) write();

    const unsigned char colors[][3] = {{81, 90, 240}, {145, 54, 34}, {41, 240, 110}};
    // Taken by reference because the address marks the last frame: comparing it with &colors[2]
    // sets the end flag on that packet, and a copy would never match.
    for (const auto& color : colors) {
        std::vector<unsigned char> samples[3];
        th_ycbcr_buffer planes;
        for (const int i : {0, 1, 2}) {
            // The default pixel format stores the two colour planes at half the width and height
            // of the brightness plane.
            const int side = i == 0 ? SIDE : SIDE / 2;
            samples[i].assign(side * side, color[i]);
            planes[i] = {side, side, side, samples[i].data()};
        }
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, &color == &colors[2], &packet) > 0) write();
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

TEST(VideoPlayer, PlaysPausesLoopsAndEndsOnItsRenderer) {
    World world({.files = {{"Intro.ogv", EncodeVideo()}}});
    const auto player = world.AddWith<VideoPlayer>(
        R"({"$type": "MeshRenderer", "mesh": "Plane"}, {"$type": "VideoPlayer", "clip": "Intro.ogv", "loop": true})");
    const auto shownAfter = [&](float seconds) {
        world.StepSeconds(seconds);
        return player->GetComponent<Renderer>()->material->texture->Pixels().At(SIDE / 2, SIDE / 2);
    };

    // Each frame lasts half a second and the clip 1.5, and the samples fall mid-frame. The clip
    // stands at 0.25, then 0.75, where the pause holds it; then it goes to 1.25 and to 1.75, which
    // wraps to 0.25.
    EXPECT_THAT(shownAfter(0.25f), IsColor("#ff0000", 8));
    EXPECT_THAT(shownAfter(0.5f), IsColor("#00ff00", 8));
    player->Pause();
    EXPECT_THAT(shownAfter(2), IsColor("#00ff00", 8));
    player->Play();
    EXPECT_THAT(shownAfter(0.5f), IsColor("#0000ff", 8));
    EXPECT_THAT(shownAfter(0.5f), IsColor("#ff0000", 8));

    player->loop = false;
    // Without the loop it runs past 1.5 and stops, with the last frame still showing. Play then
    // begins again from the start.
    EXPECT_THAT(shownAfter(2), IsColor("#0000ff", 8));
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_THAT(shownAfter(0.25f), IsColor("#ff0000", 8));
}

TEST(VideoClip, ADamagedOneIsAnErrorThatNamesTheFile) {
    const std::string whole = EncodeVideo();
    std::string flipped = whole;
    // A single changed bit could still decode to a picture, but the checksum in each Ogg page
    // gives it away.
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 5), flipped}) {
        World world({.files = {{"Intro.ogv", bytes}}});
        EXPECT_FALSE(Assets::Load<VideoClip>("Intro.ogv"));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Intro.ogv")));
    }
}

}  // namespace
}  // namespace Testing
