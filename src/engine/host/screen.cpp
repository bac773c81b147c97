/*
 * Holds the screen state that the game sets and the window reads each frame, then corrects with
 * its true size.
 */
#include "engine/host/screen.h"

#include <utility>

namespace vornly::Screen {
namespace {

IVec2 size{480, 800};
Orientation orientation = Orientation::Portrait;
bool stays_awake = false;
bool pointer_locked = false;

}  // namespace

IVec2 Size() { return size; }

Rect SafeArea() { return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}; }

Orientation CurrentOrientation() { return orientation; }

void SetOrientation(Orientation value) {
  // Portrait 480x800 becomes 800x480; the same value again must not swap it back.
  if (std::exchange(orientation, value) != value) std::swap(size.x, size.y);
}

bool StaysAwake() { return stays_awake; }

void SetStaysAwake(bool value) { stays_awake = value; }

bool IsPointerLocked() { return pointer_locked; }

void SetPointerLocked(bool locked) { pointer_locked = locked; }

// Neither side drops below 1, so dividing by one stays defined.
void Resize(IVec2 value) { size = glm::max(value, 1); }

}  // namespace vornly::Screen
