/*
 * Runs gradual changes of position and scale. A launched tween belongs to one shared list, which
 * `StepAll` walks; tweens that have ended are freed only after the walk.
 */
#include "platform/services/tweens.h"

#include "platform/base/engine_local.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

EngineLocal<std::vector<std::unique_ptr<Tween>>> running;

}  // namespace

Ref<Tween> Tween::Launch(Tween* made) { return running->emplace_back(made).get(); }

Ref<Tween> Tween::Move(Transform& target, Vector3 position, float seconds) {
    return Launch(new Tween(target, &Transform::SetPosition, target.Position(), position, seconds));
}

Ref<Tween> Tween::Scale(Transform& target, Vector3 localScale, float seconds) {
    return Launch(new Tween(target, &Transform::SetLocalScale, target.LocalScale(), localScale, seconds));
}

void Tween::Pause() {
    if (!std::exchange(paused, true) && onPause) onPause();
}

void Tween::StepAll() {
    // The count is fixed beforehand, so a tween launched by a callback waits for the next call.
    for (std::size_t i = 0, count = running->size(); i < count; ++i) {
        Tween& tween = *(*running)[i];
        if (tween.Exists()) Guarded(tween.target.Get(), [&] { tween.Step(); });
    }
    std::erase_if(*running, [](const auto& tween) { return !tween->Exists(); });
}

void Tween::Step() {
    if (!target) return Stop();
    if (paused) return;
    // Halfway through, `left` is 0.5, and its square puts the value three quarters of the way to
    // `to`.
    const float left = 1 - Progress(elapsed += Time::Delta(), seconds);
    (*target.*set)(Lerp(to, from, left * left));
    if (left > 0) return;
    // Ended first, so `onComplete` already finds references to it dead.
    Stop();
    if (onComplete) onComplete();
}

}  // namespace Platform
