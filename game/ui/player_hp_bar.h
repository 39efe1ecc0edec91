#pragma once

#include "game/gunship.h"
#include "modules/stats/stats.h"
#include "platform/services/progress_bar.h"

namespace Gunship {

/// Shows the player's "health". It starts full, whatever the health, and follows it from the first change on.
class PlayerHpBar : public Component {
public:
    Ref<ProgressBar> progressor;
    Ref<Stats> stats;

    void Enabled() override;
    void FirstFrame() override;
    void Describe(Fields& fields) override;

private:
    void ChangeHp(const Stats::EventArgs& args);
    void ShowHealthOf(Ref<Stats> source) const;
};

}  // namespace Gunship
