#pragma once

#include <vector>

#include "craft/core/save/player_data.h"

/// One file for each save name, in the data folder. An invalid name does nothing.

namespace vornly::QuarrowEngine::SaveSystem {

bool IsValidFilename(std::string_view name);
bool DoesFileExist(const std::string& name);
/// A failure is logged, and leaves the old file whole.
bool SaveFile(const std::string& name, const PlayerData& data);
/// A file that cannot be read is logged and moved aside, so that no new game is saved over it.
std::unique_ptr<PlayerData> LoadFile(const std::string& name);
void DeleteFile(const std::string& name);
std::vector<std::string> GetAllSave();

/// Empty when there is none.
std::string GetLastSave();
void SetLastSave(const std::string& name);

}  // namespace vornly::QuarrowEngine::SaveSystem
