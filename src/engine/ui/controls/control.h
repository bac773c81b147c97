#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace vornly {

/// What buttons, toggles and sliders share: they dip when pressed and spring back, on unscaled time.
class Control : public Component, public PointerListener {
 public:
  bool interactable = true;  // off: it is dimmed and does nothing, but still stops the pointer
  Ref<Element> dipping;      // none: its own element
  float pressed_scale = 0.88f;

  /// Held down, with the pointer still on it.
  bool pressed() const { return held_ && inside_; }
  bool Responds() const override;

 protected:
  void OnPointerDown(const Pointer&) override { held_ = inside_ = Responds(); }
  void OnPointerUp(const Pointer&) override { held_ = false; }
  void OnPointerEnter(const Pointer&) override { inside_ = true; }
  void OnPointerExit(const Pointer&) override { inside_ = WantsDrag(); }
  void OnEnable() override;

 private:
  void OnLateFrame() override;
  void Show();

  float scale_ = 1, speed_ = 0;
  bool held_ = false, inside_ = false, dimmed_ = false;
};

}  // namespace vornly
