#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace Platform {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class Verbosity { Info, Suppress };

    /// It is never logged or written down.
    std::string appToken;
    Environment environment = Environment::Sandbox;
    /// Without this, `Suppress` counts as `Info`.
    bool allowSuppressLogLevel = false;
    Verbosity logLevel = Verbosity::Info;
    /// Whether leaving the foreground is recorded too.
    bool sendInBackground = false;
};

/// The attribution client. It keeps the game's launches and returns in a file of the data folder; nothing goes over a
/// network.
class Attribution : public Component {
public:
    static constexpr std::string_view FILE_NAME = "attribution.jsonl";

    void Begin(AttributionConfig newConfig);

    void ApplicationPaused(bool paused) override;

private:
    void Record(std::string_view event) const;

    std::optional<AttributionConfig> config;
};

}  // namespace Platform
