#include "engine/scene/scenes.h"

#include <malloc.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace vornly::Scenes {
namespace {

struct Pending {
  const SceneDefinition* scene;
  std::shared_ptr<SceneLoad> load;  // none when it is all done in one frame
  size_t preloaded = 0;
};

std::map<std::string, SceneDefinition, std::less<>> registered;
std::optional<Pending> pending;
std::string active_name;
double entered_at = 0;

bool Request(std::string_view name, std::shared_ptr<SceneLoad> load) {
  const auto found = registered.find(name);
  if (found == registered.end()) {
    Log::Error("There is no scene named {}", name);
    return false;
  }
  pending = Pending{&found->second, std::move(load)};
  return true;
}

void Enter(const SceneDefinition& scene) {
  Lifecycle::DestroyAll(Lifecycle::Scope::Scene);
  malloc_trim(0);  // what the old scene held goes back to the system before the next one is built
  // A pause belongs to the scene that made it: one left while paused would freeze the next for good.
  Time::SetScale(1);
  active_name = scene.name;
  entered_at = Time::PreciseNow();
  Entering(scene);
  Lifecycle::Build(scene.build);
  Lifecycle::RunStarts();
  Entered(scene);
  malloc_trim(0);  // and what the device held for it, which it lets go of only once the new one is made
}

}  // namespace

Event<const SceneDefinition&> Entering;
Event<const SceneDefinition&> Entered;

void Register(SceneDefinition scene) {
  if (!registered.try_emplace(scene.name, scene).second) Log::Error("Two scenes are named {}", scene.name);
}

bool Exists(std::string_view name) { return registered.contains(name); }

const std::string& ActiveName() { return active_name; }

float TimeSinceLoad() { return static_cast<float>(Time::PreciseNow() - entered_at); }

void Load(std::string_view name) { Request(name, nullptr); }

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  return Request(name, load) ? load : nullptr;
}

bool RunPendingLoad() {
  if (!pending) return false;
  auto& [scene, load, preloaded] = *pending;
  while (preloaded < scene->preload.size()) {
    Guarded(scene->preload[preloaded++]);
    if (!load) continue;
    load->progress = SceneLoad::kReady * static_cast<float>(preloaded) / (scene->preload.size() + 1);
    return false;
  }
  if (load) {
    load->progress = load->allow_activation ? 1 : SceneLoad::kReady;
    if (!load->allow_activation) return false;
  }
  Enter(*std::exchange(pending, std::nullopt)->scene);
  return true;
}

}  // namespace vornly::Scenes
