/*
 * Merges on-screen sticks and buttons with the keyboard and gamepad into one direction and two
 * held states. Sticks and buttons list themselves in static registries when created, and
 * TouchControls walks these lists before it asks the other devices. The shared switch
 * `controls_on` gates the walk, and turning it off also resets every listed control.
 */
#include "services/touch_controls/touch_controls.h"

#include "engine/input/input.h"
#include "engine/ui/element.h"

namespace vornly {
namespace {

constexpr float kDeadZone = 0.12f;

bool controls_on = true;

// Rescales what lies beyond the dead zone so that the value starts from 0 at its edge instead of
// jumping: a length of 0.56 gives 0.44 / 0.88 = 0.5. The early return also keeps a zero length out
// of the division.
Vec2 WithDeadZone(Vec2 value) {
  const float length = Length(value);
  if (length < kDeadZone) return {};
  return value / length * std::min(1.f, (length - kDeadZone) / (1 - kDeadZone));
}

}  // namespace

Registry<OnScreenStick>& OnScreenStick::sticks() {
  // Built on first use, so it exists by the time the first stick adds itself.
  static Registry<OnScreenStick> registry;
  return registry;
}

Registry<OnScreenButton>& OnScreenButton::buttons() {
  static Registry<OnScreenButton> registry;
  return registry;
}

void OnScreenStick::Follow(const Pointer& pointer) {
  // A finger that was already down can go on dragging after the switch goes off.
  if (!controls_on) return Let();
  Vec2 local = object().Get<Element>()->ScreenToLocal(pointer.position);
  if (Length(local) > reach) local = Normalized(local) * reach;
  // The knob takes the offset before the dead zone is applied, so it follows the finger even where
  // the value is still zero.
  if (knob) knob->Get<Element>()->SetOffset(local);
  value_ = WithDeadZone(local / reach);
}

void OnScreenStick::Let() {
  value_ = {};
  if (knob) knob->Get<Element>()->SetOffset({});
}

void TouchControls::SetEnabled(bool enabled) {
  controls_on = enabled;
  if (enabled) return;
  for (OnScreenStick& stick : OnScreenStick::sticks()) stick.Let();
  for (OnScreenButton& button : OnScreenButton::buttons()) button.held_ = false;
}

bool TouchControls::enabled() { return controls_on; }

Vec2 TouchControls::LeftStick() {
  if (controls_on) {
    for (const OnScreenStick& stick : OnScreenStick::sticks()) {
      // A stick at rest is passed over, which lets another stick, the gamepad or the keys decide.
      if (stick.live() && stick.value() != Vec2{}) return stick.value();
    }
  }
  const Vec2 pad = Input::LeftStick();
  if (pad != Vec2{}) return pad;
  const Vec2 keys = Input::KeyDirection();
  // Two keys together, say (1, 1), become about (0.71, 0.71), so a diagonal is no faster. Zero has
  // no direction to normalize.
  return keys == Vec2{} ? keys : Normalized(keys);
}

bool TouchControls::ActionHeld() {
  if (controls_on) {
    for (const OnScreenButton& button : OnScreenButton::buttons()) {
      if (button.live() && button.held()) return true;
    }
  }
  return Input::IsHeld(Key::Space) || Input::IsHeld(GamepadButton::South);
}

bool TouchControls::SprintHeld() {
  return Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift) ||
         Input::IsHeld(GamepadButton::RightBumper);
}

}  // namespace vornly
