/*
 * Does scalar, vector and rotation arithmetic on glm types, giving zero vectors, empty ranges and
 * parallel directions a defined result. It holds no state: the smoothing functions keep theirs in
 * the `velocity` that the caller passes back in. Turns between angles rest on `Repeat` through
 * `DeltaAngle`. `LookRotation` falls back on `FromToRotation`, which in turn needs
 * `AnyPerpendicular` for opposite directions.
 */
#include "platform/base/maths.h"

#include <stb_perlin.h>

namespace Platform {
namespace {

template <class V>
V Shortened(V v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// Solves the spring exactly for the step instead of adding up small ones, so a long frame stays
// stable. From 10 toward 0 at rest, with `smoothTime` 1 and `deltaTime` 0.5: frequency 2, decay
// 0.368, push 10, new offset 20 * 0.368 = 7.36, velocity -7.36.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const V offset = current - target;
    const V push = (velocity + offset * frequency) * deltaTime;
    const V newOffset = (offset + push) * decay;
    // A negative dot product means that the step passed the target, as a high starting velocity
    // can make it: stop there.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = V(0);
        return target;
    }
    velocity = (velocity - push * frequency) * decay;
    return target + newOffset;
}

// Near the vertical, a cross product with `UP` would shrink to nothing, so `RIGHT` takes over.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? UP : RIGHT));
}

}  // namespace

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // A float can't hold the largest int, but a double can, so the clamped value fits the cast:
    // 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : int(Clamp<double>(value, Limits::min(), Limits::max()));
}

// The tolerance scales with the larger number. Its tiny floor lets 0 equal 0 under the strict
// comparison.
bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return target >= current ? current + maxStep : current - maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down wraps negatives upward: -30 in 360 gives -30 + 360 = 330. A tiny negative can
    // round to `length` itself, which the next line turns into 0, as it does NaN.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result isn't wrapped: half way from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vector2 ClampLength(Vector2 v, float maxLength) { return Shortened(v, maxLength); }

Vector3 ClampLength(Vector3 v, float maxLength) { return Shortened(v, maxLength); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

// A zero `onto` gives zero, so `ProjectOnPlane` with a zero normal returns `v` unchanged.
Vector3 Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    return direction * glm::dot(v, direction);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

float Angle(Vector3 from, Vector3 to) {
    if (IsZero(from) || IsZero(to)) return 0;
    // Unlike an arc cosine, this needs no unit vectors and stays accurate near 0 and 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost turn applies first. `ToEuler` undoes exactly this order, so change both
    // together.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    // The cosine of the pitch, never negative, so pitch stays within 90 degrees of level: a pitch
    // of 100 reads back as 80, with yaw and roll half a turn further.
    const float level = std::hypot(forward.x, forward.z);
    Vector3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are the same turn. Call it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

    // Rounding must not turn 0 into 359.99997.
    const auto wrap = [](float angle) { return std::abs(angle) < 2e-6f ? 0 : Repeat(glm::degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return IsZero(axis) ? Quaternion() : glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (IsZero(forward)) return {};
    const Vector3 right = Normalized(glm::cross(up, forward));
    // `up` lies along `forward` and can't settle the roll, so take the shortest turn.
    if (IsZero(right)) return FromToRotation(FORWARD, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = glm::cross(from, to);
    // No axis means the directions agree or oppose. For opposite ones, a half turn about any
    // perpendicular will do.
    if (IsZero(axis)) return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quaternion();
    return AngleAxis(Angle(from, to), axis);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of `w` picks the turn
    // of at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    // `Slerp` clamps the fraction, so a large step stops at `to`. Equal rotations have angle 0 and
    // use the fallback 1.
    return Slerp(from, to, DivideOr(maxDegrees, Angle(from, to), 1));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the equivalent of `target` nearest to `current`: from 350 toward 10 it heads for
    // 370, and the result may leave [0, 360).
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    // The pattern repeats every 256 units.
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(Repeat(x, 256), Repeat(y, 256), 0, 0, 0, 0));
}

}  // namespace Platform
