#pragma once

#include "modules/stats/stats_target.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tessera {

/// Shows something of the target's stats, and refreshes on every notice of one kind. If it finds no stats in its first
/// frame, it stays as it was authored.
class StatsWidget : public Component {
public:
    TargetSceneObject target{TargetSceneObject::Target::Player};

    /// Inactive children count too. Nothing when the widget has not been told what to show.
    Ref<Stats> GetStatsTarget() const;

    void Describe(Fields& fields) override { fields("target", target); }
    void FirstFrame() override;
    void Destroyed() override;
    void ApplicationQuitting() override { exitingApplication = true; }

protected:
    explicit StatsWidget(Stats::Topic topic) : topic(topic) {}

    virtual bool HasSubject() const { return true; }
    virtual void Refresh() = 0;

    /// Those it listens to.
    Ref<Stats> stats;

private:
    void OnNotice(const Stats::EventArgs&) { Refresh(); }

    Stats::Topic topic;
    bool exitingApplication = false;
};

/// A widget for one stat or attribute. Every part of it is optional.
class DefinitionWidget : public StatsWidget {
public:
    Ref<Image> icon;
    Ref<Graphic> color;
    Ref<Text> title, description, shortName, value;

    void Describe(Fields& fields) override;

protected:
    using StatsWidget::StatsWidget;

    /// Fills in all but `value`.
    void Show(const StatsDefinition& definition) const;
};

}  // namespace Tessera
