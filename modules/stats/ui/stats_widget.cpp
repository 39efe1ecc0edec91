/*
 * Ties a widget to the stats of its target and fills in the parts that show a definition. The
 * first frame looks the stats up once, subscribes to one topic and to `onRestore`, and draws.
 * Destruction takes both subscriptions back.
 */
#include "modules/stats/ui/stats_widget.h"

namespace Tessera {

Ref<Stats> StatsWidget::GetStatsTarget() const {
    return HasSubject() ? FindStats(target, Owner(), Inactive::Include) : nullptr;
}

void StatsWidget::FirstFrame() {
    stats = GetStatsTarget();
    if (!stats) return;
    (*stats.*topic).Add(this, &StatsWidget::OnNotice);
    // Loading writes stats and attributes without a notice on their topics, so this is how the
    // widget learns of them.
    stats->onRestore.Add(this, &StatsWidget::Refresh);
    Refresh();
}

void StatsWidget::Destroyed() {
    // A widget that found no stats has not subscribed to anything.
    if (exitingApplication || !stats) return;
    (*stats.*topic).Remove(this, &StatsWidget::OnNotice);
    stats->onRestore.Remove(this, &StatsWidget::Refresh);
}

void DefinitionWidget::Describe(Fields& fields) {
    StatsWidget::Describe(fields);
    fields("icon", icon);
    fields("color", color);
    fields("title", title);
    fields("description", description);
    fields("shortName", shortName);
    fields("value", value);
}

void DefinitionWidget::Show(const StatsDefinition& definition) const {
    if (icon) icon->overrideSprite = definition.icon;
    if (color) color->color = definition.color;
    if (title) title->SetText(definition.title.GetText());
    if (description) description->SetText(definition.description.GetText());
    if (shortName) shortName->SetText(definition.shortName);
}

}  // namespace Tessera
