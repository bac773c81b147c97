#pragma once

#include "engine/core/registry.h"
#include "engine/ui/controls/button.h"

namespace vornly::QuarrowEngine {

class UISlotPanel;

/// One cell of a slot panel: it can be clicked, held and dragged. With a button beside it, only clicked.
class UISlot : public Component, public PointerListener {
 public:
  /// Where the navigation keys lead from here.
  Ref<UISlot> top, down, left, right;
  int index = -1;  // given by its panel

  Event<UISlot*> onClick, onClickRight, onClickLong, onClickDouble;
  Event<UISlot*> onDragStart, onDragEnd;
  Event<UISlot*, UISlot*> onDragTo;
  Event<UISlot*> onPressKey;  // its digit
  Event<UISlot*> onPressAccept, onPressCancel, onPressUse;

  static UISlot* GetDrag();
  /// By canvas position, among the slots that are on screen.
  static UISlot* GetNearestActive(Vec2 anchor_pos, float range);

  void SelectSlot() { selected = true; }
  void UnselectSlot() { selected = false; }
  void SetSelected(bool value) { selected = value; }
  bool IsSelected() const { return selected; }

  void Hide() { object().SetActive(false); }
  bool IsVisible() const;
  bool IsDrag() const { return is_dragging; }
  Element& GetRect() const { return object().GetOrAdd<Element>(); }
  UISlotPanel* GetParent() const;

  void ClickSlot() { onClick(this); }
  void ClickRightSlot() { onClickRight(this); }
  void KeyPressAccept() { onPressAccept(this); }
  void KeyPressCancel() { onPressCancel(this); }
  void KeyPressUse() { onPressUse(this); }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  Ref<Button> button;
  bool selected = false;
  bool key_hover = false;  // the navigation keys have reached it

 private:
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerEnter(const Pointer&) override { is_hovered = true; }
  void OnPointerExit(const Pointer&) override;
  bool Responds() const override { return !button && IsVisible(); }
  bool IsKeyHovered() const;

  Ref<UISlotPanel> parent;
  bool is_hovered = false, is_holding = false, can_drag = false, is_dragging = false;
  float holding_timer = 0;
  float double_timer = 0;  // below 0 while a second press would be a double click
};

}  // namespace vornly::QuarrowEngine
