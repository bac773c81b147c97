#pragma once

#include "craft/ui/items/item_slot.h"
#include "craft/ui/slots/ui_panel.h"

namespace vornly::QuarrowEngine {

/// One recipe: what it makes, what it costs with the missing parts in red, and the button that makes it.
class CraftInfoPanel : public UIPanel {
 public:
  Ref<ItemSlot> slot;
  Ref<Text> title, desc;
  Ref<Button> craft_btn;
  std::vector<Ref<ItemSlot>> craft_slots;

  static CraftInfoPanel* Get(int player_id);
  PlayerCharacter* GetPlayer() const;

  void ShowData(const CraftData& item);
  const CraftData* GetData() const { return data; }
  void Hide(bool instant = false) override;
  void RefreshPanel();
  void OnClickCraft();

 private:
  void OnCreate() override;
  void OnFrame() override;

  const CraftData* data = nullptr;
  float update_timer = 0;
};

}  // namespace vornly::QuarrowEngine
