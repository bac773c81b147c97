#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/keys.h"

/// Where the window and the driver put what happens. Events count from the next frame, in order. One that
/// would hide an earlier one, such as the release after a press, waits for the frame after, so none is lost.
/// Positions are pixels from the screen's bottom-left corner.
namespace vornly::Input {

void Feed(Key key, bool down);
void Feed(MouseButton button, bool down);
void Feed(GamepadButton button, bool down);
void Feed(GamepadAxis axis, float value);
void FeedMouseMove(Vec2 position);
void FeedWheel(float notches);

/// `finger` is any number that tells it from the others. Do not also feed a finger as the mouse.
void FeedFingerDown(int64_t finger, Vec2 position);
void FeedFingerMove(int64_t finger, Vec2 position);
void FeedFingerUp(int64_t finger, Vec2 position);

/// Lets go of everything, as when the window loses the focus.
void FeedReleaseAll();

/// For the frame only.
void BeginFrame();

}  // namespace vornly::Input
