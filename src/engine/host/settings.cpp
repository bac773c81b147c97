/*
 * Keeps typed values in a sorted map and writes the whole map to one JSON file. Setters only
 * change memory and raise `changed`; `RunFrame` then hands a copy to another thread, at most once
 * per interval, while `Save` writes on the calling thread. `Open` comes first, as it sets the path
 * that both write to.
 */
#include "engine/host/settings.h"

#include <future>
#include <map>
#include <utility>
#include <variant>

#include "engine/core/file.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/stopwatch.h"

namespace vornly::Settings {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr double kWriteIntervalMs = 1000;

std::filesystem::path path;
Values values;
bool changed = false;
Stopwatch since_write;
std::future<bool> writing;
std::filesystem::path kept;

// The fallback's type picks the variant's alternative, and nothing is converted: `GetFloat` on a
// key set with `SetInt` gives the fallback.
template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto [place, added] = values.try_emplace(std::string(key), value);
  // Storing an equal value leaves `changed` alone, so it causes no write.
  if (added || std::exchange(place->second, value) != value) changed = true;
}

Values Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  Values parsed;
  // The file is written in key order, so each key goes in at the end: linear, where a search for each was
  // not.
  for (const auto& [key, value] : json.members()) {
    // Caught for each member, so one bad value costs only its own key. Text that is not JSON at
    // all throws out of `Parse` to `Open`.
    try {
      if (value.is_integer()) {
        parsed.insert_or_assign(parsed.end(), key, value.As<int>());
      } else if (value.is_number()) {
        parsed.insert_or_assign(parsed.end(), key, value.As<float>());
      } else {
        parsed.insert_or_assign(parsed.end(), key, value.As<std::string>());
      }
    } catch (const JsonError& fault) {
      Log::Warning("Dropped a setting: {}", fault.what());
    }
  }
  return parsed;
}

// Touches none of the globals, because it also runs on the writing thread.
bool Write(const std::filesystem::path& file, const Values& snapshot) {
  Json::Members members;
  for (const auto& [key, value] : snapshot) {
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  const std::error_code error = WriteFileSafely(file, Json(std::move(members)).Dump(2) + '\n');
  if (error) Log::Error("Cannot write the settings to {}: {}", file.string(), error.message());
  return !error;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Has(std::string_view key) { return values.contains(key); }

void Remove(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void RemoveAll() { changed |= !std::exchange(values, {}).empty(); }

void Save() {
  // `get` waits for the write under way, so two never work on the file at once. `RunFrame` cleared
  // `changed` when it started that write, so a failure has to be picked up here.
  const bool last_failed = writing.valid() && !writing.get();
  // A failed write leaves `changed` set, and a later call tries again.
  if (changed || last_failed) changed = !Write(path, values);
}

void Open(const std::filesystem::path& file) {
  path = file;
  values.clear();
  changed = false;
  kept.clear();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  std::string fault;
  if (const auto text = ReadFile(file, error)) {
    try {
      // Assigned only once the whole text has parsed; a throw leaves the values empty.
      values = Parse(*text);
      return;
    } catch (const JsonError& bad) {
      fault = fmt::format("cannot be read ({})", bad.what());
    }
  } else {
    fault = fmt::format("cannot be opened ({})", error.message());
  }
  // Moved away so that the next write does not replace what the player had.
  if (const auto aside = SetFileAside(file)) kept = *aside;
  Log::Error("The settings in {} {}, so defaults apply. The file {}.", file.string(), fault,
             kept.empty() ? "could not be moved" : "is now " + kept.string());
}

const std::filesystem::path& KeptFile() { return kept; }

void RunFrame() {
  if (!changed || since_write.milliseconds() < kWriteIntervalMs) return;
  // Assigning over a future from `std::async` blocks until its task ends, so a slow write would
  // stall the frame. `changed` stays set and a later frame tries again.
  if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // `std::async` copies the path and the values, so the game may go on changing settings
  // meanwhile. Each write holds every value, so it also makes up for an earlier one that failed.
  writing = std::async(std::launch::async, Write, path, values);
  changed = false;
  since_write = {};
}

}  // namespace vornly::Settings
