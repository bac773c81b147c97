#pragma once

#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

/// An object that nobody crafts. Its `Destructible` removes its record.
class Spawnable : public Kind<Spawnable, SpawnData, SObject> {
 public:
  static Spawnable* Create(const SpawnData* data, Vec3 pos, Quat rot = Euler(0, 180, 0), float scale = 1);
  static Spawnable* Spawn(const std::string& uid, Object* parent = nullptr);

 private:
  bool IsCounted() const override { return true; }
};

}  // namespace vornly::QuarrowEngine
