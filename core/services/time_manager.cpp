#include "core/services/time_manager.h"

#include "platform/scene/game_time.h"

namespace Tessera::Core {
namespace {

constexpr float FASTEST_SCALE = 99;

}  // namespace

float TimeManager::TimeData::Get() const {
    const float t = Progress(Time::Now() - startTime, duration);
    return t == 1 ? to : Lerp(from, to, t * t * (3 - 2 * t));
}

void TimeManager::SetTimeScale(float timeScale, int layer) {
    timeScales[layer] = {.to = timeScale};
    Recalculate();
}

void TimeManager::SetSmoothTimeScale(float timeScale, float duration, int layer) {
    iterateTime = std::max(iterateTime.value_or(0), Time::Now() + duration);
    TimeData& data = timeScales[layer];
    data = {.to = timeScale, .from = data.Get(), .duration = duration, .startTime = Time::Now()};
}

void TimeManager::FrameStep() {
    if (!iterateTime) return;
    // The first frame past the end counts too, or the scale would stop just short of its goal.
    Recalculate();
    if (Time::Now() > *iterateTime) iterateTime.reset();
}

void TimeManager::Recalculate() {
    float scale = FASTEST_SCALE;
    for (const auto& [layer, data] : timeScales) {
        // A scale may come from a variable. `min` would pass over a NaN, and leave the game at its fastest.
        const float wanted = data.Get();
        scale = std::min(scale, std::isnan(wanted) ? 1 : wanted);
    }
    Time::SetScale(scale);
    Time::SetPhysicsStep(scale * PHYSICS_TIMESTEP);
}

}  // namespace Tessera::Core
