#pragma once

#include "craft/ui/items/item_slot_panel.h"

namespace vornly::QuarrowEngine {

/// The inside of a chest. It closes when the player walks away.
class StoragePanel : public ItemSlotPanel {
 public:
  static StoragePanel* Get(int player_id) { return FindPanel<StoragePanel>(player_id); }
  static bool IsAnyVisible();

  void ShowStorage(PlayerCharacter& player, const std::string& uid, int max);
  void Hide(bool instant = false) override;
  void RefreshPanel() override;

 private:
  void OnCreate() override;
};

}  // namespace vornly::QuarrowEngine
