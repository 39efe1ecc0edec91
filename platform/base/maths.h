#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

// X is right, Y is up and Z is forward. Angles are degrees. Nothing here turns finite input into a NaN.
namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};

enum class Space { World, Self };

struct Ray {
    Vector3 origin;
    Vector3 direction = FORWARD;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

// Numbers

/// Unlike `std::clamp`, it puts up with authored bounds in the wrong order: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
/// NaN counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// `dividend / divisor`, or `fallback` when the divisor is 0.
constexpr float DivideOr(float dividend, float divisor, float fallback) {
    return divisor == 0 ? fallback : dividend / divisor;
}
/// How much of `duration` has passed, from 0 to 1. A duration of 0 or less is over at once.
constexpr float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) { return Clamp01(DivideOr(value - from, to - from, 0)); }

/// Toward zero, stopping at the ends of the range. NaN gives 0.
int TruncateToInt(float value);

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Vectors

inline float SquaredLength(Vector2 v) { return glm::dot(v, v); }
inline float SquaredLength(Vector3 v) { return glm::dot(v, v); }
inline bool IsZero(Vector2 v) { return SquaredLength(v) < 1e-10f; }
inline bool IsZero(Vector3 v) { return SquaredLength(v) < 1e-10f; }
inline bool Approximately(Vector2 a, Vector2 b) { return IsZero(a - b); }
inline bool Approximately(Vector3 a, Vector3 b) { return IsZero(a - b); }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Zero for a vector too short to have a direction.
inline Vector2 Normalized(Vector2 v) { return IsZero(v) ? Vector2() : v / glm::length(v); }
inline Vector3 Normalized(Vector3 v) { return IsZero(v) ? Vector3() : v / glm::length(v); }

Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
/// Positive when the turn about `axis` is: about up, from forward toward right.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// Rotations

/// Turns about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns forward onto `forward`, keeping up as near to `up` as it can. No turn for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);
/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);
float Angle(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// These take the short way round, and give a unit rotation.
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

// Smoothing

/// One step of a critically damped spring that takes about `smoothTime` to arrive and never overshoots. `velocity`
/// carries over from call to call. A `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Smooth gradient noise from 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace Platform
