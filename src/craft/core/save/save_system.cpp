/*
 * Stores each game as one file in the data folder, and the last used name in the settings. A name
 * passes `IsValidFilename` before `PathOf` turns it into a path that is read, written or removed.
 * Saving encodes the game and writes the bytes; loading reads and decodes them, and on failure
 * moves the file aside and returns null.
 */
#include "craft/core/save/save_system.h"

#include <set>

#include "craft/core/save/save_format.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "services/store/store.h"

namespace vornly::QuarrowEngine::SaveSystem {
namespace {

namespace fs = std::filesystem;

constexpr char kEnding[] = ".quarrow";
constexpr char kLastSaveKey[] = "last_save_quarrow";
// A long game saves a few megabytes; a file far larger is refused unread, before it can fill the memory.
constexpr size_t kLargestSave = size_t{64} << 20;

fs::path PathOf(const std::string& name) { return Application::DataFolder() / (name + kEnding); }

}  // namespace

bool IsValidFilename(std::string_view name) {
  using std::literals::operator""sv;
  // The `sv` literal keeps the NUL after the dot as a character to look for, where a plain C
  // string would end before it. An empty or blank name fails the first test, and `a.b` the second.
  return name.find_first_not_of(" \t\n\v\f\r") != name.npos && name.find_first_of("./\0"sv) == name.npos;
}

bool DoesFileExist(const std::string& name) {
  std::error_code ignored;
  return IsValidFilename(name) && fs::exists(PathOf(name), ignored);
}

bool SaveFile(const std::string& name, const PlayerData& data) {
  if (!IsValidFilename(name)) return false;
  const std::error_code error = WriteFileSafely(PathOf(name), EncodeSave(data));
  if (error) Log::Error("Error Saving Data {}: {}", name, error.message());
  return !error;
}

std::unique_ptr<PlayerData> LoadFile(const std::string& name) {
  // A missing file gives null without a log entry or a notice, unlike one that exists but cannot
  // be read.
  if (!DoesFileExist(name)) return nullptr;
  std::string reason;
  try {
    std::error_code error;
    // Success returns here, so the code after the try block handles failures alone.
    if (const auto bytes = ReadFile(PathOf(name), error, kLargestSave)) return DecodeSave(*bytes);
    reason = error == std::errc::file_too_large
                 ? fmt::format("it is larger than any save, {} MiB", kLargestSave >> 20)
                 : "it cannot be opened: " + error.message();
  } catch (const std::bad_alloc&) {
    // Caught ahead of `std::exception`, its base class, which would otherwise take it.
    reason = "there is not enough memory to read it";
  } catch (const std::exception& fault) {
    reason = fault.what();
  }
  const auto aside = SetFileAside(PathOf(name));
  Log::Error("Error Loading Data {}: {}{}", name, reason,
             aside ? "; kept as " + aside->filename().string() : "");
  if (aside) ShowKeptNotice("Your saved game could not be read, so a new one begins.", *aside);
  return nullptr;
}

void DeleteFile(const std::string& name) {
  std::error_code ignored;
  if (IsValidFilename(name)) fs::remove(PathOf(name), ignored);
}

std::vector<std::string> GetAllSave() {
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Application::DataFolder(), ignored)) {
    const std::string file = entry.path().filename();
    // A valid name has no dot, so the text before the first one is the whole name: `farm.quarrow`
    // gives `farm`. The set sorts the names.
    if (file.ends_with(kEnding)) names.insert(file.substr(0, file.find('.')));
  }
  return {names.begin(), names.end()};
}

std::string GetLastSave() { return Settings::GetString(kLastSaveKey); }

void SetLastSave(const std::string& name) {
  if (IsValidFilename(name)) Settings::SetString(kLastSaveKey, name);
}

}  // namespace vornly::QuarrowEngine::SaveSystem
