/*
 * Plans regrowth in the saved game and carries it out later, and also fills a place with objects
 * on a timer. CreateRegrowth picks place, rotation and scale in advance and stores them in
 * `world_regrowth` under the source's UID. SpawnRegrowth is static and works from such a record
 * alone, so it does not need the source to exist any more. Spawner skips that step: it places its
 * objects directly, and keeps only its timer in the saved game.
 */
#include "craft/world/objects/regrowth.h"

#include "craft/core/chance.h"
#include "craft/core/physics_tool.h"
#include "craft/core/the_game.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/spawnable.h"
#include "engine/scene/scenes.h"

namespace vornly::QuarrowEngine {

void Regrowth::OnCreate() {
  SelectablePart::OnCreate();
  if (type != RegrowthType::OnDeath) return;
  // An object with both components can call the same handler twice; the check for a pending UID in
  // CreateRegrowth then keeps the first record.
  if (Destructible* destruct = object().Get<Destructible>())
    destruct->onDeath.Add(this, &Regrowth::CreateRegrowth);
  if (Item* item = object().Get<Item>()) item->onDestroy.Add(this, &Regrowth::CreateRegrowth);
}

void Regrowth::OnStart() {
  // A source that the save lists as removed must not start new growth each time its scene loads.
  if (type == RegrowthType::OnCreate && !PlayerData::Get().IsObjectRemoved(GetUID())) CreateRegrowth();
}

void Regrowth::CreateRegrowth() {
  const SObject* kind = object().Get<SObject>();
  const IdData* definition = spawn_data || !kind ? spawn_data : kind->GetData();
  auto& pending = PlayerData::Get().world_regrowth;
  // The UID is the record's key, so a source without one cannot regrow, and one source has at most
  // one record waiting.
  if (!definition || !HasUID() || pending.Contains(GetUID())) return;
  if (SObject::CountSceneObjects(definition, GetPosition(), range) >= max) return;
  const std::optional<Vec3> place = FindPosition();
  if (!place) return;

  Random& random = Random::Shared();
  const Quat own = object().rotation();
  // Only the turn about the vertical is random: the object's own x tilt stays and z becomes 0.
  const Quat rot = random_rotation ? Euler(EulerAngles(own).x, random.Range(0.f, 360.f), 0) : own;
  const float scale = random_scale ? random.Range(0.75f, 1.25f) : 1;
  pending[GetUID()] = {
      {{GetUID(), Scenes::ActiveName(), *place}, rot}, definition->id, scale, duration, probability};
}

std::optional<Vec3> Regrowth::FindPosition() const {
  for (int attempt = 0; attempt < 10; ++attempt) {
    Vec3 place = RandomPointAround(GetPosition(), 0, range);
    // The search starts 10 above the drawn point, to find floor on higher ground. A miss keeps the
    // drawn point, which the next check, from just above it, then has to confirm.
    place = PhysicsTool::FindGroundPosition(place + kUp * 10.f, 20, valid_floor).value_or(place);
    if (PhysicsTool::FindGroundPosition(place + kUp * 0.5f, 1, valid_floor)) return place;
  }
  return std::nullopt;
}

void Regrowth::SpawnRegrowth(RegrowthData record) {
  // The chance is drawn here, not when the record is made, so a probability of 0 still leaves a
  // record that yields nothing.
  if (!(Random::Shared().Value() < record.probability) || record.scene != Scenes::ActiveName()) return;
  const CraftData* craftable = CraftData::Get(record.data_id);
  if (!craftable) {
    Spawnable::Create(SpawnData::Get(record.data_id), record.pos, record.rot, record.scale);
  } else if (Object* made = SObject::Create(craftable, record.pos)) {
    // The scale multiplies the template's own: 1.2 on a template of 2 gives 2.4.
    made->SetRotation(record.rot).SetLocalScale(made->local_scale() * record.scale);
  }
}

void Spawner::OnStart() {
  if (const UniqueID* id = object().Get<UniqueID>()) timer_key_ = id->GetSubUID("timer");
  spawn_timer_ = PlayerData::Get().GetCustomFloat(timer_key_);
}

void Spawner::OnFrame() {
  if (TheGame::Paused()) return;
  if ((spawn_timer_ += TheGame::DeltaHours()) > spawn_interval) {
    // The timer restarts even when the place is full, so a gap that opens later waits for the next
    // expiry. Time beyond the interval is dropped: with 8 hours, 7.9 + 0.3 restarts at 0, not 0.2.
    spawn_timer_ = 0;
    if (!IsFull()) Spawn();
  }
  PlayerData::Get().SetCustomFloat(timer_key_, spawn_timer_);
}

void Spawner::Spawn() {
  if (spawn_data.empty()) return;
  const CraftData* definition = Random::Shared().Pick(spawn_data);
  const Vec3 above = RandomPointAround(GetPosition(), 0, spawn_radius);
  if (const auto place = PhysicsTool::FindGroundPosition(above, 100, valid_floor_layer))
    SObject::Create(definition, *place);
}

int Spawner::CountObjectsInRange() const {
  int count = 0;
  // Objects of these definitions count whoever made them, including those the scene placed.
  for (const CraftData* definition : spawn_data)
    count += SObject::CountSceneObjects(definition, GetPosition(), spawn_max_radius);
  return count;
}

}  // namespace vornly::QuarrowEngine
