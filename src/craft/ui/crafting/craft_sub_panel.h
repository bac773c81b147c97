#pragma once

#include "craft/ui/items/item_slot.h"
#include "craft/ui/slots/ui_slot_panel.h"

namespace vornly::QuarrowEngine {

class CraftInfoPanel;

/// The recipes of one category. Every slot is an `ItemSlot`.
class CraftSubPanel : public UISlotPanel {
 public:
  Ref<Text> title;
  Ref<Animator> animator;  // its "Visible" follows the panel

  static CraftSubPanel* Get(int player_id);
  PlayerCharacter* GetPlayer() const;

  void ShowCategory(const GroupData& group);
  const GroupData* GetCurrentCategory() const { return current_category; }
  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void RefreshPanel() override;
  /// Lists the recipes again, as after one was learned.
  void RefreshCraftPanel();
  void CancelSelection();

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnClick(UISlot* slot);
  void OnAccept();
  void OnCancel();
  CraftInfoPanel* InfoPanel() const;

  const GroupData* current_category = nullptr;
  Ref<UISlot> prev_slot;  // where the navigation keys last were
};

}  // namespace vornly::QuarrowEngine
