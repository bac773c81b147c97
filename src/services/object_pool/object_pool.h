#pragma once

#include "engine/scene/template.h"

namespace vornly {

/// Keeps instances of templates for reuse: an effect is taken, shown a while, and handed back.
class ObjectPool : public Component {
 public:
  std::string name;  // others find it by this

  /// None without a pool of that name.
  static ObjectPool* Named(std::string_view pool_name);

  Object& Spawn(const Template& recipe, Vec3 position, Quat rotation);
  /// Switched off and kept, after `delay` seconds.
  void Despawn(Object& instance, float delay = 0);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  struct Kept {
    Template recipe;
    Ref<Object> instance;
    bool idle = false;
  };
  std::vector<Kept> kept_;
};

}  // namespace vornly
