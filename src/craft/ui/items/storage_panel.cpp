/*
 * Binds the slots to one storage uid and one player for as long as the panel is open. The same uid
 * names the inventory and the world object that opened it, so each refresh can find the opener
 * again.
 */
#include "craft/ui/items/storage_panel.h"

#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

bool StoragePanel::IsAnyVisible() {
  return GetAll().Find(
      [](ItemSlotPanel& panel) { return panel.IsVisible() && dynamic_cast<StoragePanel*>(&panel); });
}

void StoragePanel::OnCreate() {
  ItemSlotPanel::OnCreate();
  unfocus_when_out = true;
  onPressCancel.Add(this, [this](UISlot*) { Hide(); });
}

void StoragePanel::ShowStorage(PlayerCharacter& player, const std::string& uid, int max) {
  if (uid.empty()) return;
  SetInventory(InventoryType::Storage, uid, max);
  SetPlayer(&player);
  // The base version, because this class's own would run the reach check before the panel is
  // shown.
  ItemSlotPanel::RefreshPanel();
  Show();
}

void StoragePanel::Hide(bool instant) {
  ItemSlotPanel::Hide(instant);
  SetInventory(InventoryType::Storage, "", 0);
}

void StoragePanel::RefreshPanel() {
  ItemSlotPanel::RefreshPanel();
  HideIfOutOfReach(Selectable::GetByUID(GetInventoryUID()));
}

}  // namespace vornly::QuarrowEngine
