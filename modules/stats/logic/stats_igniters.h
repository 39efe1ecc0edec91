#pragma once

#include "core/runtime/igniter.h"
#include "modules/stats/stats_target.h"

namespace Tessera {

/// Fires when a number of the target's differs from the one it last saw, with the object of those stats as invoker.
/// It listens from its first frame until it is destroyed, even while it is disabled.
class StatsIgniter : public Igniter {
public:
    enum class Detection { OnChange, OnIncrease, OnDecrease };

    TargetSceneObject target{TargetSceneObject::Target::Player};
    Detection detect = Detection::OnChange;

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Destroyed() override;

protected:
    StatsIgniter(std::string_view label, Stats::Topic topic) : label(label), topic(topic) {}

    /// Nothing when the igniter has not been told what to watch.
    virtual std::optional<float> Read(Stats& stats) const = 0;

private:
    void Remember();
    void OnNotice(const Stats::EventArgs&);
    bool Detects(float before, float now) const;

    std::string_view label;
    Stats::Topic topic;
    Ref<Stats> component;
    float value = 0;
};

/// Watches the value of an attribute.
class IgniterAttrChange : public StatsIgniter {
public:
    IgniterAttrChange() : StatsIgniter("Trigger Attr Change", &Stats::onChangeAttr) {}

    Ref<AttrAsset> attribute;

    void Describe(Fields& fields) override;

private:
    std::optional<float> Read(Stats& stats) const override;
};

/// Watches the value of a stat.
class IgniterStatChange : public StatsIgniter {
public:
    IgniterStatChange() : StatsIgniter("Trigger Stat Change", &Stats::onChangeStat) {}

    Ref<StatAsset> stat;

    void Describe(Fields& fields) override;

private:
    std::optional<float> Read(Stats& stats) const override;
};

}  // namespace Tessera
