#pragma once

#include "engine/core/registry.h"
#include "engine/ui/pointer.h"

namespace vornly {

/// A stick on the screen: a finger drags its knob, up to `reach` units from its middle.
class OnScreenStick : public Component, public PointerListener {
 public:
  Ref<Object> knob;
  float reach = 56;  // canvas units

  /// Zero near the middle, and no longer than 1.
  Vec2 value() const { return value_; }

 private:
  void OnCreate() override { sticks().Add(this); }
  void OnDestroy() override { sticks().Remove(this); }
  void OnDisable() override { Let(); }
  void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
  void OnPointerDrag(const Pointer& pointer) override { Follow(pointer); }
  void OnPointerUp(const Pointer&) override { Let(); }
  bool WantsDrag() const override { return true; }

  void Follow(const Pointer& pointer);
  void Let();

  friend struct TouchControls;
  static Registry<OnScreenStick>& sticks();

  Vec2 value_{};
};

/// A button on the screen that counts while it is held.
class OnScreenButton : public Component, public PointerListener {
 public:
  bool held() const { return held_; }

 private:
  void OnCreate() override { buttons().Add(this); }
  void OnDestroy() override { buttons().Remove(this); }
  void OnDisable() override { held_ = false; }
  void OnPointerDown(const Pointer&) override { held_ = true; }
  void OnPointerUp(const Pointer&) override { held_ = false; }

  friend struct TouchControls;
  static Registry<OnScreenButton>& buttons();

  bool held_ = false;
};

/// The device that walks a character: the on-screen stick and buttons, and with them WASD, the arrows, Space,
/// Shift and a gamepad.
struct TouchControls {
  /// Off, the on-screen controls take no finger and read as still; the keys and the gamepad still count.
  static void SetEnabled(bool enabled);
  static bool enabled();

  static Vec2 LeftStick();
  /// The first action control: an on-screen button, Space or the gamepad's lower face button.
  static bool ActionHeld();
  static bool SprintHeld();
};

}  // namespace vornly
