/*
 * Wraps an animation in a mixer with two inputs, so that gestures and states can be stacked by
 * handing each one the chain below it. Update sets the weight and reports when the item has
 * finished. A gesture works its weight out from its place in the clip, while a state moves a
 * stored weight toward its target.
 */
#include "modules/characters/animation/playables.h"

#include "platform/scene/game_time.h"

namespace Tessera::Characters {

PlayableBase::PlayableBase(std::shared_ptr<BlendNode> animation, Ref<BodyMask> avatarMask, float fadeIn, float fadeOut,
                           float speed)
    : fadeIn(fadeIn), fadeOut(fadeOut), mixer(std::make_shared<LayerMixerNode>(2)) {
    animation->speed = speed;
    mixer->Connect(OWN, std::move(animation), 0);
    mixer->SetMask(OWN, avatarMask);
}

std::shared_ptr<BlendNode> PlayableBase::LayOver(std::shared_ptr<BlendNode> below) const {
    mixer->Connect(BELOW, std::move(below));
    return mixer;
}

PlayableGesture::PlayableGesture(std::shared_ptr<BlendNode> animation, float duration, Ref<BodyMask> avatarMask,
                                 float fadeIn, float fadeOut, float speed)
    : PlayableBase(std::move(animation), avatarMask, fadeIn, fadeOut, speed) {
    Animation().duration = duration;
    // This frame's step may be over, and one without a fade has to show at once.
    Update();
}

bool PlayableGesture::Update() {
    const BlendNode& animation = Animation();
    if (animation.IsDone() || (endFreezeTime && Time::Now() > *endFreezeTime)) return true;

    const auto left = float(animation.duration - animation.time);
    // With 2 seconds in all, a fade in of 0.2 and a fade out of 0.5, the weight is 0.5 both at 0.1
    // and at 1.75 seconds. Where the fades overlap, the one going out wins.
    UpdateMixerWeights(left <= fadeOut ? Progress(left, fadeOut) : Progress(float(animation.time), fadeIn));
    return false;
}

void PlayableGesture::Stop(float fadeOutTime) {
    fadeOut = fadeOutTime;
    // This can only bring the end forward: stopped at 1 of 3 seconds with a fade of 0.5, it ends
    // at 1.5.
    Animation().duration = std::min(Animation().time + fadeOut, Animation().duration);
}

void PlayableGesture::StretchDuration(float extra) {
    if (Animation().duration - Animation().time >= extra) return;
    // At speed 0 the clip would never reach its end, so the clock decides instead.
    Animation().speed = 0;
    endFreezeTime = Time::Now() + extra;
}

PlayableState::PlayableState(std::shared_ptr<BlendNode> animation, Ref<BodyMask> avatarMask, float weight, float fadeIn,
                             float speed, int layer)
    : PlayableBase(std::move(animation), avatarMask, fadeIn, 0, speed), layer(layer), weight(weight) {
    // It may replace another at once, and nothing must show between the two.
    if (fadeIn <= 0) Update();
}

bool PlayableState::Update() {
    if (Animation().IsDone()) return true;

    // A fade time covers the whole range from 0 to 1, so a state at 0.5 with a fade of 1 second is
    // gone in half a second. Until Stop sets it, fadeOut is 0 and a lowered weight applies at
    // once.
    const float fade = currentWeight < weight ? fadeIn : fadeOut;
    currentWeight = Clamp01(fade > 0 ? MoveTowards(currentWeight, weight, Time::Delta() / fade) : weight);
    UpdateMixerWeights(currentWeight);
    // Weight 0 alone does not end a state, which may be raised again; it must also have been
    // stopped.
    return isDisposing && currentWeight == 0;
}

void PlayableState::Stop(float fadeOutTime) {
    fadeOut = fadeOutTime;
    isDisposing = true;
    weight = 0;
}

void PlayableState::StretchDuration(float seconds) {
    Animation().duration = Animation().time + seconds;
    Animation().speed = 1;
}

}  // namespace Tessera::Characters
