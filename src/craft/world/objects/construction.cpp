/*
 * Makes constructions and keeps their saved records in step with them. CreateBuildMode gives a
 * preview without a record, Create finishes one at once, and Spawn rebuilds one from its record.
 * OnBuild writes the record, and OnDeath, hooked to the object's destruction, removes it.
 */
#include "craft/world/objects/construction.h"

#include "engine/scene/scenes.h"

namespace vornly::QuarrowEngine {

Construction* Construction::CreateBuildMode(const ConstructionData* data, Vec3 pos) {
  return data ? Make(data, data->construction_prefab, {pos}) : nullptr;
}

Construction* Construction::Create(const ConstructionData* data, Vec3 pos, std::optional<Quat> rot) {
  Construction* made = data ? Make(data, data->construction_prefab, {pos, rot}) : nullptr;
  if (made) made->FinishAtOnce();
  return made;
}

Construction* Construction::Spawn(const std::string& uid, Object* parent) {
  const BuiltConstructionData* record = PlayerData::Get().GetConstructed(uid);
  // A record that belongs to another scene gives no object here.
  const auto* kind = record && record->scene == Scenes::ActiveName()
                         ? ConstructionData::Get(record->construction_id)
                         : nullptr;
  return kind ? Make(kind, kind->construction_prefab, {record->pos, record->rot, uid, parent}) : nullptr;
}

void Construction::OnCreate() {
  Kind::OnCreate();
  select_->onDestroy.Add(this, &Construction::OnDeath);
}

void Construction::OnBuild() {
  if (!data) return;
  // The object takes the uid of its new record, by which SaveData and OnDeath find it again.
  SetUID(PlayerData::Get()
             .AddConstruction(data->id, Scenes::ActiveName(), GetPosition(), object().rotation(),
                              data->durability)
             .uid);
}

void Construction::OnDeath() {
  CountKill();
  PlayerData::Get().built_constructions.Remove(GetUID());
  MarkRemoved();
}

}  // namespace vornly::QuarrowEngine
