/*
 * Keeps a stat's modifiers so that their totals are ready at the root of two sum trees, one for
 * constants and one for percentages. An entry's place in the list decides its leaf, and an index
 * by type and value leads a removal to that place. Adding and removing must therefore update the
 * list, the index and the trees together. A rebuild closes the gaps and renumbers the places in
 * all three.
 */
#include "modules/stats/stat_modifiers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/base/maths.h"

namespace Tessera {
namespace {

using EffectType = StatModifier::EffectType;

/// Wider than `Approximately`'s tolerance on both sides, so that every value it calls equal is inside.
std::pair<float, float> Around(float value) {
    // For 10 the margin is about 0.00004; the second term keeps the range from shrinking to
    // nothing at 0.
    const float margin = 4e-6f * std::abs(value) + 16 * std::numeric_limits<float>::min();
    return {value - margin, value + margin};
}

}  // namespace

void StatModifiers::Add(std::shared_ptr<const StatModifier> modifier) {
    // True on the first call too, as 0 equals 0, which creates the first 8 leaves. The place is
    // taken afterwards, since a rebuild can shift the entries.
    if (entries.size() == capacity) Rebuild();
    const std::size_t place = entries.size();
    entries.push_back({std::move(modifier), EffectType::Contant, 0});
    Entry& entry = entries.back();
    // The copies keep the index and sums consistent if the shared object changes later: a removal
    // must erase the very key that was inserted.
    entry.type = entry.modifier->type;
    entry.value = entry.modifier->value;
    byValue[entry.type].emplace(entry.value, place);
    SetLeaf(place, &entry);
    ++live;
}

bool StatModifiers::RemoveLike(const StatModifier& modifier) {
    const std::optional<std::size_t> place = FindLike(modifier);
    if (!place) return false;
    Entry& entry = entries[*place];
    byValue[entry.type].erase({entry.value, *place});
    // A null modifier marks the place as empty, so the other entries keep their places.
    entry.modifier.reset();
    SetLeaf(*place, nullptr);
    // Once most places are empty, they are dropped, which costs no more a removal than the removals that emptied them.
    if (--live * 2 < int(entries.size()) && entries.size() > 64) Rebuild();
    return true;
}

std::optional<std::size_t> StatModifiers::FindLike(const StatModifier& modifier) const {
    const auto ofType = byValue.find(modifier.type);
    if (ofType == byValue.end()) return {};
    const ByValue& values = ofType->second;
    const auto [low, high] = Around(modifier.value);
    std::optional<std::size_t> first;
    // Of each value near enough, only those added before the earliest found so far can be the one.
    for (auto at = values.lower_bound({low, 0}); at != values.end() && at->first <= high;) {
        const float value = at->first;
        if (Approximately(value, modifier.value)) {
            // Equal values are sorted by place, so the first match is the oldest. With matches at
            // places 7 and 3 under two near-equal values, 3 wins.
            for (; at != values.end() && at->first == value && (!first || at->second < *first); ++at) {
                if (entries[at->second].modifier->stat == modifier.stat) {
                    first = at->second;
                    break;
                }
            }
        }
        // Jumps to the next distinct value, wherever the inner loop stopped.
        at = values.upper_bound({value, std::numeric_limits<std::size_t>::max()});
    }
    return first;
}

float StatModifiers::Apply(float value) const {
    // Also covers a stat that never had a modifier, whose trees are still empty vectors with no
    // node 1.
    if (live == 0) return value;
    // 100 with a constant of 20 and percentages of 10 and 15 gives (100 + 20) × 1.25 = 150.
    return (value + constants[1]) * (1 + shares[1]);
}

void StatModifiers::SetLeaf(std::size_t place, const Entry* entry) {
    // With a capacity of 8, place 3 is node 11, and its parents 5, 2 and 1 are summed again.
    std::size_t node = capacity + place;
    PlaceLeaf(node, entry);
    for (node /= 2; node > 0; node /= 2) SumNode(node);
}

void StatModifiers::PlaceLeaf(std::size_t node, const Entry* entry) {
    // Any other type counts for nothing.
    constants[node] = entry && entry->type == EffectType::Contant ? entry->value : 0;
    shares[node] = entry && entry->type == EffectType::Percent ? entry->value / 100 : 0;
}

void StatModifiers::SumNode(std::size_t node) {
    constants[node] = constants[2 * node] + constants[2 * node + 1];
    shares[node] = shares[2 * node] + shares[2 * node + 1];
}

void StatModifiers::Rebuild() {
    // Keeps the order of adding, on which finding the oldest depends.
    std::erase_if(entries, [](const Entry& entry) { return !entry.modifier; });
    // Leaves at least half the places free: 5 entries get 16 leaves.
    capacity = std::bit_ceil(std::max<std::size_t>(2 * entries.size(), 8));
    constants.assign(2 * capacity, 0);
    shares.assign(2 * capacity, 0);
    byValue.clear();
    for (std::size_t place = 0; place < entries.size(); ++place) {
        byValue[entries[place].type].emplace(entries[place].value, place);
        PlaceLeaf(capacity + place, &entries[place]);
    }
    // Runs from `capacity - 1` down to 1, so children are summed before their parent.
    for (std::size_t node = capacity; node-- > 1;) SumNode(node);
}

}  // namespace Tessera
