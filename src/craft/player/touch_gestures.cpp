/*
 * Derives a virtual stick from a dragged pointer and zoom and twist from two fingers.
 */
#include "craft/player/touch_gestures.h"

#include <utility>

#include "engine/host/screen.h"
#include "engine/input/input.h"

namespace vornly::QuarrowEngine {

void DragJoystick::Read(float sensitivity, float threshold, bool over_interface) {
  if (Input::WasPressed(MouseButton::Left)) {
    origin = Input::PointerPosition();
    began_over_interface_ = over_interface;
    active = false;
  }
  direction = {};
  // A drag begun over the interface stays dead until the next press, even after leaving it.
  if (!Input::IsHeld(MouseButton::Left) || began_over_interface_) {
    active = false;
    return;
  }
  const Vec2 offset = (Input::PointerPosition() - origin) / static_cast<float>(Screen::Height());
  // On a 1000 pixel high screen with sensitivity 0.08 and threshold 0.02, 20 pixels do nothing, 40
  // give half and 80 full deflection.
  if (Length(offset) <= threshold) return;
  active = true;
  direction = ClampLength(offset / sensitivity, 1);
}

void Pinch::Read() {
  const auto touches = Input::Touches();
  const bool was_active = std::exchange(active, touches.size() == 2);
  zoom = twist = 0;
  if (!active) return;
  const Vec2 before = std::exchange(span_, touches[1].position - touches[0].position);
  // The first frame only records the span, having nothing to compare it with.
  if (!was_active) return;
  zoom = (Length(span_) - Length(before)) / Screen::Height();
  twist = std::clamp(SignedAngle({before, 0}, {span_, 0}, kForward), -45.f, 45.f);
}

}  // namespace vornly::QuarrowEngine
