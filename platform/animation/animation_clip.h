#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/humanoid.h"
#include "platform/object/value.h"

namespace Platform {

/// An authored motion: keys on transforms, animator parameters and fields, and events along the way.
class AnimationClip : public Asset {
public:
    /// Each is [time, x, y, z], in order of time.
    using VectorKeys = std::vector<Vector4>;
    /// Each is [time, value], in order of time.
    using NumberKeys = std::vector<Vector2>;

    /// Moves a bone, by offsets from its rest pose; or else the object at `path`, to the local pose that it gives.
    struct TransformTrack {
        std::optional<HumanBone> bone;
        std::string path;
        VectorKeys position, rotation, scale;

        void Describe(Fields& fields);
    };

    /// Drives a float parameter of the animator; or else a float or bool field of a component at `path`.
    struct NumberTrack {
        std::string parameter;
        std::string path, component, field;
        NumberKeys keys;

        void Describe(Fields& fields);
    };

    /// Calls `method` on the components of the animator's object. One that takes a parameter gets `argument`, or
    /// without that the weight that the clip has in the blend.
    struct TimedEvent {
        float time = 0;
        std::string method;
        Value argument;

        void Describe(Fields& fields);
    };

    /// In seconds. Left out, it is the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// Whether values ease through the keys, without overshooting any, or go straight from one to the next.
    bool smooth = true;
    std::vector<TransformTrack> tracks;
    std::vector<NumberTrack> numbers;
    std::vector<TimedEvent> events;

    /// Where in the clip it is after playing for `elapsed` seconds.
    float LocalTime(double elapsed) const;
    /// `keys` must not be empty.
    Vector3 Evaluate(const VectorKeys& keys, float time) const;
    float Evaluate(const NumberKeys& keys, float time) const;

    void Describe(Fields& fields) override;
    void AfterLoad() override;
};

}  // namespace Platform
