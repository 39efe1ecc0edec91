/*
 * Turns elapsed real time into a frame number and decodes up to that frame into one texture, which
 * Play() hands to a renderer. FrameStep() does this once a frame while playing. Stop() rewinds and
 * drops the decoder, so the next showing decodes from the start.
 */
#include "platform/render/video_player.h"

#include "platform/object/methods.h"
#include "platform/scene/game_time.h"

namespace Platform {

void VideoPlayer::Play() {
    if (!clip || playing) return;
    if (!picture) picture = Make<Texture>();
    if (const Ref<Renderer> screen = target ? target : GetComponent<Renderer>())
        screen->OwnMaterial().texture = *picture;
    playing = true;
}

void VideoPlayer::Stop() {
    playing = false;
    seconds = 0;
    decoder.reset();
}

void VideoPlayer::Enabled() {
    if (playOnEnable) Play();
}

void VideoPlayer::FrameStep() {
    if (!playing) return;
    if (!clip) return Stop();

    const double length = clip->FrameCount() / clip->FrameRate();
    if (loop) seconds = std::fmod(seconds, length);
    // The cap is the last frame: 50 frames at 25 a second last 2 seconds, and at 2.5 seconds this
    // gives 49, not 62.
    const int frame = int(std::min(seconds * clip->FrameRate(), clip->FrameCount() - 1.0));
    const bool shown = Guarded(this, [&] { Show(frame); });
    if (!shown || seconds >= length) return Stop();
    seconds += Time::RealDelta();
}

void VideoPlayer::Show(int frame) {
    // Decoding only goes forward, so looping back to an earlier frame needs a new decoder, as does
    // another clip.
    if (!decoder || decoded != clip || frame < decoder->Frame()) {
        decoder.emplace(*clip);
        decoded = clip;
    }
    if (frame > decoder->Frame()) decoder->DecodeUpTo(frame, picture->EditPixels());
}

void VideoPlayer::Describe(Fields& fields) {
    fields("clip", clip);
    fields("target", target);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
}

void VideoPlayer::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Play", &VideoPlayer::Play);
    methods("Pause", &VideoPlayer::Pause);
    methods("Stop", &VideoPlayer::Stop);
}

}  // namespace Platform
