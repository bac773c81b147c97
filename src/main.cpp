/*
 * Parses the command line over windowed defaults with a random seed, then builds window, engine
 * and game in that order. The engine takes the window's surface, and being declared later it is
 * destroyed first.
 */
#include <random>

#include "content/game.h"
#include "engine/core/log.h"
#include "engine/host/command_line.h"
#include "engine/host/window.h"

int main(int argc, char** argv) try {
  using namespace vornly;
  GameOptions defaults;
  defaults.engine.headless = false;
  defaults.engine.seed = std::random_device()();
  std::optional<GameOptions> options =
      CommandLine("A talking pet and its games.").Parse(argc, argv, defaults);
  if (!options) return 0;

  Window window(options->engine.size);
  options->engine.surface = window.surface();
  Engine engine(options->engine);
  content::StartGame(*options);
  window.Run(engine);
  return 0;
} catch (const std::exception& fault) {
  vornly::Log::Error("{}", fault.what());
  return 1;
}
