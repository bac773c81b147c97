/*
 * Lets a finger drag a knob and publishes its offset on virtual axes. OnEnable records the resting
 * place and creates the axes, dragging and releasing both report through UpdateVirtualAxes, and
 * OnDisable removes the axes.
 */
#include "runner/control/joystick.h"

#include "engine/input/virtual_axes.h"
#include "engine/ui/element.h"

namespace vornly::runner {

void Joystick::OnEnable() {
  startPos = object().Get<Element>()->offset();
  // Remembered, so that OnDisable removes the axes made here even if axesToUse changes meanwhile.
  useX = axesToUse != AxisOption::OnlyVertical;
  useY = axesToUse != AxisOption::OnlyHorizontal;
  if (useX) VirtualAxes::Create(horizontalAxisName);
  if (useY) VirtualAxes::Create(verticalAxisName);
}

void Joystick::OnDisable() {
  if (useX) VirtualAxes::Remove(horizontalAxisName);
  if (useY) VirtualAxes::Remove(verticalAxisName);
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
  Element& knob = *object().Get<Element>();
  // The knob moves under the finger, so measure from where the press began, in the same frame of reference.
  const Vec2 moved = knob.ScreenToLocal(pointer.position) - knob.ScreenToLocal(pointer.press_position);
  const float range = static_cast<float>(MovementRange);
  Vec2 offset{};
  // With a range of 100, a drag of 130.7 gives 100 and one of -40.6 gives -40.
  if (useX) offset.x = glm::clamp(std::trunc(moved.x), -range, range);
  if (useY) offset.y = glm::clamp(std::trunc(moved.y), -range, range);
  knob.SetOffset(startPos + offset);
  UpdateVirtualAxes(offset);
}

void Joystick::OnPointerUp(const Pointer&) {
  object().Get<Element>()->SetOffset(startPos);
  UpdateVirtualAxes({});
}

void Joystick::UpdateVirtualAxes(Vec2 offset) {
  // Scales to between -1 and 1: -40 of 100 becomes -0.4. A zero range reports zero instead of
  // dividing.
  const Vec2 value = MovementRange > 0 ? offset / static_cast<float>(MovementRange) : Vec2{};
  if (useX) VirtualAxes::Set(horizontalAxisName, value.x);
  if (useY) VirtualAxes::Set(verticalAxisName, value.y);
}

}  // namespace vornly::runner
