#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store that outlives the process. A read gives its fallback when the key is absent or holds
/// another type. Changes reach the disk within about a second, from another thread. Main thread only.
namespace vornly::Settings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);
void RemoveAll();

/// Returns once the disk has every change. Only the engine needs it: on going to the background and at exit.
void Save();

// For the engine.

/// Reads the file; one that cannot be read is set aside.
void Open(const std::filesystem::path& file);
/// Where `Open` set a file aside, so that the player can be told; empty when it did not.
const std::filesystem::path& KeptFile();
void RunFrame();

}  // namespace vornly::Settings
