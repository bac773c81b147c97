#pragma once

#include "craft/ui/items/item_slot_panel.h"

namespace vornly::QuarrowEngine {

class MixingPot;

/// The inside of a mixing pot: a button turns what lies in it into the first recipe that fits.
class MixingPanel : public ItemSlotPanel {
 public:
  Ref<ItemSlot> result_slot;
  Ref<Button> mix_button;

  static MixingPanel* Get() { return _instance; }

  void ShowMixing(PlayerCharacter& player, MixingPot& pot, const std::string& uid);
  /// A result that was not taken shows again the next time, whichever pot is opened.
  void Hide(bool instant = false) override;
  void RefreshPanel() override;

  bool CanMix() const;
  bool CanCraft(const CraftData* item) const;
  void OnClickMix();
  void OnClickResult();

 private:
  void OnCreate() override;
  void PayCraftingCost(const CraftData& item);

  static inline Ref<MixingPanel> _instance;

  Ref<MixingPot> mixing_pot;
  const ItemData* crafed_item = nullptr;
};

}  // namespace vornly::QuarrowEngine
