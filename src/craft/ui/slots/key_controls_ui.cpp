/*
 * Turns gamepad input into a selection that walks over slots and panels. Each frame it takes at
 * most one step, then passes the presses on to the selected slot, then drops the focus if that has
 * become hidden. A step follows the slot's explicit link where it leads to a visible panel, and
 * otherwise counts through the indices of the focused panel. The focus is one static value of
 * `UISlotPanel`, so every instance works on the same one.
 */
#include "craft/ui/slots/key_controls_ui.h"

#include "craft/player/player_controls.h"
#include "craft/ui/items/equip_panel.h"
#include "craft/ui/items/inventory_panel.h"
#include "craft/ui/menus/read_panel.h"
#include "craft/ui/player_ui.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<KeyControlsUI> controls_ui_list;

// Horizontal wins over vertical, and whatever is not left, right or up counts as down.
template <class T>
T* Toward(IVec2 dir, const Ref<T>& left, const Ref<T>& right, const Ref<T>& top, const Ref<T>& down) {
  return dir.x < 0 ? left : dir.x > 0 ? right : dir.y > 0 ? top : down;
}

}  // namespace

KeyControlsUI* KeyControlsUI::Get(int player_id) {
  return controls_ui_list.Find(
      [player_id](const KeyControlsUI& keys) { return keys.player_id == player_id; });
}

const Registry<KeyControlsUI>& KeyControlsUI::GetAll() { return controls_ui_list; }

bool KeyControlsUI::IsPanelFocusItem() {
  const auto* slot = dynamic_cast<ItemSlot*>(GetSelectedSlot());
  return slot && slot->GetItem();
}

bool KeyControlsUI::IsGamePad() const {
  const PlayerControls* controls = PlayerControls::Get(player_id);
  return controls && controls->IsGamePad();
}

void KeyControlsUI::OnCreate() { controls_ui_list.Add(this); }

void KeyControlsUI::OnFrame() {
  if (!IsGamePad()) return;
  const PlayerControls& controls = *PlayerControls::Get(player_id);
  // One axis a frame: with left and up both pressed, only left is taken.
  if (controls.IsUIPressLeft() || controls.IsUIPressRight()) {
    Navigate({controls.IsUIPressLeft() ? -1 : 1, 0});
  } else if (controls.IsUIPressUp() || controls.IsUIPressDown()) {
    Navigate({0, controls.IsUIPressUp() ? 1 : -1});
  }
  Press(controls);
  const UISlotPanel* panel = GetFocusedPanel();
  // Checked after the presses, so that a panel closed by one of them loses the focus in the same
  // frame.
  if (panel && (!panel->IsVisible() || panel->IsSelectedInvisible())) StopNavigate();
}

void KeyControlsUI::Navigate(IVec2 dir) {
  const UISlot* slot = GetSelectedSlot();
  // Also the case when a panel has the focus but no slot has its `selection_index`.
  if (!slot) {
    if (UISlotPanel* panel = Toward(dir, default_left, default_right, default_top, default_down))
      panel->Focus();
    return;
  }
  const UISlot* link = Toward(dir, slot->left, slot->right, slot->top, slot->down);
  UISlotPanel* panel = link ? link->GetParent() : nullptr;
  // The focused panel cannot be null here, since a selected slot was found through it.
  if (!panel || !panel->IsVisible()) return NavigateAuto(*GetFocusedPanel(), dir);
  // Set before `Focus`, which keeps an index that finds a slot and otherwise falls back to the
  // first.
  panel->selection_index = link->index;
  panel->Focus();
}

void KeyControlsUI::NavigateAuto(UISlotPanel& panel, IVec2 dir) {
  const int before = panel.selection_index;
  // With 4 slots a row, index 5 goes to 6 on right, 4 on left, 1 on up and 9 on down. The minimum
  // of 1 keeps the vertical step from being 0, which could leave the loop below on a hidden slot
  // for good.
  const int step = dir.x - dir.y * std::max(panel.slots_per_row, 1);
  // Skips hidden slots. It ends at the latest on an index that no slot has, as that does not count
  // as invisible.
  do {
    panel.selection_index += step;
  } while (panel.IsSelectedInvisible());
  if (panel.IsSelectedValid()) return;
  // Past the edge the old index comes back, so a later `Focus` resumes there.
  panel.selection_index = before;
  if (panel.unfocus_when_out) UISlotPanel::UnfocusAll();
}

void KeyControlsUI::StopNavigate() {
  UISlotPanel::UnfocusAll();
  if (PlayerUI* hud = PlayerUI::Get(player_id)) hud->HideSelectors();
}

void KeyControlsUI::Press(const PlayerControls& controls) {
  if (UISlot* slot = GetSelectedSlot()) {
    if (controls.IsPressUISelect()) slot->KeyPressAccept();
    if (controls.IsPressUIUse()) slot->KeyPressUse();
    if (controls.IsPressUICancel()) slot->KeyPressCancel();
  }
  ReadPanel* reader = ReadPanel::Get(0);
  if (reader && (controls.IsPressUISelect() || controls.IsPressUICancel())) reader->SetVisible(false);

  // Read anew, because the handlers called above may have moved the focus.
  UISlotPanel* panel = GetFocusedPanel();
  if (controls.IsPressAttack() &&
      (dynamic_cast<InventoryPanel*>(panel) || dynamic_cast<EquipPanel*>(panel))) {
    ItemSlotPanel::CancelSelectionAll();
    UISlotPanel::UnfocusAll();
  }
}

}  // namespace vornly::QuarrowEngine
