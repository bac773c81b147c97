#pragma once

#include "craft/ui/items/item_slot.h"
#include "craft/ui/selectors/action_menu.h"

namespace vornly::QuarrowEngine {

/// The menu over an item's slot. Its animator's "Solo" says that it has a single button.
class ActionSelectorUI : public ActionMenu {
 public:
  /// Panels that it moves aside from, toward the middle of the screen, while they are shown.
  std::vector<Ref<Object>> keep_clear;
  /// What it stays below, along the top of the screen.
  std::vector<Ref<Object>> stay_below;

  static ActionSelectorUI* Get(int player_id);
  PlayerCharacter* GetPlayer() const;

  void Show(ItemSlot& shown);
  void OnClickAction(const SAction& action) override;

 private:
  using ActionMenu::Show;

  void OnCreate() override;
  void OnFrame() override;
  void OnCancel() override;
  void MoveAside();

  Ref<ItemSlot> slot;
  const ItemData* item_ = nullptr;  // the one whose actions are listed
};

}  // namespace vornly::QuarrowEngine
