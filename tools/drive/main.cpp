/*
 * Plays one script through a driver and prints the figures. The arguments, the recording path and
 * the script are checked before the driver starts the game. After the script the recording is
 * saved, if one was asked for, and the figures go to standard output last. The exit code is 1 for
 * a script that did not finish or an exception that reaches `main`.
 */
#include <fstream>
#include <iostream>

#include "drive/script.h"
#include "engine/audio/audio.h"

int main(int argc, char** argv) try {
  using namespace vornly;
  std::string script_path, record_path;
  bool no_draw = false;
  CommandLine command_line("Plays the game from a script, with no window and no audio device.");
  command_line.Add("SCRIPT", script_path, "The script, or - for standard input");
  command_line.Add("--record", record_path, "Keep what the speaker would play in this WAV file");
  command_line.AddFlag("--no-draw", no_draw, "Draw only for a shot");
  const std::optional<GameOptions> options = command_line.Parse(argc, argv);
  if (!options) return 0;

  // A run may be long: a recording that could not be kept is refused before it.
  if (!record_path.empty()) {
    const auto target = std::filesystem::absolute(record_path);
    if (!std::filesystem::is_directory(target.parent_path()) || std::filesystem::is_directory(target)) {
      throw StartupError(
          fmt::format("Cannot record to {}: name a file in a folder that exists.", record_path));
    }
  }

  std::ifstream file;
  if (script_path != "-") {
    // On some platforms a folder opens like a file and yields no lines, which would pass for an
    // empty script.
    if (!std::filesystem::is_directory(script_path)) file.open(script_path);
    if (!file.is_open()) throw StartupError(fmt::format("Cannot read the script {}.", script_path));
  }

  drive::Driver driver({*options, !no_draw, !record_path.empty()});
  bool failed = true;
  Guarded([&] {
    drive::RunScript(driver, file.is_open() ? file : std::cin, std::cout);
    // Reached only if `RunScript` returns, so a script cut short by an exception leaves `failed`
    // set.
    failed = false;
  });
  if (!record_path.empty()) drive::SaveFile(record_path, Audio::Recording().EncodeWav());
  std::cout << driver.figures().ToJson().Dump() << std::endl;
  return failed ? 1 : 0;
} catch (const std::exception& fault) {
  vornly::Log::Error("{}", fault.what());
  return 1;
}
