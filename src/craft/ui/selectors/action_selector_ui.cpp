/*
 * Lists the actions of the item in a slot and runs the chosen one on that slot. `Show` remembers
 * both the slot and the item, so that a click can tell whether the slot still holds what the
 * buttons were made for. While visible, the menu is pushed off the panels and banners it was told
 * to avoid, frame by frame.
 */
#include "craft/ui/selectors/action_selector_ui.h"

#include "craft/player/player_character.h"
#include "craft/ui/items/item_slot_panel.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/the_ui.h"
#include "craft/world/actions/action.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<ActionSelectorUI> selector_list;

}  // namespace

ActionSelectorUI* ActionSelectorUI::Get(int player_id) { return FindForPlayer(selector_list, player_id); }

PlayerCharacter* ActionSelectorUI::GetPlayer() const { return PlayerOf(object()); }

void ActionSelectorUI::OnCreate() {
  selector_list.Add(this);
  ActionMenu::OnCreate();
}

void ActionSelectorUI::OnFrame() {
  ActionMenu::OnFrame();
  if (IsVisible()) MoveAside();
}

// Over an open crafting column or the gear its buttons would hide what the player was reading, or be hidden;
// and at the top they would cover the clock.
void ActionSelectorUI::MoveAside() {
  constexpr float kMargin = 6;
  const std::optional<Rect> shown = GetButtonsRect();
  if (!shown) return;
  const Rect screen = TheUI::Get()->GetScreenRect().Grown(-kMargin);
  Vec2 shift{};
  for (const Ref<Object>& panel : keep_clear) {
    if (!panel || !UIPanel::IsShown(*panel)) continue;
    const Rect other = panel->Get<Element>()->ScreenRect().Grown(kMargin);
    // Tested where the earlier panels have already pushed it, so the shifts add up and the order
    // of `keep_clear` matters.
    const Rect moved = shown->Moved(shift);
    if (moved.Intersection(other).empty()) continue;
    // A panel left of the centre pushes right, another pushes left. If the grown panel ends at x
    // 406 and the menu begins at 350, the shift grows by 56.
    shift.x +=
        other.center().x < screen.center().x ? other.max().x - moved.min().x : other.min().x - moved.max().x;
  }
  float top = screen.max().y;
  for (const Ref<Object>& banner : stay_below) {
    if (banner && banner->active())
      top = std::min(top, banner->Get<Element>()->ScreenRect().min().y - kMargin);
  }
  // Only ever downward: with `top` at 1000 and the menu reaching 1040 the shift is -40, while a
  // menu that is already lower gets 0.
  shift.y = std::min(0.f, top - shown->max().y);
  if (shift == Vec2{}) return;
  Element& element = *object().Get<Element>();
  const Vec2 from = element.ScreenCenter();
  // The shift is in screen pixels but the offset is local, so two points are converted and their
  // difference is added to the present offset.
  element.SetOffset(element.offset() + element.ScreenToLocal(from + shift) - element.ScreenToLocal(from));
}

void ActionSelectorUI::Show(ItemSlot& shown) {
  PlayerCharacter* player = GetPlayer();
  // A second call for the slot that is already open changes nothing, which keeps its buttons as
  // they are.
  if (!player || !shown.GetItem() || (IsVisible() && slot == &shown)) return;
  slot = shown;
  item_ = shown.GetItem();
  Open(
      shown.object().position(), item_->actions,
      [&](const SAction& action) { return action.CanDoAction(*player, shown); },
      [&](const SAction& action) { return action.TitleFor(*player, shown); });
  // Counted after `Open`, because that decides which buttons there are.
  if (animator) animator->SetBool("Solo", CountActiveSlots() == 1);
}

void ActionSelectorUI::OnClickAction(const SAction& action) {
  PlayerCharacter* player = GetPlayer();
  if (!slot || !player) return;
  PlayerUI::CancelSelectionOf(player->player_id);
  // Closed before the action runs; `slot` and `item_` are not cleared by this and serve the checks
  // below.
  Hide();
  // The item may have spoiled or been used up while the menu was open.
  const auto stack = slot->GetInventoryItem();
  if (!stack || stack->GetItem() != item_ || !player->IsPlaying()) return;
  if (action.CanDoAction(*player, *slot)) action.DoAction(*player, *slot);
}

void ActionSelectorUI::OnCancel() {
  ItemSlotPanel::CancelSelectionAll();
  Hide();
}

}  // namespace vornly::QuarrowEngine
