#pragma once

#include "engine/ui/controls/control.h"

namespace vornly {

/// A number chosen from left to right.
class Slider : public Control {
 public:
  float min = 0, max = 1;
  bool whole_numbers = false;
  /// Their anchors follow the value across their parent, which is the track. Either may be none.
  Ref<Element> fill, knob;
  /// For a drag and for `SetValue` alike.
  Event<float> Changed;

  float value() const { return value_; }
  /// Clamped to the range.
  void SetValue(float value);

 private:
  void OnCreate() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  bool WantsDrag() const override { return true; }
  void ShowValue();

  float value_ = 0;
};

}  // namespace vornly
