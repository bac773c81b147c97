#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace vornly {

enum class Orientation { Portrait, Landscape };

struct SceneDefinition {
  std::string name;
  /// Makes the objects with `Object::Create`, and wires them.
  std::function<void()> build;
  /// What the screen turns to when the scene is entered.
  Orientation orientation = Orientation::Portrait;
  /// Slow work that makes no objects, such as loading assets. An asynchronous load does one piece a frame.
  std::vector<std::function<void()>> preload;
};

/// An asynchronous load, shared between the engine and whoever started it.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  float progress = 0;            // waits at `kReady` until the scene is activated, then 1
  bool allow_activation = true;  // clear it to hold the scene back
};

/// One scene is active at a time, and it changes at the end of a frame. Of several loads the last one wins.
/// Loading an unknown scene is logged and changes nothing.
namespace Scenes {

void Register(SceneDefinition scene);
bool Exists(std::string_view name);
/// Empty before the first scene.
const std::string& ActiveName();
/// Scaled seconds since the active scene was entered.
float TimeSinceLoad();

void Load(std::string_view name);
/// None for an unknown scene.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

/// The old scene is gone and the new one is not built yet: the time to reset what a scene may set up.
extern Event<const SceneDefinition&> Entering;
/// The new scene is created and started.
extern Event<const SceneDefinition&> Entered;

/// For the frame only: takes a load further, and changes scene when that is due. True when it did.
bool RunPendingLoad();

}  // namespace Scenes
}  // namespace vornly
