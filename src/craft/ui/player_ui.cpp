/*
 * Drives one player's HUD. Each frame it reads the player afresh to update the gold, the item
 * panels, the mode markers, the warnings of harm and cold, the craft panel and the bag. The player
 * may not exist, and the panels, looked up by the player's id, may be absent too. Damage flashes
 * come from two sides, hits through an event and lasting harm through the frame check, and both
 * use one timer.
 */
#include "craft/ui/player_ui.h"

#include "craft/core/save/player_character_data.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/player/parts/player_character_heat.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "craft/ui/crafting/craft_panel.h"
#include "craft/ui/crafting/craft_sub_panel.h"
#include "craft/ui/items/bag_panel.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/ui/selectors/action_selector_ui.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kFlashTime = 1, kFlashInterval = 3;

Registry<PlayerUI> ui_list;

}  // namespace

// A HUD whose player is missing gives none; the first player stands in only where there is no HUD
// above the object.
PlayerCharacter* PlayerOf(const Object& part_of_hud) {
  const PlayerUI* hud = part_of_hud.GetInParents<PlayerUI>();
  return hud ? hud->GetPlayer() : PlayerCharacter::GetFirst();
}

PlayerUI* PlayerUI::Get(int player_id) {
  return ui_list.Find([player_id](const PlayerUI& hud) { return hud.player_id == player_id; });
}

PlayerUI* PlayerUI::GetFirst() {
  // Goes by the first player's id, since the registry's first HUD may belong to someone else.
  const PlayerCharacter* first = PlayerCharacter::GetFirst();
  return first ? Get(first->player_id) : nullptr;
}

const Registry<PlayerUI>& PlayerUI::GetAll() { return ui_list; }

void PlayerUI::ShowUI() {
  for (PlayerUI& hud : ui_list) hud.Show();
}

void PlayerUI::HideUI() {
  for (PlayerUI& hud : ui_list) hud.Hide();
}

PlayerCharacter* PlayerUI::GetPlayer() const { return PlayerCharacter::Get(player_id); }

bool PlayerUI::IsBuildMode() const { return GetPlayer() && GetPlayer()->Crafting()->IsBuildMode(); }

void PlayerUI::OnCreate() {
  UIPanel::OnCreate();
  ui_list.Add(this);
  // Gathered once; `OnFrame` sets up only these, not panels added below the HUD later.
  item_slot_panels = object().GetAllInChildren<ItemSlotPanel>();
  if (build_mode_text) build_mode_text->SetActive(false);
  Show(true);
}

void PlayerUI::OnStart() {
  if (PlayerCharacter* player = GetPlayer()) player->Combat()->onDamaged.Add(this, &PlayerUI::DoDamageFX);
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { CancelSelection(); });
}

void PlayerUI::OnFrame() {
  UIPanel::OnFrame();
  PlayerCharacter* player = GetPlayer();
  if (gold_value) gold_value->text = std::to_string(player ? player->Data().gold : 0);
  for (ItemSlotPanel* panel : item_slot_panels) panel->InitPanel();
  damage_fx_timer += Time::Delta();
  if (build_mode_text) build_mode_text->SetActive(IsBuildMode());
  if (tps_cursor) tps_cursor->SetActive(TheCamera::Get()->IsLocked());
  if (!player) return;

  // Skipped for the dead, whose cold effect stays as it last was and who get no flashes from
  // lasting harm.
  if (!player->IsDead()) ShowCondition(*player);
  // This path closes the action menus but does not itself cancel selections, unlike
  // `OnClickCraft`.
  if (player->Controls().IsPressCraft()) {
    ToggleCraftPanel();
    HideSelectors();
  }
  ShowBag(*player);
}

void PlayerUI::ShowCondition(const PlayerCharacter& player) {
  const PlayerCharacterHeat* heat = PlayerCharacterHeat::Get(player_id);
  if (heat && cold_fx) cold_fx->SetVisible(heat->IsCold());
  // The heat part is optional: a player without it can still flash from losing health.
  if (player.Attributes()->IsDepletingHP() || (heat && heat->IsColdDamage())) DoDamageFXInterval();
}

void PlayerUI::ShowBag(PlayerCharacter& player) {
  BagPanel* panel = BagPanel::Get(player_id);
  if (!panel) return;
  // Asked every frame, so a change of bag passes the new uid and size to the panel, and taking off
  // the last one hides it.
  const auto bag = player.Inventory()->GetBestEquippedBag();
  bag ? panel->ShowBag(player, bag->uid, bag->GetItem()->bag_size) : panel->HideBag();
}

void PlayerUI::CancelSelection() {
  ItemSlotPanel::CancelSelectionAll();
  if (CraftPanel* panel = CraftPanel::Get(player_id)) panel->CancelSelection();
  if (CraftSubPanel* panel = CraftSubPanel::Get(player_id)) panel->CancelSelection();
  HideSelectors();
  // Comes last, so that listeners run after the selections and menus have been let go.
  onCancelSelection();
}

void PlayerUI::CancelSelectionOf(int player_id) {
  if (PlayerUI* hud = Get(player_id)) hud->CancelSelection();
}

void PlayerUI::HideSelectors() {
  if (ActionSelectorUI* menu = ActionSelectorUI::Get(player_id)) menu->Hide();
  if (ActionSelector* menu = ActionSelector::Get(player_id)) menu->Hide();
}

void PlayerUI::OnClickCraft() {
  // Cancelled before the toggle, because cancelling afterwards would also reach the craft panel
  // that has just opened.
  CancelSelection();
  ToggleCraftPanel();
}

void PlayerUI::ToggleCraftPanel() {
  if (CraftPanel* panel = CraftPanel::Get(player_id)) panel->Toggle();
}

ItemSlot* PlayerUI::GetSelectedSlot() const {
  const auto* panel = ItemSlotPanel::GetAll().Find([this](const ItemSlotPanel& each) {
    return each.GetPlayerID() == player_id && each.GetSelectedSlot();
  });
  return panel ? panel->GetSelectedSlot() : nullptr;
}

ItemSlot* PlayerUI::GetDragSlot() const {
  const auto* panel = ItemSlotPanel::GetAll().Find(
      [this](const ItemSlotPanel& each) { return each.GetPlayerID() == player_id && each.GetDragSlot(); });
  return panel ? static_cast<ItemSlot*>(panel->GetDragSlot()) : nullptr;
}

int PlayerUI::GetSelectedSlotIndex() const {
  const ItemSlot* slot = ItemSlotPanel::GetSelectedSlotInAllPanels();
  return slot ? slot->index : -1;
}

InventoryData* PlayerUI::GetSelectedSlotInventory() const {
  const ItemSlot* slot = ItemSlotPanel::GetSelectedSlotInAllPanels();
  return slot ? slot->GetInventory() : nullptr;
}

void PlayerUI::DoDamageFX() {
  if (!damage_fx) return;
  // Counts up from -3 with the frame time, so `DoDamageFXInterval` stays quiet until three seconds
  // have passed: after 2.5 the timer stands at -0.5, after 3.1 at 0.1.
  damage_fx_timer = -kFlashInterval;
  damage_fx->Show();
  Schedule("HideDamage", kFlashTime, [this] { damage_fx->Hide(); });
}

void PlayerUI::DoDamageFXInterval() {
  // Hits call `DoDamageFX` directly and do not wait for this, but they restart the wait.
  if (damage_fx_timer > 0) DoDamageFX();
}

}  // namespace vornly::QuarrowEngine
