#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/math.h"
#include "engine/gpu/device.h"

namespace vornly {

struct EngineOptions {
  std::filesystem::path data_folder;  // empty: the user's
  IVec2 size{480, 800};               // pixels, in portrait
  int64_t seed = 0;
  int shader_level = 0;  // above 0: report no more than this
  bool validate = false;
  /// No window and no devices, and other threads are waited for at fixed frames, so that runs repeat.
  bool headless = true;
  Gpu::WindowSurface surface;  // the window's, if there is one
};

/// Wall time that the latest frame took.
struct FrameCost {
  double logic_ms = 0;
  double drawing_ms = 0;
  double load_ms = 0;  // 0 unless the scene changed
};

/// Starts the engine's systems, runs them frame by frame and shuts them down. One in a process.
class Engine {
 public:
  /// Throws a `StartupError` when the game cannot run here.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  ~Engine();

  /// Without drawing, visibility is still worked out.
  FrameCost RunFrame(float real_seconds, bool draw);

 private:
  void RunPhysicsSteps();
};

}  // namespace vornly
