#pragma once

#include "craft/core/chance.h"
#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

/// Grows through stages, each an object of its own template, and bears fruit. Times are game hours.
class Plant : public Kind<Plant, PlantData> {
 public:
  int growth_stage = 0;
  float grow_time = 8;
  float water_grow_boost = 1;  // added to its speed while it is watered
  float water_duration = 4;
  bool regrow_on_death = false;

  const ItemData* fruit = nullptr;
  float fruit_grow_time = 0;
  bool starts_ripe = false;  // it bears fruit until the saved game says otherwise
  Ref<Object> fruit_model;
  bool death_on_harvest = false;
  Template gather_fx;
  Asset<AudioClip> gather_audio;

  /// A stage that the definition lacks, such as -1, gives its `plant_prefab`.
  static Plant* CreateBuildMode(const PlantData* data, Vec3 pos, int stage);
  static Plant* Create(const PlantData* data, Vec3 pos, int stage, std::optional<Quat> rot = {});
  static Plant* Spawn(const std::string& uid, Object* parent = nullptr);

  SowedPlantData* SaveData() const { return PlayerData::Get().GetSowedPlant(GetUID()); }
  bool IsFullyGrown() const;
  /// Replaces this object, at once, by that stage's.
  void GrowPlant(int stage);

  bool HasFruit() const { return has_fruit_; }
  void GrowFruit() { SetFruit(true); }
  void RemoveFruit() { SetFruit(false); }
  /// The fruit stays when the player has no room for it.
  void Harvest(PlayerCharacter& character);

  void Water() { boost_timer_ = water_duration; }
  bool HasWater() const { return boost_timer_ > 0; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnBuild() override;
  void OnDeath();

  void SlowUpdate();
  void SetFruit(bool has_fruit);

  float growth_progress_ = 0, fruit_progress_ = 0;
  float boost_timer_ = 0;
  bool has_fruit_ = false;
  SlowTimer update_timer_{0.1f};
};

}  // namespace vornly::QuarrowEngine
