/*
 * Reuses objects by switching them off and on. A pool enters a shared registry when created and
 * leaves it when destroyed; Spawn takes an idle instance of the same template or makes one, and
 * Despawn hands it back after a delay.
 */
#include "services/object_pool/object_pool.h"

#include "engine/core/registry.h"

namespace vornly {
namespace {

Registry<ObjectPool>& Pools() {
  static Registry<ObjectPool> pools;
  return pools;
}

}  // namespace

ObjectPool* ObjectPool::Named(std::string_view pool_name) {
  for (ObjectPool& pool : Pools()) {
    if (pool.name == pool_name) return &pool;
  }
  return nullptr;
}

void ObjectPool::OnCreate() { Pools().Add(this); }
void ObjectPool::OnDestroy() { Pools().Remove(this); }

Object& ObjectPool::Spawn(const Template& recipe, Vec3 position, Quat rotation) {
  for (Kept& kept : kept_) {
    if (!kept.idle || kept.recipe != recipe || !kept.instance) continue;
    kept.idle = false;
    // Placed before it is switched on, so that nothing starts at the old spot.
    kept.instance->SetPosition(position).SetRotation(rotation);
    kept.instance->SetActive(true);
    return *kept.instance;
  }
  Object& made = recipe.Instantiate(position, rotation, &object());
  kept_.push_back({recipe, made});
  return made;
}

void ObjectPool::Despawn(Object& instance, float delay) {
  // A Ref lets the delayed task notice that the instance is gone.
  const Ref<Object> handed = instance;
  Schedule(fmt::format("Despawn{}", static_cast<const void*>(&instance)), delay, [this, handed] {
    for (Kept& kept : kept_) {
      if (!handed || kept.instance.get() != handed.get()) continue;
      handed->SetActive(false);
      kept.idle = true;
    }
  });
}

}  // namespace vornly
