#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace vornly {

struct Touch {
  enum class Phase { Began, Moved, Still, Ended };

  int id = 0;  // the lowest that was free when it began
  Phase phase = Phase::Began;
  Vec2 position{};
  Vec2 delta{};  // since the last frame
};

/// The devices as they are in this frame. Positions are pixels from the screen's bottom-left corner.
/// The left mouse button is also a touch, and the first finger also drives that button and the pointer.
namespace Input {

bool IsHeld(Key key);
bool IsHeld(MouseButton button);
bool IsHeld(GamepadButton button);
/// These hold for one frame, and never both in the same one.
bool WasPressed(Key key);
bool WasPressed(MouseButton button);
bool WasReleased(Key key);
bool WasReleased(MouseButton button);

Vec2 PointerPosition();
/// Zero when a finger has just landed.
Vec2 PointerDelta();
/// Notches this frame; positive is away from the player.
float Wheel();

/// Oldest first. A touch is still listed in the frame that ends it.
std::span<const Touch> Touches();

/// Zero near the centre, and no longer than 1.
Vec2 LeftStick();
/// WASD and the arrows, each axis -1, 0 or 1.
Vec2 KeyDirection();

}  // namespace Input
}  // namespace vornly
