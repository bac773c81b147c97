#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

/// A stock that refills with time, such as a well or a shoal.
class ItemProvider : public SelectablePart {
 public:
  float item_spawn_time = 2;  // game hours for each
  int item_max = 3;
  std::vector<const ItemData*> items;    // one is drawn for each take
  bool auto_take = true;                 // using the object takes one
  std::vector<Ref<Object>> item_models;  // one is shown for each in stock
  Asset<AudioClip> take_sound;

  bool HasItem() const { return nb_item_ > 0; }
  int GetNbItem() const { return nb_item_; }
  void RemoveItem() { SetStock(nb_item_ - 1); }
  void GainItem(PlayerCharacter* player, int quantity = 1);
  void PlayTakeSound() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  void OnUse(PlayerCharacter* player);
  void SetStock(int count);
  void ShowStock();

  int nb_item_ = 1;
  float item_progress_ = 0;
};

}  // namespace vornly::QuarrowEngine
