#pragma once

#include "core/localization/loc_string.h"
#include "modules/stats/formula.h"

namespace Platform {
class Sprite;
}

namespace Tessera {

/// What stats, attributes and status effects have in common: a name, and how the player is shown them.
struct StatsDefinition {
    /// What code, formulas and notices call it.
    std::string uniqueName;
    std::string shortName;
    LocString title, description;
    Ref<Sprite> icon;
    Color color{0.5f, 0.5f, 0.5f, 1};

    void Describe(Fields& fields);
};

/// An asset that holds one definition.
class DefinitionAsset : public Asset {
public:
    /// What saved games call it, so it has to outlast any change of name.
    std::string uniqueID;

    void Describe(Fields& fields) override { fields("uniqueID", uniqueID); }
};

/// A number that describes an object, such as its strength or its greatest health.
struct Stat : StatsDefinition {
    float baseValue = 0;
    /// Turns the base value into the stat's value. Optional.
    Ref<FormulaAsset> formula;

    void Describe(Fields& fields);
};

/// A `Stat` that others can refer to.
class StatAsset : public DefinitionAsset {
public:
    Stat stat;

    void Describe(Fields& fields) override;
};

/// An amount that is spent and regained, such as health. It stays between 0 and the value of `stat`.
struct Attribute : StatsDefinition {
    Ref<StatAsset> stat;
    /// How full it starts, from 0 to 1.
    float percent = 1;

    void Describe(Fields& fields);
};

/// An `Attribute` that others can refer to.
class AttrAsset : public DefinitionAsset {
public:
    Attribute attribute;

    void Describe(Fields& fields) override;
};

/// A bonus or a penalty on one stat.
struct StatModifier {
    /// Smaller numbers are applied first.
    enum class EffectType { Contant = 100, Percent = 200 };

    Ref<StatAsset> stat;
    EffectType type = EffectType::Contant;
    float value = 0;

    void Describe(Fields& fields);
};

}  // namespace Tessera

template <>
inline constexpr int Platform::LARGEST_ENUM_VALUE<Tessera::StatModifier::EffectType> =
    int(Tessera::StatModifier::EffectType::Percent);
