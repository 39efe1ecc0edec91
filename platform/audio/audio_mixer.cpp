/*
 * Works out how loud a mixer's groups are, and lets parameters and snapshots change that while the
 * game runs. A group's gain is computed whenever it is asked for, from its own volume, its
 * snapshot fade and its parents. `TransitionTo` just stores the ends and the start time of a fade,
 * so nothing has to update it each frame. `AfterLoad` drops empty references and links snapshots
 * to their mixer, which most of the later loops rely on.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/object/methods.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

constexpr int LONGEST_CHAIN = 32;
constexpr float LOUDEST = 20;

}  // namespace

float AudioMixerGroup::SnapshotVolume() const {
    return Lerp(transition.from, transition.to, Progress(Time::RealNow() - transition.start, transition.duration));
}

float AudioMixerGroup::Gain() const {
    const float decibels = volume + SnapshotVolume();
    // Decibels add up before they become a factor: -6 and -14 make -20, or 0.1. The cap of 20
    // holds each group to a factor of 10, and `SILENCE` gives a true 0 where the formula would
    // leave 0.0001.
    const float own = decibels > SILENCE ? std::pow(10.0f, std::min(decibels, LOUDEST) / 20) : 0;
    return parent ? own * parent->Gain() : own;
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields("parent", parent);
    fields("volume", volume);
    fields("parameter", parameter);
}

void AudioMixerGroup::AfterReading() const {
    int length = 0;
    for (Ref<AudioMixerGroup> above = parent; above; above = above->parent) {
        // A loop of parents would make `Gain` recurse without end. Up to 31 groups above this one
        // pass; the 32nd throws.
        if (++length == LONGEST_CHAIN) throw ContentError("the group plays through itself");
    }
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (!mixer) return;
    for (const Ref<AudioMixerGroup> group : mixer->groups) {
        const float* volume = volumes.Find(group->Name());
        // The current fade is read before it is replaced, so one that has got to -10 goes on from
        // -10 without a jump.
        group->transition = {group->SnapshotVolume(), volume ? *volume : 0, Time::RealNow(), seconds};
    }
}

void AudioMixerSnapshot::Describe(Fields& fields) { fields("volumes", volumes); }

void AudioMixerSnapshot::DescribeMethods(Methods& methods) {
    methods("TransitionTo", &AudioMixerSnapshot::TransitionTo);
}

// The views point into the groups' own strings, so they hold only while those stay unchanged.
std::vector<std::string_view> AudioMixer::Parameters() const {
    std::vector<std::string_view> names;
    for (const Ref<AudioMixerGroup> group : groups) {
        if (group && !group->parameter.empty()) names.push_back(group->parameter);
    }
    return names;
}

bool AudioMixer::SetParameter(std::string_view name, float value) {
    bool found = false;
    for (const Ref<AudioMixerGroup> group : groups) {
        // Several groups may share a parameter, and all of them take the value. An empty name
        // would match the groups that expose nothing.
        if (name.empty() || group->parameter != name) continue;
        group->volume = value;
        found = true;
    }
    if (!found) Log::Warning(fmt::format("The mixer exposes no parameter {}", QuoteName(name)), Path());
    return found;
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", groups);
    fields("snapshots", snapshots);
}

void AudioMixer::DescribeMethods(Methods& methods) { methods("SetParameter", &AudioMixer::SetParameter); }

void AudioMixer::AfterLoad() {
    std::erase_if(groups, [](auto group) { return !group; });
    std::erase_if(snapshots, [](auto snapshot) { return !snapshot; });
    for (const Ref<AudioMixerSnapshot> snapshot : snapshots) snapshot->mixer = this;
}

void AudioMixer::AfterReading() const {
    for (const Ref<AudioMixerSnapshot> snapshot : snapshots) {
        for (const auto& entry : snapshot->volumes) {
            // `TransitionTo` looks volumes up by group, so it would pass over a misspelt id
            // without a word.
            if (std::ranges::none_of(groups, [&](auto group) { return group->Name() == entry.first; })) {
                throw ContentError(
                    fmt::format("a snapshot names {}, which is not a group's id", QuoteName(entry.first)));
            }
        }
    }
}

}  // namespace Platform
