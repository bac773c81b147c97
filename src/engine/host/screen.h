#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/scenes.h"

/// The phone's screen, in pixels from its bottom-left corner. The window follows it.
namespace vornly::Screen {

IVec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// What no notch or rounded corner hides; a window has neither.
Rect SafeArea();

Orientation CurrentOrientation();
/// Swaps width and height when it changes.
void SetOrientation(Orientation orientation);

bool StaysAwake();
void SetStaysAwake(bool stays_awake);

/// While locked the pointer is hidden and stays where it is; only its movement counts.
bool IsPointerLocked();
void SetPointerLocked(bool locked);

/// For the host: the window's true size.
void Resize(IVec2 size);

}  // namespace vornly::Screen
