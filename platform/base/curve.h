#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"

namespace Platform {

/// A number that varies along a line through keys. Beyond its first and last key it holds their values.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on either side. Where one is left out, the curve heads straight for the neighbouring key.
        std::optional<float> inTangent, outTangent;

        void Describe(auto& fields) {
            fields("time", time);
            fields("value", value);
            fields("inTangent", inTangent);
            fields("outTangent", outTangent);
        }
    };

    /// In order of time.
    std::vector<Key> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;

    void Describe(auto& fields) { fields.Short("keys", keys); }
    void AfterLoad();
};

/// A colour that blends from key to key.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        void Describe(auto& fields) {
            fields("time", time);
            fields("color", color);
        }
    };

    /// In order of time.
    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;

    void Describe(auto& fields) { fields.Short("keys", keys); }
    void AfterLoad();
};

}  // namespace Platform
