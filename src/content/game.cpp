#include "content/game.h"

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

constexpr char kFirstScene[] = "StartScene";

}  // namespace

void StartGame(const GameOptions& options) {
  if (!Resources::Exists("Fonts/Text", ".ttf")) {
    throw StartupError(
        fmt::format("The assets are missing from {}. Run ./run to make them.", Resources::Folder().string()));
  }

  const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
  if (!Scenes::Exists(scene)) {
    throw StartupError(
        fmt::format("There is no scene \"{}\". Leave out --scene to start at the beginning.", scene));
  }
  Scenes::Load(scene);
}

}  // namespace vornly::content
