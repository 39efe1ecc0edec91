#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/object/asset.h"

namespace Platform {

class AudioMixer;

/// A fader that sources play through. Volumes are decibels: 0 changes nothing, and `SILENCE` or less is silent.
class AudioMixerGroup : public Asset {
public:
    static constexpr float SILENCE = -80;

    /// The group that this one plays through in turn.
    Ref<AudioMixerGroup> parent;
    float volume = 0;
    /// The name under which the mixer exposes `volume`, if it does.
    std::string parameter;

    /// The factor it comes to just now, with the snapshot and the groups above.
    float Gain() const;

    void Describe(Fields& fields) override;
    void AfterReading() const override;

private:
    friend class AudioMixerSnapshot;

    float SnapshotVolume() const;

    struct {
        float from = 0, to = 0, start = 0, duration = 0;
    } transition;
};

/// A balance of a mixer's groups. It adds to their own volumes, so it never undoes what the player has set.
class AudioMixerSnapshot : public Asset {
public:
    /// By the id of the group. A group that is left out has 0.
    OrderedMap<std::string, float> volumes;

    /// Over that much real time, from wherever the mixer has got to.
    void TransitionTo(float seconds);

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    friend class AudioMixer;

    Ref<AudioMixer> mixer;
};

/// Holds groups and snapshots, written in place.
class AudioMixer : public Asset {
public:
    std::vector<Ref<AudioMixerGroup>> groups;
    std::vector<Ref<AudioMixerSnapshot>> snapshots;

    /// False, with a warning, when no group exposes that name.
    bool SetParameter(std::string_view name, float value);
    /// The names under which its groups expose their volumes.
    std::vector<std::string_view> Parameters() const;

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void AfterLoad() override;
    void AfterReading() const override;
};

}  // namespace Platform
