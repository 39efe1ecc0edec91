/*
 * Binds clips to what they move on a model, blends them as a stack of poses and writes the result
 * back. Bind turns tracks into channel numbers, and a pose is a run of samples in one flat array,
 * one for each channel. The channel count must therefore stay the same while a pose is open.
 * Samples hold weighted sums, which are divided by their weight only in ApplyPose.
 */
#include "platform/animation/rig.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

Vector4 Pack(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// The quaternion's constructor takes w first, while the vector keeps it last.
Quaternion Unpack(Vector4 v) { return {v.w, v.x, v.y, v.z}; }

}  // namespace

Rig::Rig(SceneObject& root, bool humanoid) : model(root) {
    for (int i = 0; humanoid && i < HUMAN_BONE_COUNT; ++i) {
        const std::string_view name = EnumName(HumanBone(i));
        const auto bone =
            root.FindInTree(Inactive::Include, [&](SceneObject& object) { return object.Name() == name; });
        // A bone that the model lacks stays null, and its tracks are then reported by Bind.
        if (bone) bones[i] = bone->GetTransform();
    }
    // Every bone is posed afresh each frame, so that what inverse kinematics or a ragdoll did to it never builds up.
    for (const Ref<Transform> bone : bones) {
        if (!bone) continue;
        ChannelFor(Kind::Position, *bone);
        ChannelFor(Kind::Rotation, *bone);
    }
}

// Climbs until it meets a bone or the model, so an object held below the right hand counts as the
// right arm. The object must be within the model, or the climb would miss its end.
BodyPart Rig::PartHolding(SceneObject& object) const {
    const auto bone = std::ranges::find(bones, Ref<Transform>(object.GetTransform()));
    if (bone != bones.end()) return PartOf(HumanBone(bone - bones.begin()));
    return &object == model.Get() ? BodyPart::Root : PartHolding(*object.Parent());
}

int Rig::ChannelFor(Channel wanted) {
    // Clips that move the same thing share a channel, which is what lets them blend. The first
    // rest value is kept.
    const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel.kind == wanted.kind && channel.target == wanted.target &&
               channel.field.address == wanted.field.address && channel.parameter == wanted.parameter;
    });
    if (known != channels.end()) return int(known - channels.begin());
    // Parameters and targets outside the model stay with Root.
    if (wanted.target && wanted.target->Owner().IsWithin(*model)) wanted.part = PartHolding(wanted.target->Owner());
    channels.push_back(wanted);
    return int(channels.size()) - 1;
}

int Rig::ChannelFor(Kind kind, Transform& transform) {
    // The rest value is whatever the transform holds when its channel is made, so bones should be
    // in their rest pose when the rig is built.
    const Vector3 vector = kind == Kind::Position ? transform.LocalPosition() : transform.LocalScale();
    const Vector4 rest = kind == Kind::Rotation ? Pack(transform.LocalRotation()) : Vector4(vector, 0);
    return ChannelFor({.kind = kind, .target = transform, .rest = rest});
}

std::optional<Rig::Channel> Rig::FindNumberTarget(const AnimationClip::NumberTrack& track) const {
    if (!track.parameter.empty()) return Channel{.kind = Kind::Parameter, .parameter = ParameterId(track.parameter)};
    const Ref<SceneObject> object = model->FindChild(track.path);
    const Ref<Component> component = object ? object->GetComponent(track.component) : nullptr;
    const FieldRef field = component ? FindField(*component, track.field) : FieldRef();
    // Only numbers and switches can be animated; another type of field counts as lacking.
    if (!field.If<float>() && !field.If<bool>()) return {};
    return Channel{.kind = Kind::Field, .target = component, .field = field, .rest = Vector4(field.Get().ToFloat())};
}

void Rig::Bind(AnimationClip& clip) {
    const auto [binding, isNew] = bindings.try_emplace(clip);
    // A clip is bound once, so what it lacks is logged once.
    if (!isNew) return;
    const auto lacks = [&](std::string_view what) {
        Log::Error(fmt::format("The clip {} moves {}, which the model lacks", QuoteName(clip.Name()), QuoteName(what)),
                   model->Path());
    };

    for (const auto& track : clip.tracks) {
        const Ref<SceneObject> object = model->FindChild(track.path);
        const Ref<Transform> target = track.bone ? Bone(*track.bone) : object ? &object->GetTransform() : nullptr;
        if (!target) lacks(track.bone ? EnumName(*track.bone) : track.path);
        const auto bind = [&](Kind kind, const AnimationClip::VectorKeys& keys) {
            if (!target || keys.empty()) return;
            // This points into the clip's own keys, which must stay in place as long as the
            // binding does.
            binding->second.push_back({ChannelFor(kind, *target), &keys, nullptr, track.bone.has_value()});
        };
        bind(Kind::Position, track.position);
        bind(Kind::Rotation, track.rotation);
        bind(Kind::Scale, track.scale);
    }
    for (const auto& track : clip.numbers) {
        const std::optional<Channel> target = FindNumberTarget(track);
        if (!target) lacks(fmt::format("{}:{}.{}", track.path, track.component, track.field));
        if (target && !track.keys.empty())
            binding->second.push_back({ChannelFor(*target), nullptr, &track.keys, false});
    }
}

Vector4 Rig::Evaluate(const AnimationClip& clip, const BoundKeys& keys, float time) const {
    // The number fills all four components, but Write reads only x.
    if (keys.numbers) return Vector4(clip.Evaluate(*keys.numbers, time));
    const Channel& channel = channels[keys.channel];
    const Vector3 value = clip.Evaluate(*keys.vectors, time);
    if (channel.kind == Kind::Rotation)
        return Pack((keys.fromRest ? Unpack(channel.rest) : Quaternion()) * FromEuler(value));
    if (!keys.fromRest) return {value, 0};
    // A rest position of 1 with a key of 0.1 gives 1.1; a rest scale of 2 with a key of 1.5 gives
    // 3.
    return channel.kind == Kind::Position ? channel.rest + Vector4(value, 0) : channel.rest * Vector4(value, 0);
}

void Rig::Sample::Add(Vector4 value, float addedWeight, Kind kind) {
    // A rotation and its negative are the same; the one nearer the sum blends the short way round.
    sum += kind == Kind::Rotation && glm::dot(sum, value) < 0 ? -value : value;
    weight += addedWeight;
}

// Growing the stack may move it, so a pointer from TopPose is not to be kept across this call.
void Rig::BeginPose() { stack.resize(stack.size() + channels.size()); }

void Rig::AddClip(AnimationClip& clip, float time, float weight) {
    Sample* pose = TopPose();
    // Throws for a clip that was never bound.
    for (const BoundKeys& keys : bindings.at(clip)) {
        pose[keys.channel].Add(Evaluate(clip, keys, time) * weight, weight, channels[keys.channel].kind);
    }
}

void Rig::EndPoseAsLayer(float weight, unsigned mask) {
    // The pose below sits directly before the top one, so there must be one.
    Sample *over = TopPose(), *under = over - channels.size();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (!(mask >> unsigned(channels[i].part) & 1)) continue;
        // With a full sample on top and a layer weight of 0.25, 0.75 of what lies below still
        // shows. A channel that the layer's clips do not move has weight 0 and leaves everything
        // below as it was.
        const float showing = 1 - Clamp01(over[i].weight * weight);
        under[i] = {under[i].sum * showing, under[i].weight * showing};
        under[i].Add(over[i].sum * weight, over[i].weight * weight, channels[i].kind);
    }
    DropPose();
}

void Rig::EndPoseAsInput(float weight) {
    Sample *input = TopPose(), *total = input - channels.size();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Nothing below is covered here, so inputs of 0.3 and 0.7 simply add up to 1.
        total[i].Add(input[i].sum * weight, input[i].weight * weight, channels[i].kind);
    }
    DropPose();
}

void Rig::ApplyPose(ParameterValues& parameters) {
    Sample* pose = TopPose();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // A channel with weight 0.6 takes 0.4 of its rest value. One above 1 takes none, and the
        // division brings it back to an average. After this the weight is at least about 1, so the
        // division never meets 0.
        const float uncovered = std::max(1 - pose[i].weight, 0.0f);
        pose[i].Add(channels[i].rest * uncovered, uncovered, channels[i].kind);
        Write(channels[i], pose[i].sum / pose[i].weight, parameters);
    }
    DropPose();
}

void Rig::Write(const Channel& channel, Vector4 value, ParameterValues& parameters) const {
    if (channel.kind == Kind::Parameter) return parameters.Set(channel.parameter, value.x);
    Component* target = channel.target.Get();
    // The target may have gone since binding. This has to come before the field is used, since
    // that lies inside it.
    if (!target) return;
    if (channel.kind == Kind::Field) {
        // A switch counts as on once the blend is at least half on.
        const Value wanted = channel.field.If<bool>() ? Value(value.x >= 0.5f) : Value(value.x);
        // Without this, FieldsChanged would be called each frame for a value that stands still.
        if (channel.field.Get() == wanted) return;
        channel.field.Set(wanted);
        Guarded(target, [&] { target->FieldsChanged(); });
        return;
    }
    // Holds because the kinds that get this far are only ever given a channel through a Transform.
    auto& transform = static_cast<Transform&>(*target);
    if (channel.kind == Kind::Rotation) return transform.SetLocalRotation(Unpack(value));
    channel.kind == Kind::Position ? transform.SetLocalPosition(value) : transform.SetLocalScale(value);
}

}  // namespace Platform
