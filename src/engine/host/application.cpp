/*
 * Holds the app's state in globals that the game and the host both use. `Start` fixes the headless
 * flag and the data folder, so it belongs before code that reads them; until then the folder is
 * empty and the run counts as headless. `Quit` only raises a flag for the host's loop to test.
 */
#include "engine/host/application.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "engine/host/settings.h"

namespace vornly::Application {
namespace {

namespace fs = std::filesystem;

fs::path data_folder;
bool headless = true;
bool in_background = false;
bool wants_to_quit = false;
int target_frame_rate = 0;
std::set<std::string, std::less<>> refused;

fs::path UserDataFolder() {
  // A relative XDG_DATA_HOME is passed over, as it would depend on the working directory.
  // HOME=/home/me gives /home/me/.local/share/vornly.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "vornly";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StartupError("There is no home folder to keep games in: pass --data-dir.");
  return fs::path(home) / ".local/share/vornly";
}

}  // namespace

Event<bool> BackgroundChanged;

const fs::path& DataFolder() { return data_folder; }
bool IsHeadless() { return headless; }
int TargetFrameRate() { return target_frame_rate; }
void SetTargetFrameRate(int frames_per_second) { target_frame_rate = frames_per_second; }
bool InBackground() { return in_background; }
void Quit() { wants_to_quit = true; }
bool WantsToQuit() { return wants_to_quit; }

bool HasPermission(std::string_view name) { return !refused.contains(name); }

void RequestPermission(std::string_view name) {
  Log::Info("Permission {} is {}", name, HasPermission(name) ? "granted" : "refused");
}

void RefusePermission(std::string_view name) { refused.emplace(name); }

void Start(fs::path folder, bool is_headless) {
  headless = is_headless;
  data_folder = fs::absolute(folder.empty() ? UserDataFolder() : folder);
  std::error_code error;
  fs::create_directories(data_folder, error);
  if (error) {
    throw StartupError(fmt::format("Cannot make the data folder {} ({}): choose another with --data-dir.",
                                   data_folder.string(), error.message()));
  }
}

void SetInBackground(bool value) {
  // A repeated value ends here, and listeners already find the new state in `InBackground`.
  if (std::exchange(in_background, value) == value) return;
  BackgroundChanged(value);
  // Comes after the listeners, so that settings they change are saved too.
  if (value) Settings::Save();
}

}  // namespace vornly::Application
