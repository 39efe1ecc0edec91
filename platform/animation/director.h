#pragma once

#include "platform/animation/sequence.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

namespace Platform {

/// Plays a `Sequence` in game time.
class Director : public Component {
public:
    Ref<Sequence> sequence;
    /// By the track's name.
    OrderedMap<std::string, Ref<Object>> bindings;
    bool playOnEnable = false;
    bool loop = false;

    /// For the engine.
    static void StepAll();

    /// From where it was paused, or else from the start.
    void Play();
    void Pause() { playing = false; }
    void Stop();

    bool IsPlaying() const { return playing; }
    float Position() const { return float(time); }

    void Enabled() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    struct RunningClip {
        Ref<SequenceTrack> track;
        double start, end;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool entered = false;
    };
    using Run = std::vector<RunningClip>;

    void Step();
    /// Moves `time` on to `to`. False if a clip stopped or paused the director on the way.
    bool Sweep(double to);

    /// Shared, because a clip may stop the director while it is being called.
    std::shared_ptr<Run> run;
    double time = 0;
    bool playing = false;
};

}  // namespace Platform
