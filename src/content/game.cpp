/*
 * Brings the game up in a fixed order: check the assets, register the content, then pick and load
 * a scene.
 */
#include "content/game.h"

#include "content/craft/craft_content.h"
#include "content/pet/pet_content.h"
#include "content/puzzle/puzzle_content.h"
#include "content/runner/runner_content.h"
#include "content/shell/shell_content.h"
#include "engine/host/settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "services/store/store.h"

namespace vornly::content {

void StartGame(const GameOptions& options) {
  // One font stands for the whole set of assets, so a partly filled folder passes this test.
  if (!Resources::Exists("Fonts/Text", ".ttf")) {
    throw StartupError(
        fmt::format("The assets are missing from {}. Run ./run to make them.", Resources::Folder().string()));
  }

  RegisterShell();
  RegisterPetContent();
  RegisterPuzzleMenu();
  RegisterPuzzleGame();
  RegisterCraftContent();
  RegisterRunnerContent();

  const std::string scene = options.scene.empty() ? kStartScene : options.scene;
  // This has to follow the registrations above, since a scene is known by its name only once it is
  // registered.
  if (!Scenes::Exists(scene)) {
    throw StartupError(
        fmt::format("There is no scene \"{}\". Leave out --scene to start at the beginning.", scene));
  }
  AddAdverts(options.ads);
  Scenes::Load(scene);
  // A name here means that a settings file was put aside, and the notice tells the player where it
  // is.
  if (!Settings::KeptFile().empty()) {
    ShowKeptNotice("Your settings could not be read, so they start afresh.", Settings::KeptFile());
  }
}

}  // namespace vornly::content
