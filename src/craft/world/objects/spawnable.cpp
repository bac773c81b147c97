/*
 * Creates uncrafted objects in two steps: Create writes a record to the saved game, and Spawn
 * builds the object from that record. New and reloaded objects thus share one path.
 */
#include "craft/world/objects/spawnable.h"

#include "engine/scene/scenes.h"

namespace vornly::QuarrowEngine {

Spawnable* Spawnable::Create(const SpawnData* data, Vec3 pos, Quat rot, float scale) {
  if (!data || !data->prefab) return nullptr;
  return Spawn(PlayerData::Get().AddSpawnedObject(data->id, Scenes::ActiveName(), pos, rot, scale).uid);
}

Spawnable* Spawnable::Spawn(const std::string& uid, Object* parent) {
  const SpawnedData* record = PlayerData::Get().GetSpawnedObject(uid);
  // A record from another scene gives null and stays in the save for when that scene is active.
  const SpawnData* kind =
      record && record->scene == Scenes::ActiveName() ? SpawnData::Get(record->id) : nullptr;
  if (!kind) return nullptr;
  return Make(kind, kind->prefab, {record->pos, record->rot, uid, parent}, [&](Spawnable& made) {
    // This multiplies the template's scale, so it must run once per instance.
    made.object().SetLocalScale(made.object().local_scale() * record->scale);
  });
}

}  // namespace vornly::QuarrowEngine
