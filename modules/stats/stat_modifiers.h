#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "modules/stats/definitions.h"

namespace Tessera {

/// The modifiers of one stat. Adding one, removing one and applying them all cost the same whatever their count.
class StatModifiers {
public:
    /// As many as a list of variables holds: far more than any design needs.
    static constexpr int MOST_MODIFIERS = 100'000;

    int Count() const { return live; }
    /// The object is shared, not copied; its type and value are read now.
    void Add(std::shared_ptr<const StatModifier> modifier);
    /// Takes away the one that was added first of those with the same stat and type and about the same value. False
    /// when there is none.
    bool RemoveLike(const StatModifier& modifier);
    /// (`value` + the constants) × (1 + the percentages / 100): percentages add up, and apply after every constant.
    float Apply(float value) const;

private:
    struct Entry {
        std::shared_ptr<const StatModifier> modifier;
        StatModifier::EffectType type;
        float value;
    };
    /// Of one type, the entries by value and then by when they were added.
    using ByValue = std::set<std::pair<float, std::size_t>>;

    /// The place of the one to take away, if any.
    std::optional<std::size_t> FindLike(const StatModifier& modifier) const;
    void SetLeaf(std::size_t place, const Entry* entry);
    void PlaceLeaf(std::size_t node, const Entry* entry);
    void SumNode(std::size_t node);
    /// Drops the places of those taken away, and lays out the sums afresh.
    void Rebuild();

    /// In the order they were added. One that has been taken away leaves an empty place until the next rebuild.
    std::vector<Entry> entries;
    std::map<StatModifier::EffectType, ByValue> byValue;
    // Sums laid out as trees, so that a change is summed again along one path: node i holds the sum of nodes 2i and
    // 2i + 1, and the leaves from `capacity` on are the entries' constants and their percentages / 100. A sum is
    // the same whenever the same entries are in the same places, however it was reached.
    std::vector<float> constants, shares;
    std::size_t capacity = 0;
    int live = 0;
};

}  // namespace Tessera
