#pragma once

#include "craft/core/catalogue/craft_data.h"
#include "craft/ui/slots/ui_slot_panel.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"

namespace vornly::QuarrowEngine {

class CraftStation;
class CraftSubPanel;

class CategorySlot : public UISlot {
 public:
  Ref<Image> icon, highlight;
  const GroupData* group = nullptr;

  void SetSlot(const GroupData& shown);

 private:
  void OnFrame() override;
};

/// The column of what kinds of thing can be made here. Every slot is a `CategorySlot`.
class CraftPanel : public UISlotPanel {
 public:
  Ref<Animator> animator;  // its "Visible" follows the panel

  static CraftPanel* Get(int player_id);
  PlayerCharacter* GetPlayer() const;

  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void RefreshPanel() override;
  void RefreshCategories();
  void CancelSelection();
  void CancelSubSelection();
  int GetSelected() const { return selected_slot; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void OnClick(UISlot* slot);
  void AfterToggle();
  CraftSubPanel* SubPanel() const;

  Ref<CraftStation> current_staton;
  Ref<UISlot> prev_slot;  // where the navigation keys last were
  int selected_slot = -1;
};

}  // namespace vornly::QuarrowEngine
