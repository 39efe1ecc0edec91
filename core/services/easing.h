#pragma once

#include "core/tessera.h"

/// Ways to get from one value to another as progress goes from 0 to 1.
namespace Tessera::Core::Easing {

// clang-format off
enum class EaseType {
    Linear,
    QuadIn, QuadOut, QuadInOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut, CubicOutIn,
    QuartIn, QuartOut, QuartInOut, QuartOutIn,
    QuintIn, QuintOut, QuintInOut, QuintOutIn,
    SineIn, SineOut, SineInOut, SineOutIn,
    ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
    CircIn, CircOut, CircInOut, CircOutIn,
    ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
    BackIn, BackOut, BackInOut, BackOutIn,
    BounceIn, BounceOut, BounceInOut, BounceOutIn,
};
// clang-format on

/// Progress outside 0 to 1 is clamped. The Back and Elastic families overshoot on the way. An unknown type gives 0.
float GetEase(EaseType type, float from, float to, float t);

/// Rises from 0 to 1 as the time `t` goes from 0 to the duration `d`.
using CurveFunction = float (*)(float t, float d);

float Linear(float t, float d);
float Quad(float t, float d);
float Cubic(float t, float d);
float Quart(float t, float d);
float Quint(float t, float d);
float Sine(float t, float d);
float Expo(float t, float d);
float Circ(float t, float d);
float Elastic(float t, float d);
float Back(float t, float d);
float Bounce(float t, float d);

/// Lays a curve over a change of `c` from the start value `b`: as it is, mirrored, or half and half.
using Shaper = float (*)(CurveFunction curve, float t, float b, float c, float d);

float In(CurveFunction curve, float t, float b, float c, float d);
float Out(CurveFunction curve, float t, float b, float c, float d);
float InOut(CurveFunction curve, float t, float b, float c, float d);
float OutIn(CurveFunction curve, float t, float b, float c, float d);

using Function = float (*)(float from, float to, float t);

template <Shaper SHAPE, CurveFunction CURVE>
float Shaped(float from, float to, float t) {
    return SHAPE(CURVE, t, from, to - from, 1);
}

inline constexpr Function Lerp = Shaped<In, Linear>;
inline constexpr Function QuadIn = Shaped<In, Quad>, QuadOut = Shaped<Out, Quad>, QuadInOut = Shaped<InOut, Quad>,
                          QuadOutIn = Shaped<OutIn, Quad>;
inline constexpr Function CubicIn = Shaped<In, Cubic>, CubicOut = Shaped<Out, Cubic>, CubicInOut = Shaped<InOut, Cubic>,
                          CubicOutIn = Shaped<OutIn, Cubic>;
inline constexpr Function QuartIn = Shaped<In, Quart>, QuartOut = Shaped<Out, Quart>, QuartInOut = Shaped<InOut, Quart>,
                          QuartOutIn = Shaped<OutIn, Quart>;
inline constexpr Function QuintIn = Shaped<In, Quint>, QuintOut = Shaped<Out, Quint>, QuintInOut = Shaped<InOut, Quint>,
                          QuintOutIn = Shaped<OutIn, Quint>;
inline constexpr Function SineIn = Shaped<In, Sine>, SineOut = Shaped<Out, Sine>, SineInOut = Shaped<InOut, Sine>,
                          SineOutIn = Shaped<OutIn, Sine>;
inline constexpr Function ExpoIn = Shaped<In, Expo>, ExpoOut = Shaped<Out, Expo>, ExpoInOut = Shaped<InOut, Expo>,
                          ExpoOutIn = Shaped<OutIn, Expo>;
inline constexpr Function CircIn = Shaped<In, Circ>, CircOut = Shaped<Out, Circ>, CircInOut = Shaped<InOut, Circ>,
                          CircOutIn = Shaped<OutIn, Circ>;
inline constexpr Function ElasticIn = Shaped<In, Elastic>, ElasticOut = Shaped<Out, Elastic>,
                          ElasticInOut = Shaped<InOut, Elastic>, ElasticOutIn = Shaped<OutIn, Elastic>;
inline constexpr Function BackIn = Shaped<In, Back>, BackOut = Shaped<Out, Back>, BackInOut = Shaped<InOut, Back>,
                          BackOutIn = Shaped<OutIn, Back>;
inline constexpr Function BounceIn = Shaped<In, Bounce>, BounceOut = Shaped<Out, Bounce>,
                          BounceInOut = Shaped<InOut, Bounce>, BounceOutIn = Shaped<OutIn, Bounce>;

}  // namespace Tessera::Core::Easing
