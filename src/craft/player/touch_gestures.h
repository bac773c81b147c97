#pragma once

#include "engine/core/math.h"

namespace vornly::QuarrowEngine {

/// A finger dragged away from where it landed steers like a stick.
struct DragJoystick {
  bool active = false;
  Vec2 origin{};     // pixels
  Vec2 direction{};  // no longer than 1

  /// Both lengths are fractions of the screen's height: for a full deflection, and for any at all.
  void Read(float sensitivity, float threshold, bool over_interface);

 private:
  bool began_over_interface_ = false;
};

/// What two fingers did since the last frame.
struct Pinch {
  float zoom = 0;   // in screen heights
  float twist = 0;  // degrees, anticlockwise
  bool active = false;

  void Read();

 private:
  Vec2 span_{};
};

}  // namespace vornly::QuarrowEngine
