#pragma once

#include "craft/ui/slots/ui_panel.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

class ItemSlot;
class ItemSlotPanel;
class PlayerCharacter;
struct InventoryData;

/// One player's HUD: everything on screen while the game is played lies below it.
class PlayerUI : public UIPanel {
 public:
  int player_id = 0;
  Ref<Text> gold_value;
  Ref<UIPanel> damage_fx, cold_fx;
  Ref<Object> build_mode_text, tps_cursor;

  Event<> onCancelSelection;

  static PlayerUI* Get(int player_id);
  /// The first player's.
  static PlayerUI* GetFirst();
  static const Registry<PlayerUI>& GetAll();
  static void ShowUI();
  static void HideUI();
  static bool IsUIVisible() { return GetAll().First() && GetAll().First()->IsVisible(); }

  PlayerCharacter* GetPlayer() const;
  bool IsBuildMode() const;

  /// Lets go of every item and recipe, closes the action menus and ends build mode.
  void CancelSelection();
  /// The same, for a player who may have no HUD.
  static void CancelSelectionOf(int player_id);
  void HideSelectors();
  void OnClickCraft();

  ItemSlot* GetSelectedSlot() const;
  ItemSlot* GetDragSlot() const;
  /// These two look at every player's panels.
  int GetSelectedSlotIndex() const;
  InventoryData* GetSelectedSlotInventory() const;

  void DoDamageFX();
  /// At most once in three seconds.
  void DoDamageFXInterval();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ShowCondition(const PlayerCharacter& player);
  void ShowBag(PlayerCharacter& player);
  void ToggleCraftPanel();

  std::vector<Ref<ItemSlotPanel>> item_slot_panels;
  float damage_fx_timer = -3;  // no flash in the first seconds of a scene
};

/// The player of the HUD that an object lies in; outside any, the first player.
PlayerCharacter* PlayerOf(const Object& part_of_hud);

/// The first of these that belongs to a player; each has `GetPlayer`.
template <class Panel>
Panel* FindForPlayer(const Registry<Panel>& panels, int player_id) {
  return panels.Find([player_id](const Panel& panel) {
    const auto* player = panel.GetPlayer();
    return player && player->player_id == player_id;
  });
}

}  // namespace vornly::QuarrowEngine
