/*
 * Shows the status effects of a `Stats` as a list of rows. Each update compares the ids now active
 * with the rows on show: known ones are refreshed, new ones are instantiated from the template,
 * and the rest are destroyed. A row's own widget is bound to the holder and one id, and reads its
 * texts, images and count from there.
 */
#include "modules/stats/ui/status_effect_widgets.h"

#include <ranges>

#include "platform/scene/instantiate.h"

namespace Tessera {

void StatusEffectUI::Setup(Ref<Stats> holder, std::string id) {
    stats = holder;
    statusEffectID = std::move(id);
    UpdateStatusEffect();
}

void StatusEffectUI::UpdateStatusEffect() const {
    if (!stats) return;
    if (title) title->SetText(stats->GetStatusEffectTitle(statusEffectID));
    if (description) description->SetText(stats->GetStatusEffectDescription(statusEffectID));
    if (icon) icon->sprite = stats->GetStatusEffectIcon(statusEffectID);
    if (color) color->color = stats->GetStatusEffectColor(statusEffectID);
    if (stack) stack->SetText(std::to_string(stats->GetStatusEffectStack(statusEffectID)));
}

void StatusEffectUI::Describe(Fields& fields) {
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("color", color);
    fields("stack", stack);
}

void StatusEffectsUI::UpdateStatusEffectsList(const Stats::EventArgs&) {
    if (!stats) return;
    // Starts as all the rows, and each active id is struck off. With rows A and B and active
    // effects B and C, B is refreshed, C is added, and A is left to be destroyed.
    std::vector<std::string> stale = statusEffects.Keys();
    // The cast needs the values of `StatusEffectType` other than `All` to match those of
    // `StatusEffect::Type`. For `All` the type is ignored.
    for (const std::string& id : stats->GetStatusEffects(show != StatusEffectType::All, StatusEffect::Type(show))) {
        std::erase(stale, id);
        if (const Row* row = statusEffects.Find(id)) {
            if (row->widget) row->widget->UpdateStatusEffect();
        } else {
            AddRow(id);
        }
    }
    for (const std::string& id : stale | std::views::reverse) {
        if (const Row* row = statusEffects.Find(id)) Destroy(row->root);
        statusEffects.Remove(id);
    }
}

void StatusEffectsUI::AddRow(const std::string& id) {
    if (!templateStatusEffect) return;
    const Ref<SceneObject> root =
        Instantiate(templateStatusEffect, {.parent = container ? container->Owner() : Owner()});
    const Ref<StatusEffectUI> widget = root->GetComponentInChildren<StatusEffectUI>();
    // Recorded even when the template has no `StatusEffectUI`, so that the object is not added
    // twice and can be destroyed later.
    statusEffects[id] = {root, widget};
    if (widget) widget->Setup(stats, id);
}

void StatusEffectsUI::Describe(Fields& fields) {
    StatsWidget::Describe(fields);
    fields("show", show);
    fields("templateStatusEffect", templateStatusEffect);
    fields("container", container);
}

}  // namespace Tessera
