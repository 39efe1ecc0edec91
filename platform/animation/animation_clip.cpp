/*
 * Turns a clip's keys into values at a given moment, and settles the clip's length after loading.
 * `LocalTime` maps time played to a time within the clip, which `Evaluate` then takes. Both
 * overloads share one interpolation, which treats a key as a vector with the time in its first
 * part. Its search relies on the order of keys that `AfterLoad` checks.
 */
#include "platform/animation/animation_clip.h"

#include "platform/base/errors.h"
#include "platform/object/fields.h"

namespace Platform {
namespace {

/// The slope through a key that keeps the curve between its neighbours.
float Through(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// Gives a key whose time part is meaningless.
template <class Key>
Key Interpolate(const std::vector<Key>& keys, float time, bool smooth, bool loop) {
    const int last = int(keys.size()) - 1;
    // The first key later than `time`. With keys at 0, 1 and 2 and a `time` of 1 it is index 2, so
    // `from` is the key at 1 and `t` is 0. Since `from` is never later than `time` and `to` is,
    // `span` stays above 0 even where two keys share a time.
    const int next = int(std::ranges::upper_bound(keys, time, {}, [](const Key& key) { return key.x; }) - keys.begin());
    // Before the first key and from the last one on, the nearest end key holds.
    if (next == 0 || next > last) return keys[std::min(next, last)];

    // The slope of the stretch that ends at key `i`. Beyond either end a looping clip takes the
    // stretch from its other end, so the motion carries on over the seam; any other clip gets 0
    // and eases to a stop there.
    const auto slopeInto = [&](int i) {
        if (i < 1 || i > last) i = !loop ? 0 : i < 1 ? last : 1;
        return i == 0 ? Key() : (keys[i] - keys[i - 1]) * DivideOr(1, keys[i].x - keys[i - 1].x, 0);
    };
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.x - from.x, t = (time - from.x) / span;
    Key value = LerpUnclamped(from, to, t);
    if (!smooth) return value;

    const Key before = slopeInto(next - 1), during = slopeInto(next), after = slopeInto(next + 1);
    for (int i = 1; i < Key::length(); ++i) {
        const float leaving = Through(before[i], during[i]) - during[i];
        const float arriving = Through(during[i], after[i]) - during[i];
        // This bends the straight line and is 0 at both keys, so the curve meets them exactly. For
        // values 0, 1, 3 at times 0, 1, 2 without a loop, time 1.5 gives 2 on the line and about
        // 2.17 here.
        value[i] += span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }
    return value;
}

// Keys that share a time pass the check, which allows a sudden jump.
template <class Key>
float EndOf(const std::vector<Key>& keys) {
    if (!std::ranges::is_sorted(keys, {}, [](const Key& key) { return key.x; })) {
        throw ContentError("the keys of a track must be in order of time");
    }
    return keys.empty() ? 0 : keys.back().x;
}

}  // namespace

float AnimationClip::LocalTime(double elapsed) const {
    if (length <= 0) return 0;
    // With a length of 2, 5 seconds is 1 in a loop and 2 otherwise. The wrapping is done in
    // double, so a long playing time keeps its precision.
    return float(loop ? elapsed - std::floor(elapsed / length) * length : Clamp<double>(elapsed, 0, length));
}

Vector3 AnimationClip::Evaluate(const VectorKeys& keys, float time) const {
    const Vector4 key = Interpolate(keys, time, smooth, loop);
    return {key.y, key.z, key.w};
}

float AnimationClip::Evaluate(const NumberKeys& keys, float time) const {
    return Interpolate(keys, time, smooth, loop).y;
}

void AnimationClip::TransformTrack::Describe(Fields& fields) {
    fields("bone", bone);
    fields("path", path);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

void AnimationClip::NumberTrack::Describe(Fields& fields) {
    fields("parameter", parameter);
    fields("path", path);
    fields("component", component);
    fields("field", field);
    fields("keys", keys);
}

void AnimationClip::TimedEvent::Describe(Fields& fields) {
    fields("time", time);
    fields("method", method);
    fields("argument", argument);
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("smooth", smooth);
    fields("tracks", tracks);
    fields("numbers", numbers);
    fields("events", events);
}

// Every track is visited even if `length` is given, because `EndOf` also checks the order of the
// keys.
void AnimationClip::AfterLoad() {
    float end = 0;
    for (const auto& track : tracks)
        end = std::max({end, EndOf(track.position), EndOf(track.rotation), EndOf(track.scale)});
    for (const auto& track : numbers) end = std::max(end, EndOf(track.keys));
    for (const auto& event : events) end = std::max(end, event.time);
    if (length <= 0) length = end;
}

}  // namespace Platform
