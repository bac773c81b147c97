#pragma once

#include "engine/ui/pointer.h"

namespace vornly::runner {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// A knob on the screen that a finger drags, feeding two named virtual axes.
class Joystick : public Component, public PointerListener {
 public:
  int MovementRange = 100;  // canvas units to either side
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  Vec2 startPos{};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool WantsDrag() const override { return true; }

  void UpdateVirtualAxes(Vec2 offset);

  bool useX = false, useY = false;
};

}  // namespace vornly::runner
