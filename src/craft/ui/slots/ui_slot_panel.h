#pragma once

#include "craft/ui/slots/ui_panel.h"
#include "craft/ui/slots/ui_slot.h"

namespace vornly::QuarrowEngine {

/// A panel of slots. It passes their events on, redraws itself at a steady rate while it shows, and can hold
/// the focus of the navigation keys.
class UISlotPanel : public UIPanel {
 public:
  std::vector<Ref<UISlot>> slots;
  float refresh_rate = 0.1f;
  int slots_per_row = 99;
  int selection_index = 0;        // where the navigation keys are
  bool unfocus_when_out = false;  // navigating past its edge drops the focus

  Event<UISlot*> onClickSlot, onRightClickSlot, onLongClickSlot, onDoubleClickSlot;
  Event<UISlot*> onDragStart, onDragEnd;
  Event<UISlot*, UISlot*> onDragTo;
  Event<UISlot*> onPressAccept, onPressCancel, onPressUse;

  static const Registry<UISlotPanel>& GetAll();
  static UISlotPanel* GetFocusedPanel();
  static void UnfocusAll();
  void Focus();
  bool IsFocused() const { return GetFocusedPanel() == this; }

  virtual void RefreshPanel() {}

  /// By the slot's `index`, which need not be its place in `slots`.
  UISlot* GetSlot(int index) const;
  UISlot* GetSelectSlot() const { return GetSlot(selection_index); }
  UISlot* GetDragSlot() const;
  void PressSlot(int index);
  bool IsSelectedValid() const { return GetSelectSlot() && GetSelectSlot()->IsVisible(); }
  bool IsSelectedInvisible() const { return GetSelectSlot() && !GetSelectSlot()->IsVisible(); }
  int CountActiveSlots() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

  void HideSlots();
  void UnselectSlots();

 private:
  float timer = 0;
};

}  // namespace vornly::QuarrowEngine
