#pragma once

#include "craft/ui/slots/ui_slot_panel.h"

namespace vornly::QuarrowEngine {

class PlayerControls;

/// Moves a selection over the slot panels for a player on gamepad controls, and presses the slot it is on.
class KeyControlsUI : public Component {
 public:
  int player_id = 0;
  /// Which panel each direction enters when nothing is selected.
  Ref<UISlotPanel> default_top, default_down, default_left, default_right;

  static KeyControlsUI* Get(int player_id);
  static const Registry<KeyControlsUI>& GetAll();

  static UISlotPanel* GetFocusedPanel() { return UISlotPanel::GetFocusedPanel(); }
  static UISlot* GetSelectedSlot() { return IsPanelFocus() ? GetFocusedPanel()->GetSelectSlot() : nullptr; }
  static int GetSelectedIndex() { return IsPanelFocus() ? GetFocusedPanel()->selection_index : -1; }
  static bool IsPanelFocus() { return GetFocusedPanel() != nullptr; }
  static bool IsPanelFocusItem();
  bool IsGamePad() const;

  /// One step along one axis.
  void Navigate(IVec2 dir);
  void StopNavigate();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void NavigateAuto(UISlotPanel& panel, IVec2 dir);
  void Press(const PlayerControls& controls);
};

}  // namespace vornly::QuarrowEngine
