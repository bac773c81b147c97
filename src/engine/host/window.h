#pragma once

#include "engine/core/math.h"
#include "engine/gpu/device.h"
#include "engine/scene/scenes.h"

struct SDL_Window;

namespace vornly {

class Engine;

/// The desktop window that stands in for the phone's screen. It must outlive the engine that draws to it.
class Window {
 public:
  /// `size` is in portrait. Throws a `StartupError` when there is no display.
  explicit Window(IVec2 size);
  Window(const Window&) = delete;
  ~Window();

  Gpu::WindowSurface surface() const;

  /// Runs frames at the target rate until the window is closed, a signal arrives or the game quits.
  void Run(Engine& engine);

 private:
  void PollEvents();
  void FollowScreen();
  /// Swaps the window's sides and keeps it all on the desktop.
  void Turn();
  IVec2 PixelSize() const;

  SDL_Window* window_ = nullptr;
  Orientation orientation_ = Orientation::Portrait;
  /// The size last asked for, and what the desktop had room for.
  IVec2 wanted_{}, fitted_{};
};

}  // namespace vornly
