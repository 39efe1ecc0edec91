#include "modules/stats/database_stats.h"

namespace Tessera {

std::span<const Ref<StatAsset>> DatabaseStats::GetStatAssets() const {
    if (!statsAsset) return {};
    return statsAsset->stats;
}

std::span<const Ref<AttrAsset>> DatabaseStats::GetAttrAssets() const {
    if (!attrsAsset) return {};
    return attrsAsset->attributes;
}

std::span<const Ref<StatusEffectAsset>> DatabaseStats::GetStatusEffectAssets() const {
    if (!statusEffectsAsset) return {};
    return statusEffectsAsset->statusEffects;
}

Ref<StatusEffectAsset> DatabaseStats::GetStatusEffect(std::string_view uniqueID) const {
    for (const Ref<StatusEffectAsset> asset : GetStatusEffectAssets()) {
        if (asset && asset->uniqueID == uniqueID) return asset;
    }
    return {};
}

void DatabaseStats::Describe(Fields& fields) {
    fields("statsAsset", statsAsset);
    fields("attrsAsset", attrsAsset);
    fields("statusEffectsAsset", statusEffectsAsset);
}

}  // namespace Tessera
