#pragma once

#include "craft/core/catalogue/rule_data.h"
#include "craft/world/world_script.h"

// The devices that act on whoever is near. They only list themselves: the player and the animals ask.

namespace vornly::QuarrowEngine {

/// It counts only while it is enabled.
class HeatSource : public Listed<HeatSource> {
 public:
  float heat = 50;
  float heat_weight = 1;
  float heat_range = 5;
};

class BonusAura : public Listed<BonusAura> {
 public:
  const BonusEffectData* effect = nullptr;
  float range = 5;
};

/// Draws wandering animals.
class Lure : public Listed<Lure> {
 public:
  float range = 10;

  static Lure* GetNearestInRange(Vec3 pos) {
    return Nearest(GetAll(), pos, 999,
                   [&](const Lure& lure) { return Distance(lure.GetPosition(), pos) < lure.range; });
  }
};

}  // namespace vornly::QuarrowEngine
