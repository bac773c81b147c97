/*
 * Lets a player turn the contents of a mixing pot into an item and then take it. ShowMixing binds
 * the panel to a pot's storage, OnClickMix pays for a recipe and keeps the product in crafed_item,
 * and OnClickResult hands it over. While a product waits there, CanMix refuses another mix.
 */
#include "craft/ui/crafting/mixing_panel.h"

#include "craft/player/ingredients.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/world/devices/stations.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

void MixingPanel::OnCreate() {
  ItemSlotPanel::OnCreate();
  _instance = this;
  result_slot->onClick.Add(this, [this](UISlot*) { OnClickResult(); });
}

void MixingPanel::ShowMixing(PlayerCharacter& player, MixingPot& pot, const std::string& uid) {
  if (uid.empty()) return;
  mixing_pot = pot;
  SetInventory(InventoryType::Storage, uid, pot.max_items);
  SetPlayer(&player);
  RefreshPanel();
  Show();
}

void MixingPanel::Hide(bool instant) {
  ItemSlotPanel::Hide(instant);
  SetInventory(InventoryType::Storage, "", 0);
}

void MixingPanel::RefreshPanel() {
  ItemSlotPanel::RefreshPanel();
  result_slot->SetSlot(crafed_item, 1);
  mix_button->interactable = CanMix();
  // Without a pot the opener is null, which closes a visible panel just as walking away does.
  HideIfOutOfReach(mixing_pot ? mixing_pot->object().Get<Selectable>() : nullptr);
}

bool MixingPanel::CanMix() const {
  return mixing_pot && !crafed_item && GetInventory() && !GetInventory()->items.empty();
}

bool MixingPanel::CanCraft(const CraftData* item) const {
  const InventoryData* pot = GetInventory();
  return item && pot &&
         HoldsIngredients(
             item->GetCraftCost(), [pot](const ItemData* each) { return pot->CountItem(each->id); },
             [pot](const GroupData* group) { return pot->CountItemInGroup(group); });
}

void MixingPanel::OnClickMix() {
  if (!CanMix()) return;
  // The first match wins, so the order of the pot's recipes decides when several fit. A null entry
  // is skipped because CanCraft rejects it.
  const auto recipe =
      std::ranges::find_if(mixing_pot->recipes, [this](const ItemData* each) { return CanCraft(each); });
  if (recipe == mixing_pot->recipes.end()) return;
  crafed_item = *recipe;
  PayCraftingCost(*crafed_item);
  if (mixing_pot->clear_on_mix) GetInventory()->items.Clear();
  RefreshPanel();
}

void MixingPanel::PayCraftingCost(const CraftData& item) {
  InventoryData& pot = *GetInventory();
  // Each entry costs one unit, so an ingredient listed twice costs two. The group's first slot is
  // looked up anew for each filler, since earlier removals may have emptied it.
  for (const ItemData* ingredient : item.craft_items) pot.RemoveItem(ingredient->id, 1);
  for (const GroupData* group : item.craft_fillers) pot.RemoveItemAt(pot.GetFirstSlotInGroup(group), 1);
}

void MixingPanel::OnClickResult() {
  if (!GetPlayer() || !crafed_item) return;
  // The exchange clears crafed_item before GainItem runs, so one product is handed over once.
  GetPlayer()->Inventory()->GainItem(std::exchange(crafed_item, nullptr), 1);
  RefreshPanel();
}

}  // namespace vornly::QuarrowEngine
