#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_parameters.h"

namespace Platform {

class MixerNode;
class Rig;

/// What the nodes of one graph share while they move on by a frame.
struct AnimationStep {
    struct DueEvent {
        Ref<AnimationClip> clip;
        std::size_t index;
        float weight;
    };

    /// Binds the clip, and notes the events from `from` up to but not including `to` seconds of playing it.
    void Play(AnimationClip& clip, double from, double to, float weight);

    Rig& rig;
    ParameterValues& parameters;
    std::vector<DueEvent>& events;
    /// They are cleared once every node has had its turn to see them.
    std::vector<int>& usedTriggers;
};

/// A node of a blend graph. It runs only while it is linked, through mixers, to the root that an `Animator` plays.
class BlendNode {
public:
    BlendNode() = default;
    BlendNode(const BlendNode&) = delete;
    BlendNode& operator=(const BlendNode&) = delete;
    virtual ~BlendNode() = default;

    /// Seconds played, at `speed`.
    double time = 0;
    float speed = 1;
    /// It is done, and holds its pose, from this time on.
    double duration = INFINITE;

    bool IsDone() const { return time >= duration; }

    /// The mixer that it feeds, or null.
    MixerNode* Output() const { return output; }

    /// For the animator and the mixers. `weight` is how much of this node shows in the end.
    void Advance(AnimationStep& step, float seconds, float weight);
    /// Fills the rig's top pose, which is empty.
    virtual void Pose(Rig& rig) const = 0;

protected:
    /// `time` has just moved on from `from`.
    virtual void Moved(AnimationStep& step, double from, float weight) = 0;

private:
    friend MixerNode;

    MixerNode* output = nullptr;
    int outputIndex = 0;
};

/// Plays one clip.
class ClipNode : public BlendNode {
public:
    explicit ClipNode(Ref<AnimationClip> clip) : clip(clip) {}

    void Pose(Rig& rig) const override;

private:
    void Moved(AnimationStep& step, double from, float weight) override;

    Ref<AnimationClip> clip;
};

/// Adds up its inputs by their weights. It owns them, and they may be re-linked between frames.
class MixerNode : public BlendNode {
public:
    explicit MixerNode(int inputCount) : inputs(inputCount) {}
    ~MixerNode() override;

    /// Unlinks `node` from what it fed, and whatever was at this input. An empty `node` only does the latter.
    void Connect(int index, std::shared_ptr<BlendNode> node, float weight = 1);
    const std::shared_ptr<BlendNode>& Input(int index) const { return inputs.at(index).node; }

    /// Kept between 0 and 1.
    void SetWeight(int index, float weight) { inputs.at(index).weight = Clamp01(weight); }

    void Pose(Rig& rig) const override;

protected:
    struct Link {
        std::shared_ptr<BlendNode> node;
        float weight = 0;
        unsigned mask = ~0u;
    };

    void Moved(AnimationStep& step, double from, float weight) override;

    std::vector<Link> inputs;
};

/// Lays each input over those before it, by its weight and within its mask.
class LayerMixerNode : public MixerNode {
public:
    using MixerNode::MixerNode;

    /// It keeps what the mask holds now. No mask is the whole body.
    void SetMask(int index, Ref<BodyMask> mask) { inputs.at(index).mask = BodyMask::BitsOf(mask); }

    void Pose(Rig& rig) const override;

private:
    void Moved(AnimationStep& step, double from, float weight) override;
};

}  // namespace Platform
