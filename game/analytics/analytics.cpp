/*
 * Passes app lifecycle and level events to the app-events service and starts attribution.
 * Initialisation begins on the first frame, and its callback logs the state before activating the
 * app. A return from pause either activates the app again or restarts initialisation. The level
 * methods share one helper and differ only in the event name.
 */
#include "game/analytics/analytics.h"

#include "platform/base/format.h"
#include "platform/object/methods.h"
#include "platform/services/app_events.h"
#include "platform/services/attribution.h"

namespace Gunship {

void MyAppEvents::FirstFrame() {
    AppEvents::Initialise({this, &MyAppEvents::OnInitComplete}, {this, &MyAppEvents::OnHideGame});
}

void MyAppEvents::OnInitComplete() {
    AppEvents::AddLogLine(
        FormatText("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'",
                   {Value(AppEvents::IsLoggedIn()).ToText(), Value(AppEvents::IsInitialised()).ToText()}));
    AppEvents::ActivateApp();
}

void MyAppEvents::OnHideGame(bool isGameShown) {
    AppEvents::AddLogLine("Is game shown: " + Value(isGameShown).ToText());
}

void MyAppEvents::ApplicationPaused(bool paused) {
    if (paused) return;
    // Coming back before initialisation has finished starts it again with `ActivateApp` itself as
    // the callback, so this route skips the log line of `OnInitComplete`.
    AppEvents::IsInitialised() ? AppEvents::ActivateApp() : AppEvents::Initialise({this, AppEvents::ActivateApp});
}

void MyAppEvents::LogLevelEvent(std::string_view name, int levelID) {
    // Losing level 4 sends "Level Failed" with the parameter levelID = 4.
    AppEvents::LogAppEvent(name, std::nullopt, {{"levelID", levelID}});
}

void MyAppEvents::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("LogLevelStartedEvent", &MyAppEvents::LogLevelStartedEvent);
    methods("LogLevelFailedEvent", &MyAppEvents::LogLevelFailedEvent);
    methods("LogLevelCompleteEvent", &MyAppEvents::LogLevelCompleteEvent);
}

void MyAttribution::InitAttribution(std::string appToken) {
    const AttributionConfig config{.appToken = std::move(appToken),
                                   .environment = AttributionConfig::Environment::Production,
                                   .allowSuppressLogLevel = true,
                                   .logLevel = AttributionConfig::Verbosity::Info,
                                   .sendInBackground = true};
    // The service gets a scene object of its own, apart from the one that holds this component.
    SceneObject::Create("Attribution")->AddComponent<Attribution>()->Begin(config);
}

void MyAttribution::Describe(Fields& fields) { fields("androidToken", androidToken); }

}  // namespace Gunship
