/*
 * Lists the craft categories open to the player and opens the sub panel with the recipes of the
 * chosen one. RefreshCategories fills the slots, OnClick opens or closes a category, and
 * RefreshPanel rebuilds the list when the craft station changes. With a gamepad, browsing onto a
 * slot acts as a click. Showing, hiding and cancelling all reset the selection here and in the sub
 * panel together.
 */
#include "craft/ui/crafting/craft_panel.h"

#include "craft/player/parts/player_character_craft.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/ui/crafting/craft_sub_panel.h"
#include "craft/ui/player_ui.h"
#include "craft/world/devices/stations.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<CraftPanel> panel_list;

}  // namespace

void CategorySlot::SetSlot(const GroupData& shown) {
  group = &shown;
  icon->sprite = shown.icon;
  object().SetActive(true);
}

void CategorySlot::OnFrame() {
  UISlot::OnFrame();
  if (highlight) highlight->SetEnabled(selected || key_hover);
}

CraftPanel* CraftPanel::Get(int player_id) { return FindForPlayer(panel_list, player_id); }

PlayerCharacter* CraftPanel::GetPlayer() const { return PlayerOf(object()); }

CraftSubPanel* CraftPanel::SubPanel() const {
  return GetPlayer() ? CraftSubPanel::Get(GetPlayer()->player_id) : nullptr;
}

void CraftPanel::OnCreate() {
  UISlotPanel::OnCreate();
  panel_list.Add(this);
}

void CraftPanel::OnStart() {
  // The mouse raises these only away from the interface, so clicks on the panel itself don't
  // cancel. A left click drops just the sub panel's selection, a right click the category's as
  // well.
  PlayerControlsMouse::Get()->onClick.Add(this, [this](Vec3) { CancelSubSelection(); });
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { CancelSelection(); });
  onClickSlot.Add(this, &CraftPanel::OnClick);
  onPressAccept.Add(this, [this](UISlot*) { Ref(SubPanel())->Focus(); });
  onPressCancel.Add(this, [this](UISlot*) {
    Toggle();
    UnfocusAll();
  });
  RefreshCategories();
}

void CraftPanel::OnFrame() {
  UISlotPanel::OnFrame();
  if (!GetPlayer()) return;
  const PlayerControls& keys = GetPlayer()->Controls();
  if (!keys.IsGamePad() && (keys.IsPressAction() || keys.IsPressAttack())) CancelSubSelection();
}

void CraftPanel::Show(bool instant) {
  UISlotPanel::Show(instant);
  AfterToggle();
  RefreshCategories();
}

void CraftPanel::Hide(bool instant) {
  UISlotPanel::Hide(instant);
  AfterToggle();
}

// Runs after the base Show or Hide because the animator is given the new visibility. Forgetting
// prev_slot lets a gamepad open the first browsed category again.
void CraftPanel::AfterToggle() {
  CancelSelection();
  prev_slot = nullptr;
  if (animator) animator->SetBool("Visible", IsVisible());
  if (CraftSubPanel* list = SubPanel()) list->Hide();
}

void CraftPanel::RefreshPanel() {
  const PlayerCharacter* player = GetPlayer();
  if (!player) return;
  CraftStation* station = player->Crafting()->GetCraftStation();
  // Stores the new station while comparing, so a change rebuilds the categories once.
  if (std::exchange(current_staton, station) != station) RefreshCategories();

  if (!player->Controls().IsGamePad() || player->Crafting()->IsBuildMode()) return;
  if (!GetFocusedPanel()) Focus();
  UISlot* browsed = IsFocused() && IsSelectedValid() ? GetSelectSlot() : nullptr;
  // Clicks only when the browsed slot changes. Clicking the same one on each refresh would open
  // and close its list in turn, as OnClick closes the category already shown.
  if (browsed && std::exchange(prev_slot, browsed) != browsed) OnClick(browsed);
}

void CraftPanel::RefreshCategories() {
  HideSlots();
  UnselectSlots();
  const PlayerCharacter* player = GetPlayer();
  if (!player) return;
  auto slot = slots.begin();
  for (const GroupData* group : player->Crafting()->GetCraftGroups()) {
    // The slot advances only for a group that is shown, so there are no gaps: if the second of
    // three groups has nothing craftable, the third takes the second slot.
    if (slot == slots.end() || CraftData::GetAllCraftableInGroup(*player, group).empty()) continue;
    static_cast<CategorySlot&>(**slot++).SetSlot(*group);
  }
  if (CraftSubPanel* list = SubPanel()) list->Hide();
}

void CraftPanel::OnClick(UISlot* slot) {
  UnselectSlots();
  // The cast is unchecked, so the panel's slots must all be CategorySlot objects.
  const GroupData* group = static_cast<CategorySlot*>(slot)->group;
  CraftSubPanel& list = *Ref(SubPanel());
  // A second click on the open category closes it, and the slot stays unselected from the call
  // above.
  if (group == list.GetCurrentCategory()) return list.Hide();
  selected_slot = slot->index;
  slot->SelectSlot();
  list.ShowCategory(*group);
}

void CraftPanel::CancelSelection() {
  selected_slot = -1;
  UnselectSlots();
  CancelSubSelection();
}

void CraftPanel::CancelSubSelection() {
  if (CraftSubPanel* list = SubPanel()) list->CancelSelection();
}

}  // namespace vornly::QuarrowEngine
