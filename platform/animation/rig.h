#pragma once

#include <array>
#include <unordered_map>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_parameters.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Platform {

/// Ties clips to one model. Each thing that some clip moves is a channel; a pose is a value for each channel.
///
/// Poses are worked on as a stack. A pose also records how much weight has gone into each channel, so a layer covers
/// only what its clips move, and whatever nothing covers goes back to its rest value.
class Rig {
public:
    /// A humanoid's bones are the objects below `model` that bear their names.
    Rig(SceneObject& model, bool humanoid);

    Ref<Transform> Bone(HumanBone bone) const { return unsigned(bone) < bones.size() ? bones[int(bone)] : nullptr; }

    /// Must have been called for a clip before any pose that it goes into is begun. Logs what the model lacks.
    void Bind(AnimationClip& clip);

    void BeginPose();
    /// Adds to the top pose.
    void AddClip(AnimationClip& clip, float time, float weight);
    /// Lays the top pose over the one below it, for the body parts in `mask`, and drops it.
    void EndPoseAsLayer(float weight, unsigned mask);
    /// Adds the top pose to the one below it, and drops it.
    void EndPoseAsInput(float weight);
    /// Writes the top pose to the model, and drops it.
    void ApplyPose(ParameterValues& parameters);

private:
    enum class Kind { Position, Rotation, Scale, Parameter, Field };

    struct Channel {
        Kind kind;
        Ref<Component> target;
        /// Inside `target`, so good while that exists.
        FieldRef field;
        int parameter = 0;
        BodyPart part = BodyPart::Root;
        Vector4 rest;
    };

    struct Sample {
        Vector4 sum;
        float weight = 0;

        void Add(Vector4 value, float addedWeight, Kind kind);
    };

    struct BoundKeys {
        int channel;
        const AnimationClip::VectorKeys* vectors;
        const AnimationClip::NumberKeys* numbers;
        bool fromRest;
    };

    int ChannelFor(Kind kind, Transform& transform);
    int ChannelFor(Channel wanted);
    std::optional<Channel> FindNumberTarget(const AnimationClip::NumberTrack& track) const;
    BodyPart PartHolding(SceneObject& object) const;
    Vector4 Evaluate(const AnimationClip& clip, const BoundKeys& keys, float time) const;
    void Write(const Channel& channel, Vector4 value, ParameterValues& parameters) const;
    Sample* TopPose() { return stack.data() + stack.size() - channels.size(); }
    void DropPose() { stack.resize(stack.size() - channels.size()); }

    Ref<SceneObject> model;
    std::array<Ref<Transform>, HUMAN_BONE_COUNT> bones;
    std::vector<Channel> channels;
    std::unordered_map<Ref<AnimationClip>, std::vector<BoundKeys>> bindings;
    std::vector<Sample> stack;
};

}  // namespace Platform
