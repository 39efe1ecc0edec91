/*
 * Runs short effects that fade over time. A player drives its own scale punch and flash from one
 * value falling from 1 to 0, and hands shaking to the shared `Shaker`, which fades by itself.
 */
#include "platform/services/feedback_player.h"

#include "platform/scene/game_time.h"
#include "platform/services/scene_collections.h"

namespace Platform {
namespace {

constexpr float SHAKES_PER_SECOND = 22;

}  // namespace

void Shaker::Shake(float degrees, float seconds) {
    // A shake as strong as what is left restarts the fade. The test of `seconds` also guards the
    // division below.
    if (!IsActiveAndEnabled() || degrees < strength || seconds <= 0) return;
    strength = degrees;
    fadeRate = degrees / seconds;
}

void Shaker::LateStep() {
    if (strength == 0) return;
    strength = MoveTowards(strength, 0, fadeRate * Time::Delta());
    // Noise from 0 to 1 becomes -1 to 1; separate rows let the three axes move independently.
    const auto wobble = [](float row) { return 2 * PerlinNoise(Time::Now() * SHAKES_PER_SECOND, row) - 1; };
    TurnTo(FromEuler(strength * Vector3(wobble(0.5f), wobble(10.5f), wobble(20.5f))));
}

void Shaker::Disabled() {
    strength = 0;
    TurnTo({});
}

void Shaker::TurnTo(Quaternion newOffset) {
    // Takes off the last offset before adding the new one, so turns made by other code in between
    // are kept.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * glm::conjugate(offset) * newOffset);
    offset = newOffset;
}

void FeedbackPlayer::Created() {
    // Read once, so that replaying in mid-swell does not build on a swollen scale.
    if (punch) restScale = punch->LocalScale();
}

void FeedbackPlayer::Play() {
    // Requests made while waiting merge into one, which `FrameStep` plays.
    waitsForTheView = SceneCollections::IsChanging();
    if (waitsForTheView) return;
    left = 1;
    Apply();
    if (const Ref<Shaker> shaker = Shaker::Instance(); shaker && shake > 0) shaker->Shake(shake, seconds);
    onPlay.Invoke();
}

void FeedbackPlayer::FrameStep() {
    if (waitsForTheView && !SceneCollections::IsChanging()) Play();
    if (left == 0) return;
    left = MoveTowards(left, 0, Progress(Time::Delta(), seconds));
    Apply();
}

void FeedbackPlayer::Apply() {
    // Squaring makes the swell drop quickly at first: half way, a `punchScale` of 1.5 gives 1.125.
    if (punch) punch->SetLocalScale(restScale * Lerp(1.0f, punchScale, left * left));
    if (flash) flash->alpha = left;
}

void FeedbackPlayer::Describe(Fields& fields) {
    fields("seconds", seconds);
    fields("shake", shake);
    fields("punch", punch);
    fields("punchScale", punchScale);
    fields("flash", flash);
    fields("onPlay", onPlay);
}

void FeedbackPlayer::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Play", &FeedbackPlayer::Play);
}

}  // namespace Platform
