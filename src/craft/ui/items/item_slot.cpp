/*
 * Draws one cell from a recipe, an item or a stack, and reads the live stack behind it when its
 * parent is an item panel. SetStack goes through SetSlot, which goes through SetSlotCustom; the
 * innermost call resets the cell and the outer ones then add what they know. The item shown is a
 * copy of the last refresh, whereas GetInventoryItem asks the inventory itself.
 */
#include "craft/ui/items/item_slot.h"

#include "craft/ui/items/item_slot_panel.h"
#include "craft/ui/the_ui.h"

namespace vornly::QuarrowEngine {
namespace {

void ShowIf(Visual* visual, bool shown) {
  if (visual) visual->SetEnabled(shown);
}

}  // namespace

void ItemSlot::OnStart() {
  animator = object().Get<Animator>();
  // The authored opacity is kept because OnFrame overwrites the alpha. With 0.5, a selected slot
  // shows 0.5 and a merely hovered one 0.4.
  if (highlight) highlight_opacity = highlight->color.a;
  ShowIf(highlight, false);
}

void ItemSlot::OnFrame() {
  UISlot::OnFrame();
  ShowIf(highlight, selected || key_hover);
  if (highlight) highlight->color.a = highlight_opacity * (selected ? 1 : 0.8f);
}

void ItemSlot::SetSlotCustom(const Asset<Sprite>& sicon, const std::string& caption, int count,
                             bool is_selected) {
  // Cleared here, so a custom cell reports no item; SetSlot puts its own back afterwards.
  item = nullptr;
  quantity = count;
  icon->sprite = sicon;
  ShowIf(icon, sicon != nullptr);
  value->text = std::to_string(count);
  ShowIf(value, count > 1);
  if (title) title->text = caption;
  SetChosen(is_selected);
  SetDurability(0, false);
  SetFilter(0);
  ShowIf(default_icon, false);
  object().SetActive(true);
}

void ItemSlot::SetSlot(const CraftData* data, int count, bool is_selected) {
  if (!data) {
    SetSlotCustom(nullptr, "", 0, false);
    return ShowIf(default_icon, true);
  }
  // Must be compared before SetSlotCustom overwrites item and quantity. A count going from 3 to 4
  // animates, and so does one going from 4 to 3.
  const bool changed = data != item || count != quantity;
  SetSlotCustom(data->icon, data->title, count, is_selected);
  item = data;
  if (changed) AnimateGain();
}

bool ItemSlot::SetStack(const InventoryData::Stack& stack, bool is_selected) {
  const ItemData* data = stack ? stack->GetItem() : nullptr;
  SetSlot(data, stack ? stack->quantity : 0, is_selected);
  if (!data) return false;
  const int percent = data->GetDurabilityPercent(stack->durability);
  const bool spoils = data->durability_type == DurabilityType::Spoilage;
  // Wear has to follow SetSlot, which resets it. Spoiling items show their percentage from 50
  // down, others as soon as they fall below 100.
  SetDurability(percent, data->HasDurability() && (spoils ? percent <= 50 : percent < 100));
  // At 45 percent a spoiling item has no tint, at 40 it turns yellow and at 20 red.
  if (data->HasDurability() && spoils && percent <= 40) SetFilter(percent <= 20 ? 2 : 1);
  return true;
}

void ItemSlot::SetDurability(int percent, bool show_value) {
  durability = percent;
  ShowIf(dura, show_value);
  if (dura) dura->text = std::to_string(percent) + '%';
}

void ItemSlot::SetFilter(int filter_level) {
  ShowIf(filter, filter_level > 0);
  if (filter && filter_level > 0)
    filter->color = filter_level == 1 ? TheUI::Get()->filter_yellow : TheUI::Get()->filter_red;
}

void ItemSlot::SetChosen(bool chosen) {
  selected = chosen;
  ShowIf(title, chosen);
}

// Lasts until the next SetChosen, which a refresh through SetSlot also calls.
void ItemSlot::ShowTitle() { ShowIf(title, true); }

void ItemSlot::AnimateGain() {
  if (animator) animator->SetTrigger("Gain");
}

InventoryData* ItemSlot::GetInventory() const {
  const auto* panel = dynamic_cast<ItemSlotPanel*>(GetParent());
  return panel ? panel->GetInventory() : nullptr;
}

InventoryData::Stack ItemSlot::GetInventoryItem() const {
  const InventoryData* inventory = GetInventory();
  return inventory ? inventory->GetItem(index) : std::nullopt;
}

}  // namespace vornly::QuarrowEngine
