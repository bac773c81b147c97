/*
 * Grows plants through their stages and ripens their fruit in game hours. OnFrame adds up
 * progress, faster when watered, and SlowUpdate now and then saves it and checks whether a stage
 * or fruit is due. A new stage is a new object: GrowPlant updates the record, destroys this one
 * and calls Spawn. Harvest gives the fruit to a player, while OnDeath drops it and may replant.
 */
#include "craft/world/objects/plant.h"

#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/player_character.h"
#include "craft/world/objects/item.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

// Runs on the new plant during Make. A stage that the definition lacks leaves the template's own
// `growth_stage`.
std::function<void(Plant&)> AtStage(int stage) {
  return [stage](Plant& plant) {
    if (plant.data->HasStage(stage)) plant.growth_stage = stage;
  };
}

}  // namespace

Plant* Plant::CreateBuildMode(const PlantData* data, Vec3 pos, int stage) {
  return data ? Make(data, data->GetStagePrefab(stage), {pos}, AtStage(stage)) : nullptr;
}

Plant* Plant::Create(const PlantData* data, Vec3 pos, int stage, std::optional<Quat> rot) {
  Plant* made = data ? Make(data, data->GetStagePrefab(stage), {pos, rot}, AtStage(stage)) : nullptr;
  if (made) made->FinishAtOnce();
  return made;
}

Plant* Plant::Spawn(const std::string& uid, Object* parent) {
  const SowedPlantData* record = PlayerData::Get().GetSowedPlant(uid);
  const PlantData* kind =
      record && record->scene == Scenes::ActiveName() ? PlantData::Get(record->plant_id) : nullptr;
  if (!kind) return nullptr;
  const int stage = record->growth_stage;
  return Make(kind, kind->GetStagePrefab(stage), {record->pos, record->rot, uid, parent}, AtStage(stage));
}

void Plant::OnCreate() {
  Kind::OnCreate();
  select_->onDestroy.Add(this, &Plant::OnDeath);
  SetShown(fruit_model, false);
}

void Plant::OnStart() {
  if (LeaveIfRemoved()) return;
  const PlayerData& save = PlayerData::Get();
  // A saved 0 wins over `starts_ripe`, so a harvested plant does not load with fruit again.
  has_fruit_ = save.GetCustomInt(GetSubUID("fruit"), has_fruit_ || starts_ripe) > 0;
  // Growth and fruit share one saved number, so both counters start from it.
  growth_progress_ = fruit_progress_ = save.GetCustomFloat(GetSubUID("progress"));
  SetShown(fruit_model, has_fruit_);
}

void Plant::OnFrame() {
  if (TheGame::Paused() || !IsBuilt()) return;
  // With a boost of 1, half an hour counts as a full hour for a watered plant. The water itself
  // runs out in plain hours.
  const float hours = TheGame::DeltaHours(), growth = hours * (HasWater() ? 1 + water_grow_boost : 1);
  growth_progress_ += growth;
  fruit_progress_ += growth;
  if (HasWater()) boost_timer_ -= hours;
  if (update_timer_.Tick(Time::Delta(), 0.5f)) SlowUpdate();
}

void Plant::SlowUpdate() {
  PlayerData& save = PlayerData::Get();
  if (!IsFullyGrown() && grow_time > 0.001f) {
    save.SetCustomFloat(GetSubUID("progress"), growth_progress_);
    // Must return, because GrowPlant has destroyed this object.
    if (growth_progress_ > grow_time) return GrowPlant(growth_stage + 1);
  }
  if (fruit && !has_fruit_) {
    save.SetCustomFloat(GetSubUID("progress"), fruit_progress_);
    if (fruit_progress_ > fruit_grow_time) return GrowFruit();
  }
  // Rain waters a plant only once it is dry, so each watering runs its full time first.
  if (!HasWater() && TheGame::IsWeather(WeatherEffect::Rain)) Water();
}

bool Plant::IsFullyGrown() const { return !data || !data->HasStage(growth_stage + 1); }

void Plant::GrowPlant(int stage) {
  if (!data || IsDead()) return;
  PlayerData& save = PlayerData::Get();
  // Cleared before the next stage is made, as its OnStart reads this number under the same uid.
  save.SetCustomFloat(GetSubUID("progress"), 0);
  SowedPlantData* record = SaveData();
  // A plant without a record gets one here, under which its next stage is spawned. Its former uid
  // is taken out of the save.
  if (!record) {
    save.RemoveObject(GetUID());
    record = &save.AddPlant(data->id, Scenes::ActiveName(), GetPosition(), object().rotation(), stage);
  }
  record->growth_stage = stage;
  // After this line no member may be used. Spawn is static and needs only the record.
  object().DestroyNow();
  Spawn(record->uid);
}

void Plant::SetFruit(bool has_fruit) {
  has_fruit_ = has_fruit;
  fruit_progress_ = 0;
  PlayerData::Get().SetCustomInt(GetSubUID("fruit"), has_fruit);
  PlayerData::Get().SetCustomFloat(GetSubUID("progress"), 0);
  SetShown(fruit_model, has_fruit);
}

void Plant::Harvest(PlayerCharacter& character) {
  if (!fruit || !has_fruit_ || IsDead() || !character.Inventory()->CanTakeItem(fruit, 1)) return;
  character.Inventory()->GainItem(fruit, 1, fruit_model ? fruit_model->position() : GetPosition());
  RemoveFruit();
  // Comes after RemoveFruit, so OnDeath finds no fruit left and does not drop a second one.
  if (death_on_harvest) Kill();
  TheAudio::SFX("plant", gather_audio);
  SpawnEffect(gather_fx, GetPosition());
}

void Plant::OnBuild() {
  if (data)
    SetUID(PlayerData::Get()
               .AddPlant(data->id, Scenes::ActiveName(), GetPosition(), object().rotation(), growth_stage)
               .uid);
}

void Plant::OnDeath() {
  CountKill();
  PlayerData::Get().sowed_plants.Remove(GetUID());
  MarkRemoved();
  if (has_fruit_) Item::Create(fruit, GetPosition());
  // The old record is gone by now, and the new plant gets its own, starting at stage 0 in the same
  // place.
  if (regrow_on_death) Create(data, GetPosition(), 0, object().rotation());
}

}  // namespace vornly::QuarrowEngine
