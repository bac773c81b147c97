#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vornly::QuarrowEngine {

class Destructible;
class Selectable;
struct InventoryData;

/// A walk that the player's character makes by itself, and what it is to do on arrival.
struct AutoMove {
  bool active = false;
  Vec3 target{};
  float timer = 0;  // since it began

  Ref<Selectable> select;
  Ref<Destructible> attack;
  InventoryData* drop_inventory = nullptr;
  int drop = -1;  // a slot of it

  /// Without a path it goes straight at the target.
  void FindPath(Vec3 from);
  void ForgetPath() { nav_paths.clear(); }
  /// Level, and slower on the last stretch.
  Vec3 Steer(Vec3 position, float speed);

 private:
  std::vector<Vec3> nav_paths;
  size_t path_index = 0;
};

}  // namespace vornly::QuarrowEngine
