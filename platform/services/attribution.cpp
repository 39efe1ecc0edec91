/*
 * Records a launch when it is begun, then each return to the foreground and, if configured, each
 * departure. The stored configuration doubles as the sign that it has begun, so pauses before that
 * leave no record.
 */
#include "platform/services/attribution.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/object/enum_names.h"
#include "platform/services/event_file.h"

namespace Platform {

void Attribution::Begin(AttributionConfig newConfig) {
    // This must come before `Record`, which reads the configuration without testing that there is
    // one.
    config = std::move(newConfig);
    Record("Launch");
    if (config->allowSuppressLogLevel && config->logLevel == AttributionConfig::Verbosity::Suppress) return;
    Log::Info(config->appToken.empty() ? "Attribution has started, without an app token" : "Attribution has started");
}

void Attribution::ApplicationPaused(bool paused) {
    if (config && (!paused || config->sendInBackground)) Record(paused ? "Background" : "Foreground");
}

void Attribution::Record(std::string_view event) const {
    // Of the token, only whether there is one is written.
    AppendEvent(FILE_NAME, fmt::format(R"("event":"{}","environment":"{}","hasAppToken":{})", event,
                                       EnumName(config->environment), !config->appToken.empty()));
}

}  // namespace Platform
