/*
 * Appends named events, each with an optional number and integer parameters, as JSON members to a
 * local event file. Start-up hangs a component on the service host, which passes on pauses and
 * holds the ready flag. Logging does not look at that flag, so events can be recorded before
 * start-up completes.
 */
#include "platform/services/app_events.h"

#include <fmt/format.h>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/object/json.h"
#include "platform/services/event_file.h"
#include "platform/services/service_host.h"

namespace Platform {
namespace {

class AppEventsClient : public Component {
public:
    bool initialised = false;
    Listener<bool> onHideGame;

    void ApplicationPaused(bool paused) override { onHideGame(!paused); }
};

EngineLocal<Ref<AppEventsClient>> client;

}  // namespace

void AppEvents::Initialise(Listener<> onComplete, Listener<bool> onHideGame) {
    *client = ServiceHost::Get().Owner().GetOrAddComponent<AppEventsClient>();
    // An empty listener leaves the one from an earlier call in place.
    if (onHideGame) (*client)->onHideGame = onHideGame;
    (*client)->CallAfter(0, [onComplete] {
        (*client)->initialised = true;
        onComplete();
    });
}

// Before `Initialise` there is no component yet, hence the first test.
bool AppEvents::IsInitialised() { return *client && (*client)->initialised; }

void AppEvents::ActivateApp() { LogAppEvent("App Activated", {}, {}); }

void AppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            std::initializer_list<Parameter> parameters) {
    std::vector<std::string> members;
    for (const auto& [key, value] : parameters) members.push_back(fmt::format("{}:{}", Json::Quote(key), value));
    // JSON has no NaN or infinity, so such a sum is left out; 2.5 gives `,"value":2.5`.
    const std::string sum = valueToSum && std::isfinite(*valueToSum) ? fmt::format(",\"value\":{}", *valueToSum) : "";
    AppendEvent(FILE_NAME,
                fmt::format(R"("event":{}{},"parameters":{{{}}})", Json::Quote(name), sum, fmt::join(members, ",")));
}

void AppEvents::AddLogLine(std::string_view line) { Log::Info(line); }

}  // namespace Platform
