/*
 * Moves a blend graph on in time and mixes its poses, in two passes from the root. `Advance`
 * carries seconds and weights down to the clips, which note their due events; `Pose` then leaves
 * times alone and gathers the result in the rig.
 */
#include "platform/animation/blend_graph.h"

#include <ranges>

#include "platform/animation/rig.h"

namespace Platform {

void AnimationStep::Play(AnimationClip& clip, double from, double to, float weight) {
    rig.Bind(clip);
    for (std::size_t i = 0; i < clip.events.size() && weight > 0; ++i) {
        double due = clip.events[i].time;
        // Moves the event to its first round at or after `from`. With a length of 2, an event at
        // 0.5 and `from` at 3, it is due at 4.5.
        if (clip.loop && clip.length > 0) due += std::ceil((from - due) / clip.length) * clip.length;
        // A clip that is cut off at its length never gets past an event at its very end.
        if (!clip.loop && clip.length > 0) due = std::min<double>(due, std::nextafter(clip.length, 0.0f));
        // The end is left out because the next step starts there, so an event on the border is
        // sent once.
        if (due >= from && due < to) events.push_back({clip, i, weight});
    }
}

void BlendNode::Advance(AnimationStep& step, float seconds, float weight) {
    const double from = time;
    if (!IsDone() && std::isfinite(speed)) time = std::min(time + double(seconds) * speed, duration);
    // Runs even when the time stood still. A mixer that is done thus passes 0 seconds on, and its
    // inputs stop with it.
    Moved(step, from, weight);
}

void ClipNode::Moved(AnimationStep& step, double from, float weight) {
    if (clip) step.Play(*clip, from, time, weight);
}

void ClipNode::Pose(Rig& rig) const {
    if (!clip) return;
    // At the end of its last round a looping clip shows its last pose, not its first.
    rig.AddClip(*clip, clip->LocalTime(IsDone() ? time - 1e-6 : time), 1);
}

// An input may be shared and outlive the mixer, so it must not keep a pointer to it.
MixerNode::~MixerNode() {
    for (const Link& input : inputs) {
        if (input.node) input.node->output = nullptr;
    }
}

void MixerNode::Connect(int index, std::shared_ptr<BlendNode> node, float weight) {
    // Comes before the old input is cleared: if `node` is already at this index, the link is empty
    // by then and `node` keeps its new output.
    if (node && node->output) node->output->inputs[node->outputIndex].node.reset();
    Link& input = inputs.at(index);
    if (input.node) input.node->output = nullptr;
    if (node) {
        node->output = this;
        node->outputIndex = index;
    }
    input.node = std::move(node);
    input.weight = Clamp01(weight);
}

void MixerNode::Moved(AnimationStep& step, double from, float weight) {
    for (const Link& input : inputs) {
        // The time moved already includes this node's speed, so speeds multiply down the graph.
        if (input.node) input.node->Advance(step, float(time - from), weight * input.weight);
    }
}

void MixerNode::Pose(Rig& rig) const {
    // A single input at full weight can fill the top pose directly, with no pose in between.
    if (inputs.size() == 1 && inputs[0].node && inputs[0].weight == 1) return inputs[0].node->Pose(rig);
    for (const Link& input : inputs) {
        if (!input.node || input.weight == 0) continue;
        rig.BeginPose();
        input.node->Pose(rig);
        rig.EndPoseAsInput(input.weight);
    }
}

void LayerMixerNode::Moved(AnimationStep& step, double from, float weight) {
    // From the top layer down, since a layer hides those before it. With weights 1 and 0.5 and no
    // masks, both show by 0.5. A masked layer covers only part of the body and takes nothing from
    // the weights below.
    for (const Link& input : inputs | std::views::reverse) {
        if (!input.node) continue;
        input.node->Advance(step, float(time - from), weight * input.weight);
        if (input.mask == ~0u) weight *= 1 - input.weight;
    }
}

void LayerMixerNode::Pose(Rig& rig) const {
    // First to last, so that later layers land on top.
    for (const Link& input : inputs) {
        if (!input.node || input.weight == 0) continue;
        rig.BeginPose();
        input.node->Pose(rig);
        rig.EndPoseAsLayer(input.weight, input.mask);
    }
}

}  // namespace Platform
