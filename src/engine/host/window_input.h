#pragma once

union SDL_Event;
struct SDL_Window;

namespace vornly {

/// Passes on to `Input` what an event says about keys, mouse, fingers or gamepads.
void FeedWindowInput(const SDL_Event& event, SDL_Window& window);

}  // namespace vornly
