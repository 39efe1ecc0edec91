#pragma once

#include <string>

#include "platform/base/engine_local.h"
#include "platform/base/maths.h"

namespace Platform {

/// The running program. The engine fills this in; everything else reads it.
class Application {
public:
    static Application& Current() { return *current; }

    /// The program ends when this frame does.
    void Quit() { quitAsked = true; }

    /// For preferences, analytics and screenshots. It may not exist yet.
    std::string dataFolder;
    /// In pixels; never less than one either way.
    Vector2 screenSize{1280, 720};
    /// Without a window or a sound device.
    bool headless = true;
    /// Out of the foreground.
    bool paused = false;
    bool quitAsked = false;
    /// From the first `ApplicationQuitting()` on.
    bool quitting = false;

private:
    static inline EngineLocal<Application> current;
};

/// Where this user's programs keep their data, with our own folder's name at the end.
std::string DefaultDataFolder();

/// The nearest folder named "content" beside or above the executable; empty when there is none.
std::string DefaultContentFolder();

}  // namespace Platform
