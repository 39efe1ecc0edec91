/*
 * Computes eased values from ten curves and four shapes. A curve turns a time t out of d into
 * progress that ends at 1; a shape runs it forwards, backwards or once in each half, then scales
 * it by the change c and adds the start b. GetEase picks both by the type's position, so the
 * enumerators and the two tables must keep the same order.
 */
#include "core/services/easing.h"

#include "platform/base/maths.h"

namespace Tessera::Core::Easing {
namespace {

// In the order of `EaseType`, after `Linear`: each family in each shape.
constexpr CurveFunction FAMILIES[] = {Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce};
constexpr Shaper SHAPES[] = {In, Out, InOut, OutIn};

float Square(float value) { return value * value; }

/// A ball's fall and three ever smaller hops, each a parabola.
float BounceStep(float v) {
    constexpr float STEEPNESS = 7.5625f;
    // The arcs meet: at v = 4/11 the first gives 7.5625 * 16/121 = 1, and the second 0.25 + 0.75 =
    // 1.
    if (v < 4.0f / 11) return STEEPNESS * Square(v);
    if (v < 8.0f / 11) return STEEPNESS * Square(v - 6.0f / 11) + 0.75f;
    if (v < 10.0f / 11) return STEEPNESS * Square(v - 9.0f / 11) + 0.9375f;
    return STEEPNESS * Square(v - 21.0f / 22) + 0.984375f;
}

float Halves(Shaper first, Shaper second, CurveFunction curve, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    // Each half covers c / 2 on doubled time. With d = 1, t = 0.75 becomes 0.5 in the second half.
    return t < d / 2 ? first(curve, 2 * t, b, c / 2, d) : second(curve, 2 * t - d, b + c / 2, c / 2, d);
}

}  // namespace

float GetEase(EaseType type, float from, float to, float t) {
    if (type == EaseType::Linear) return Lerp(from, to, t);
    if (type < EaseType::QuadIn || type > EaseType::BounceOutIn) return 0;
    // The shape changes fastest: offset 5 gives family 5 / 4 = 1, Cubic, and shape 5 % 4 = 1, Out.
    const std::size_t index = std::size_t(type) - std::size_t(EaseType::QuadIn);
    return SHAPES[index % std::size(SHAPES)](FAMILIES[index / std::size(SHAPES)], t, from, to - from, 1);
}

float Linear(float t, float d) { return t / d; }
float Quad(float t, float d) { return Square(t / d); }
float Cubic(float t, float d) { return Quad(t, d) * (t / d); }
float Quart(float t, float d) { return Cubic(t, d) * (t / d); }
float Quint(float t, float d) { return Quart(t, d) * (t / d); }
float Sine(float t, float d) { return 1 - std::cos(t / d * PI / 2); }
// At t = 0 this is 2^-10, not 0; In returns b there without calling it.
float Expo(float t, float d) { return std::exp2(10 * (t / d - 1)); }
float Circ(float t, float d) { return 1 - std::sqrt(1 - Square(t / d)); }
// Dips below 0 first, to about -0.088 at half time, so the eased value can leave its range.
float Back(float t, float d) { return Square(t / d) * (2.70158f * (t / d) - 1.70158f); }
float Bounce(float t, float d) { return 1 - BounceStep((d - t) / d); }

float Elastic(float t, float d) {
    const float period = 0.3f * d;
    return -Expo(t, d) * std::sin(((t / d - 1) * d - period / 4) * 2 * PI / period);
}

float In(CurveFunction curve, float t, float b, float c, float d) {
    // The ends are tested first, so a d of 0 never reaches the curve's division.
    return t >= d ? b + c : t <= 0 ? b : b + c * curve(t, d);
}

float Out(CurveFunction curve, float t, float b, float c, float d) {
    return t >= d ? b + c : t <= 0 ? b : (b + c) - c * curve(d - t, d);
}

float InOut(CurveFunction curve, float t, float b, float c, float d) { return Halves(In, Out, curve, t, b, c, d); }
float OutIn(CurveFunction curve, float t, float b, float c, float d) { return Halves(Out, In, curve, t, b, c, d); }

}  // namespace Tessera::Core::Easing
