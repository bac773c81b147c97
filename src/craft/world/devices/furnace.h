#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/world/selectable.h"
#include "engine/anim/animator.h"

namespace vornly::QuarrowEngine {

class ActionProgress;

/// Turns what is put in into a product over some game hours, and drops it. Its animator has the bool
/// "Active".
class Furnace : public Listed<Furnace, SelectablePart> {
 public:
  Ref<Object> spawn_point;
  int quantity_max = 1;
  Ref<Object> active_fx;
  Asset<AudioClip> put_audio, finish_audio;
  Template progress_prefab;

  /// Answers how many products it took on; none while it makes another. The whole batch starts over.
  int PutItem(const ItemData* create, float duration, int quantity);
  int CountItemSpace() const { return quantity_max - current_quantity_; }
  bool HasItem() const { return current_item_ != nullptr; }
  void FinishItem();

 private:
  void OnStart() override;
  void OnFrame() override;

  void ShowState();
  void PlayNearby(const Asset<AudioClip>& sound) const;

  const ItemData* current_item_ = nullptr;
  int current_quantity_ = 0;
  float timer_ = 0, duration_ = 0;
  Ref<ActionProgress> progress_;
};

}  // namespace vornly::QuarrowEngine
