#pragma once

#include "modules/stats/ui/stats_widget.h"
#include "platform/ui/rect_transform.h"

namespace Tessera {

/// One row of a `StatusEffectsUI`. Every part of it is optional.
class StatusEffectUI : public Component {
public:
    Ref<Text> title, description;
    Ref<Image> icon;
    Ref<Graphic> color;
    /// Shows how many entries there are.
    Ref<Text> stack;

    void Setup(Ref<Stats> holder, std::string id);
    void UpdateStatusEffect() const;

    void Describe(Fields& fields) override;

private:
    Ref<Stats> stats;
    std::string statusEffectID;
};

/// Keeps one row for each status effect that is active. A new row goes last, and the others keep their places.
class StatusEffectsUI : public StatsWidget {
public:
    /// `StatusEffect::Type`, or all of them.
    enum class StatusEffectType { All = -1, Positive, Negative, Other };

    StatusEffectsUI() : StatsWidget(&Stats::onChangeStef) {}

    StatusEffectType show = StatusEffectType::All;
    /// Has a `StatusEffectUI` on it or below it.
    Ref<SceneObject> templateStatusEffect;
    Ref<RectTransform> container;

    void UpdateStatusEffectsList(const Stats::EventArgs& = {});

    void Describe(Fields& fields) override;

private:
    struct Row {
        Ref<SceneObject> root;
        Ref<StatusEffectUI> widget;
    };

    void Refresh() override { UpdateStatusEffectsList(); }
    void AddRow(const std::string& id);

    /// By `uniqueID`.
    OrderedMap<std::string, Row> statusEffects;
};

}  // namespace Tessera

template <>
inline constexpr int Platform::SMALLEST_ENUM_VALUE<Tessera::StatusEffectsUI::StatusEffectType> =
    int(Tessera::StatusEffectsUI::StatusEffectType::All);
