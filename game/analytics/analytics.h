#pragma once

#include "game/gunship.h"
#include "platform/base/engine_local.h"
#include "platform/scene/component.h"

namespace Gunship {

/// Reports the levels that are started, lost and won to the app-events service.
class MyAppEvents : public Component {
public:
    static constexpr std::string_view Analysis_Event_Level_Started = "Level Started";
    static constexpr std::string_view Analysis_Event_Level_Failed = "Level Failed";
    static constexpr std::string_view Analysis_Event_Level_Complete = "Level Complete";

    /// The one created last.
    static inline EngineLocal<Ref<MyAppEvents>> instance;

    void LogLevelStartedEvent(int levelID) const { LogLevelEvent(Analysis_Event_Level_Started, levelID); }
    void LogLevelFailedEvent(int levelID) const { LogLevelEvent(Analysis_Event_Level_Failed, levelID); }
    void LogLevelCompleteEvent(int levelID) const { LogLevelEvent(Analysis_Event_Level_Complete, levelID); }

    void Created() override { *instance = this; }
    void FirstFrame() override;
    void ApplicationPaused(bool paused) override;
    static void DescribeMethods(Methods& methods);

private:
    static void LogLevelEvent(std::string_view name, int levelID);
    void OnInitComplete();
    void OnHideGame(bool isGameShown);
};

/// Starts the attribution service at launch.
class MyAttribution : public Component {
public:
    /// Identifies this app to the service. It belongs to a deployment, so it is authored, and it is never logged.
    std::string androidToken;

    static void InitAttribution(std::string appToken);

    void FirstFrame() override { InitAttribution(androidToken); }
    void Describe(Fields& fields) override;
};

/// Marks the object that holds the analytics components.
class AnalysisManager : public Component {
public:
    enum class AnalysisType { AppEvents, EngineAnalytics };

    static inline EngineLocal<Ref<AnalysisManager>> instance;

    void Created() override { *instance = this; }
};

}  // namespace Gunship
