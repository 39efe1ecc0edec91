#pragma once

#include "core/services/database.h"
#include "modules/stats/status_effect.h"

namespace Tessera {

/// The project's stats.
class StatsAsset : public Asset {
public:
    std::vector<Ref<StatAsset>> stats;

    void Describe(Fields& fields) override { fields.Short("stats", stats); }
    void AfterLoad() override;
};

/// The project's attributes.
class AttrsAsset : public Asset {
public:
    std::vector<Ref<AttrAsset>> attributes;

    void Describe(Fields& fields) override { fields.Short("attributes", attributes); }
    void AfterLoad() override;
};

/// The project's status effects.
class StatusEffectsAsset : public Asset {
public:
    std::vector<Ref<StatusEffectAsset>> statusEffects;

    void Describe(Fields& fields) override { fields.Short("statusEffects", statusEffects); }
    void AfterLoad() override;
};

/// Every definition that a `Stats` component is built from. A list that is left out counts as empty.
class DatabaseStats : public IDatabase {
public:
    Ref<StatsAsset> statsAsset;
    Ref<AttrsAsset> attrsAsset;
    Ref<StatusEffectsAsset> statusEffectsAsset;

    static std::shared_ptr<DatabaseStats> Load() { return LoadDatabase<DatabaseStats>(); }

    std::span<const Ref<StatAsset>> GetStatAssets() const;
    std::span<const Ref<AttrAsset>> GetAttrAssets() const;
    std::span<const Ref<StatusEffectAsset>> GetStatusEffectAssets() const;

    /// The first with that id, or nothing.
    Ref<StatusEffectAsset> GetStatusEffect(std::string_view uniqueID) const;

    void Describe(Fields& fields) override;
    /// Its own formulas are told of here, once all that they may read has been read.
    void AfterReading() const override;
};

}  // namespace Tessera
