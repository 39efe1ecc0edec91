#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/base/event.h"

/// The app-events client. It keeps its events in a file of the data folder; nothing goes over a network.
namespace Platform::AppEvents {

inline constexpr std::string_view FILE_NAME = "app-events.jsonl";

struct Parameter {
    std::string_view name;
    int value;
};

/// Completes in the next frame. `onHideGame` hears whether the game is shown, whenever it leaves the foreground or
/// comes back to it.
void Initialise(Listener<> onComplete, Listener<bool> onHideGame = {});
bool IsInitialised();
/// This client has no accounts.
constexpr bool IsLoggedIn() { return false; }

/// Records that the player has come to the game.
void ActivateApp();
void LogAppEvent(std::string_view name, std::optional<float> valueToSum, std::initializer_list<Parameter> parameters);

/// The client's diagnostic lines go to the engine's log.
void AddLogLine(std::string_view line);

}  // namespace Platform::AppEvents
