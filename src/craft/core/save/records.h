#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "craft/core/catalogue/enums.h"
#include "engine/core/math.h"

// What a saved game keeps of the things that the players caused to exist. Each is stored under its `uid`.

namespace vornly::QuarrowEngine {

using Vector3Data = Vec3;
using QuaternionData = Quat;

/// Saved counts may be anything, so sums stop at the ends of the range.
inline int SaturatingSum(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

struct PlacedRecord {
  std::string uid;
  std::string scene;
  Vector3Data pos = kZero;
};

struct SceneObjectData : PlacedRecord {
  QuaternionData rot = kNoRotation;
};

struct DroppedItemData : PlacedRecord {
  std::string item_id;
  int quantity = 0;
  float durability = 0;
};

struct BuiltConstructionData : SceneObjectData {
  std::string construction_id;
  float durability = 0;
};

struct SowedPlantData : SceneObjectData {
  std::string plant_id;
  int growth_stage = 0;
};

struct TrainedCharacterData : SceneObjectData {
  std::string character_id;
};

struct SpawnedData : SceneObjectData {
  std::string id;
  float scale = 1;
};

struct RegrowthData : SceneObjectData {
  std::string data_id;
  float scale = 1;
  float time = 0;  // game hours left
  float probability = 0;
};

struct PlayerPetData {
  std::string pet_id;
  std::string uid;
};

struct TimedBonusData {
  BonusType bonus = BonusType::None;
  float time = 0;  // game hours left
  float value = 0;
};

}  // namespace vornly::QuarrowEngine
