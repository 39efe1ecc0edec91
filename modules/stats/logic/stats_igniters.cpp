/*
 * Turns notices from a stats component into runs of a trigger. The first frame finds the
 * component, remembers the current number and starts to listen; each notice then reads the number
 * again and fires if it moved in the chosen direction. Derived classes supply the number, and the
 * base keeps the last one seen.
 */
#include "modules/stats/logic/stats_igniters.h"

namespace Tessera {

void StatsIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("target", target);
    fields("detect", detect);
}

void StatsIgniter::FirstFrame() {
    component = ExpectStats(target, Owner(), label, *this);
    if (!component) return;
    // Must come before listening, or the first notice would be compared with the initial 0.
    Remember();
    (*component.*topic).Add(this, &StatsIgniter::OnNotice);
    // A restore moves the remembered number without firing.
    component->onRestore.Add(this, &StatsIgniter::Remember);
}

void StatsIgniter::Destroyed() {
    if (isExitingApplication || !component) return;
    (*component.*topic).Remove(this, &StatsIgniter::OnNotice);
    component->onRestore.Remove(this, &StatsIgniter::Remember);
}

// With nothing to watch the old value stays, so nothing fires.
void StatsIgniter::Remember() { value = Read(*component).value_or(value); }

void StatsIgniter::OnNotice(const Stats::EventArgs&) {
    const float before = value;
    // Before firing, since the trigger's own actions may change the number again.
    Remember();
    // The notice's name is not looked at: 10 and still 10 fires nothing, while 10 and then 7
    // satisfies `OnChange` and `OnDecrease`.
    if (Detects(before, value)) ExecuteTrigger(component->Owner());
}

bool StatsIgniter::Detects(float before, float now) const {
    switch (detect) {
        case Detection::OnChange: return !Approximately(now, before);
        case Detection::OnIncrease: return now > before;
        case Detection::OnDecrease: return now < before;
    }
    return false;
}

void IgniterAttrChange::Describe(Fields& fields) {
    StatsIgniter::Describe(fields);
    fields("attribute", attribute);
}

std::optional<float> IgniterAttrChange::Read(Stats& stats) const {
    if (!attribute) return std::nullopt;
    return stats.GetAttrValue(attribute->attribute.uniqueName);
}

void IgniterStatChange::Describe(Fields& fields) {
    StatsIgniter::Describe(fields);
    fields("stat", stat);
}

std::optional<float> IgniterStatChange::Read(Stats& stats) const {
    if (!stat) return std::nullopt;
    return stats.GetStat(stat->stat.uniqueName);
}

}  // namespace Tessera
