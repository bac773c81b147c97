/*
 * Holds the one game in memory and decides when it is read, replaced and freed. `Get` hands out
 * the loaded game or else loads the last save, and a new game starts when that cannot be read.
 * `NewGame` and `Load` both clear the way through `Unload`, which parks the old game instead of
 * freeing it at once.
 */
#include "craft/core/save/player_data.h"
#include "craft/core/save/save_system.h"
#include "engine/host/application.h"

namespace vornly::QuarrowEngine {
namespace {

std::unique_ptr<PlayerData> loaded;
std::unique_ptr<PlayerData> retired;  // the scene that played it may point into it until the frame ends

void Stamp(PlayerData& data, const std::string& name) {
  data.filename = name;
  data.version = Application::kVersion;
  data.last_save = nrbf::DateTime::LocalNow();
}

}  // namespace

PlayerData& PlayerData::Get() { return loaded ? *loaded : LoadLast(); }

bool PlayerData::IsLoaded() { return loaded != nullptr; }

std::string PlayerData::GetLastSave() {
  const std::string name = SaveSystem::GetLastSave();
  return name.empty() ? "player" : name;
}

bool PlayerData::HasSave(const std::string& name) { return SaveSystem::DoesFileExist(name); }

PlayerData& PlayerData::NewGame(const std::string& name) {
  Unload();
  loaded = std::make_unique<PlayerData>();
  Stamp(*loaded, name);
  return *loaded;
}

PlayerData* PlayerData::Load(const std::string& name) {
  if (loaded && loaded->filename == name) return loaded.get();
  Unload();
  loaded = SaveSystem::LoadFile(name);
  if (!loaded) return nullptr;
  // A copied file still holds its old name, and would be saved over the original.
  loaded->filename = name;
  loaded->FixData();
  return loaded.get();
}

PlayerData& PlayerData::AutoLoad(const std::string& name) {
  return loaded || Load(name) ? *loaded : NewGame(name);
}

void PlayerData::Unload() {
  // With nothing loaded, `retired` must be left alone, or moving a null pointer in would free the
  // parked game early.
  if (loaded) retired = std::move(loaded);
}

void PlayerData::Delete(const std::string& name) {
  if (loaded && loaded->filename == name) NewGame(name);
  SaveSystem::DeleteFile(name);
}

bool PlayerData::Save(std::string name) {
  if (!SaveSystem::IsValidFilename(name)) return false;
  // Stamped before writing, so that the file itself carries the name, version and time; a failed
  // write leaves the new stamps in memory.
  Stamp(*this, name);
  if (!SaveSystem::SaveFile(name, *this)) return false;
  SaveSystem::SetLastSave(name);
  return true;
}

}  // namespace vornly::QuarrowEngine
