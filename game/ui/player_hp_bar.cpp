/*
 * Turns the player's "health" attribute into a progress bar value. Enabling the bar shows the
 * current ratio, and FirstFrame subscribes to attribute changes, which lead through ChangeHp to
 * ShowHealthOf.
 */
#include "game/ui/player_hp_bar.h"

#include "core/services/hooks.h"

namespace Gunship {
namespace {

constexpr std::string_view HEALTH = "health";

Ref<Stats> PlayerStats() { return HookPlayer::Instance() ? HookPlayer::Instance()->Get<Stats>() : nullptr; }

}  // namespace

// Looks the stats up afresh, because the member is not assigned until FirstFrame.
void PlayerHpBar::Enabled() { ShowHealthOf(PlayerStats()); }

void PlayerHpBar::FirstFrame() {
    stats = PlayerStats();
    if (!stats) return;
    stats->AddOnChangeAttr({this, &PlayerHpBar::ChangeHp});
    if (progressor) progressor->SetProgress(1);
}

void PlayerHpBar::ChangeHp(const Stats::EventArgs& args) {
    // The event covers other attributes too, so those are filtered out.
    if (args.name == HEALTH) ShowHealthOf(stats);
}

void PlayerHpBar::ShowHealthOf(Ref<Stats> source) const {
    // 30 of 120 gives 0.25. The last argument is the result for a maximum of 0.
    if (source && progressor)
        progressor->SetProgress(DivideOr(source->GetAttrValue(HEALTH), source->GetAttrMaxValue(HEALTH), 0));
}

void PlayerHpBar::Describe(Fields& fields) {
    fields("progressor", progressor);
    fields("stats", stats);
}

}  // namespace Gunship
