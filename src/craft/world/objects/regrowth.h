#pragma once

#include "craft/core/layers.h"
#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

enum class RegrowthType { OnDeath = 0, OnCreate = 10 };

/// Has another object appear nearby, some game hours after this one has gone or has appeared.
class Regrowth : public SelectablePart {
 public:
  RegrowthType type = RegrowthType::OnDeath;
  const IdData* spawn_data = nullptr;  // none: the object's own definition
  float range = 10;
  int max = 5;  // nothing grows when this many are in range
  float probability = 0.5f;
  float duration = 48;
  LayerMask valid_floor = MaskOf(kFloorLayer);
  bool random_rotation = false;
  bool random_scale = false;

  void CreateRegrowth();
  static void SpawnRegrowth(RegrowthData record);

 private:
  void OnCreate() override;
  void OnStart() override;

  std::optional<Vec3> FindPosition() const;
};

/// Keeps a place populated. It needs a `UniqueID` to save its timer.
class Spawner : public WorldScript {
 public:
  float spawn_interval = 8;  // game hours
  float spawn_radius = 10;
  int spawn_max = 1;  // within `spawn_max_radius`
  float spawn_max_radius = 10;
  LayerMask valid_floor_layer = MaskOf(kFloorLayer);
  std::vector<const CraftData*> spawn_data;

  void Spawn();
  int CountObjectsInRange() const;
  bool IsFull() const { return CountObjectsInRange() >= spawn_max; }

 private:
  void OnStart() override;
  void OnFrame() override;

  std::string timer_key_;
  float spawn_timer_ = 0;
};

}  // namespace vornly::QuarrowEngine
