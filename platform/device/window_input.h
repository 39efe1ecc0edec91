#pragma once

union SDL_Event;

namespace Platform {

class Window;

/// Passes a touch, a key, typed text or a mouse event on to `InputFeed`, and passes over any other.
void FeedInput(const SDL_Event& event, const Window& window);

}  // namespace Platform
