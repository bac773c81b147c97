/*
 * Shows one recipe with its costs and starts crafting it. ShowData stores the recipe and
 * RefreshPanel fills the rows from the player's inventory and crafting state, which OnFrame
 * repeats while the panel is visible. Hide clears the recipe, and with it the refreshing.
 */
#include "craft/ui/crafting/craft_info_panel.h"

#include <type_traits>

#include "craft/player/parts/player_character_craft.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/ui/player_ui.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<CraftInfoPanel> panel_list;

}  // namespace

CraftInfoPanel* CraftInfoPanel::Get(int player_id) { return FindForPlayer(panel_list, player_id); }

PlayerCharacter* CraftInfoPanel::GetPlayer() const { return PlayerOf(object()); }

void CraftInfoPanel::OnCreate() {
  UIPanel::OnCreate();
  panel_list.Add(this);
  if (!object().GetInParents<PlayerUI>())
    Log::Error("Warning: Missing PlayerUI script as parent of {}", object().name);
}

void CraftInfoPanel::OnFrame() {
  UIPanel::OnFrame();
  // Polls about twice a second, so the rows and the button follow changes in the inventory or
  // surroundings.
  if ((update_timer += Time::Delta()) <= 0.5f) return;
  update_timer = 0;
  if (data && IsVisible()) RefreshPanel();
}

void CraftInfoPanel::ShowData(const CraftData& item) {
  // Only the address is kept, so the recipe must outlive its time on the panel.
  data = &item;
  RefreshPanel();
  slot->AnimateGain();
  Show();
}

void CraftInfoPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  data = nullptr;
}

void CraftInfoPanel::RefreshPanel() {
  slot->SetSlot(data, data->craft_quantity, true);
  title->text = data->title;
  desc->text = data->desc;

  auto row = craft_slots.begin();
  const auto add_row = [&](const auto* need, int count, bool is_met) {
    // Costs beyond the available slots are not shown, but CanCraft still decides on the button.
    if (row == craft_slots.end()) return;
    ItemSlot& cell = **row++;
    // An item or a construction is the slot's own and pops when it changes; a group only shows its look.
    if constexpr (std::is_convertible_v<decltype(need), const CraftData*>) {
      cell.SetSlot(need, count, false);
    } else {
      cell.SetSlotCustom(need->icon, need->title, count, false);
    }
    cell.SetFilter(is_met ? 0 : 2);
    cell.ShowTitle();
  };
  const PlayerCharacterInventory& inventory = *GetPlayer()->Inventory();
  const PlayerCharacterCraft& craft = *GetPlayer()->Crafting();
  const CraftCostData cost = data->GetCraftCost();
  for (const auto& [item, count] : cost.craft_items) add_row(item, count, inventory.HasItem(item, count));
  for (const auto& [group, count] : cost.craft_fillers)
    add_row(group, count, inventory.HasItemInGroup(group, count));
  for (const auto& [other, count] : cost.craft_requirements)
    add_row(other, count, craft.CountRequirements(other) >= count);
  if (cost.craft_near) add_row(cost.craft_near, 1, craft.IsNearOrEquipped(cost.craft_near));
  // Hides rows left over from a longer recipe: going from five costs to three clears the last two.
  for (; row != craft_slots.end(); ++row) (*row)->Hide();

  craft_btn->interactable = craft.CanCraft(data);
}

void CraftInfoPanel::OnClickCraft() {
  PlayerCharacterCraft& craft = *GetPlayer()->Crafting();
  // Asked again because the button's state can be half a second old.
  if (!craft.CanCraft(data)) return;
  craft.StartCraftingOrBuilding(data);
  craft_btn->interactable = false;
  // Must come last, since Hide sets `data` to null and crafting needs it.
  Hide();
}

}  // namespace vornly::QuarrowEngine
