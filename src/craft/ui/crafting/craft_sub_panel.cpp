/*
 * Lists the recipes of one category and passes the chosen one to the player's info panel.
 * ShowCategory sets the category and shows the panel, and RefreshCraftPanel then fills the slots.
 * Mouse clicks and moves of the navigation keys both end in OnClick, which works as a toggle.
 */
#include "craft/ui/crafting/craft_sub_panel.h"

#include "craft/player/parts/player_character_craft.h"
#include "craft/ui/crafting/craft_info_panel.h"
#include "craft/ui/crafting/craft_panel.h"
#include "craft/ui/player_ui.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<CraftSubPanel> panel_list;

}  // namespace

CraftSubPanel* CraftSubPanel::Get(int player_id) { return FindForPlayer(panel_list, player_id); }

PlayerCharacter* CraftSubPanel::GetPlayer() const { return PlayerOf(object()); }

CraftInfoPanel* CraftSubPanel::InfoPanel() const {
  return GetPlayer() ? CraftInfoPanel::Get(GetPlayer()->player_id) : nullptr;
}

void CraftSubPanel::OnCreate() {
  UISlotPanel::OnCreate();
  panel_list.Add(this);
}

void CraftSubPanel::OnStart() {
  onClickSlot.Add(this, &CraftSubPanel::OnClick);
  onPressAccept.Add(this, [this](UISlot*) { OnAccept(); });
  onPressCancel.Add(this, [this](UISlot*) { OnCancel(); });
}

void CraftSubPanel::ShowCategory(const GroupData& group) {
  // Hide comes first because it clears current_category; setting the category before it would
  // leave Show with nothing to list.
  Hide(true);
  current_category = &group;
  if (title) title->text = group.title;
  Show();
}

void CraftSubPanel::Show(bool instant) {
  UISlotPanel::Show(instant);
  if (animator) animator->SetBool("Visible", true);
  RefreshCraftPanel();
}

void CraftSubPanel::Hide(bool instant) {
  UISlotPanel::Hide(instant);
  current_category = nullptr;
  prev_slot = nullptr;
  if (CraftInfoPanel* info = InfoPanel()) info->Hide();
  if (!animator) return;
  animator->SetBool("Visible", false);
  if (instant) animator->Rebind(animator->graph);
}

void CraftSubPanel::RefreshCraftPanel() {
  HideSlots();
  if (!current_category || !IsVisible() || !GetPlayer()) return;
  auto recipes = CraftData::GetAllCraftableInGroup(*GetPlayer(), current_category);
  // Orders by craft_sort_order and then title; recipes equal in both keep the order they came in.
  std::ranges::stable_sort(
      recipes, {}, [](const CraftData* data) { return std::tie(data->craft_sort_order, data->title); });
  // Recipes beyond the number of slots are not listed, and slots beyond the number of recipes stay
  // hidden.
  for (size_t i = 0; i < std::min(recipes.size(), slots.size()); ++i) {
    auto& slot = static_cast<ItemSlot&>(*slots[i]);
    slot.SetSlot(recipes[i], 1);
    // SetSlot animates only a changed slot, so this call makes an unchanged recipe play it too.
    slot.AnimateGain();
  }
}

void CraftSubPanel::RefreshPanel() {
  UISlot* browsed = IsFocused() && IsSelectedValid() ? GetSelectSlot() : nullptr;
  // Acts only when the browsed slot changes. Calling OnClick again for the same slot would toggle
  // its info away.
  if (std::exchange(prev_slot, browsed) != browsed && browsed) OnClick(browsed);
}

void CraftSubPanel::OnClick(UISlot* slot) {
  UnselectSlots();
  CraftInfoPanel* info = InfoPanel();
  const CraftData* recipe = static_cast<ItemSlot*>(slot)->GetCraftable();
  if (!info) return;
  // Choosing the recipe already on display closes its info and leaves no slot selected.
  if (recipe == info->GetData()) return info->Hide();
  PlayerUI::CancelSelectionOf(GetPlayer()->player_id);
  slot->SelectSlot();
  info->ShowData(*recipe);
}

void CraftSubPanel::OnAccept() {
  Ref(InfoPanel())->OnClickCraft();
  if (GetPlayer()->Crafting()->IsBuildMode()) UnfocusAll();
}

void CraftSubPanel::OnCancel() {
  CancelSelection();
  Ref(CraftPanel::Get(GetPlayer()->player_id))->Focus();
}

void CraftSubPanel::CancelSelection() {
  UnselectSlots();
  if (CraftInfoPanel* info = InfoPanel()) info->Hide();
}

}  // namespace vornly::QuarrowEngine
