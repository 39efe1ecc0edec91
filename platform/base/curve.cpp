#include "platform/base/curve.h"

#include <algorithm>
#include <utility>

#include "platform/base/maths.h"

namespace Platform {
namespace {

/// The keys on either side of `time`; the same one twice beyond either end.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {next == keys.begin() ? *next : next[-1], next == keys.end() ? next[-1] : *next};
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to] = KeysAround(keys, time);
    const float span = to.time - from.time;
    if (span <= 0) return from.value;

    // A cubic Hermite segment, written as the straight line plus how far the tangents bend it.
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent ? *from.outTangent * span - rise : 0;
    const float arriving = to.inTangent ? *to.inTangent * span - rise : 0;
    return from.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void Curve::AfterLoad() { std::ranges::stable_sort(keys, {}, &Key::time); }

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return WHITE;
    const auto [from, to] = KeysAround(keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

void Gradient::AfterLoad() { std::ranges::stable_sort(keys, {}, &Key::time); }

}  // namespace Platform
