/*
 * Queues events as closures and replays them at the start of a frame into plain state that the
 * query functions read. The `Feed` functions only append to `pending`; `BeginFrame` clears the
 * marks of the last frame, ages the touches, then runs the queue until it is empty or an entry
 * answers false. That entry stays in front and holds back those behind it, so order survives
 * across frames. The left mouse button goes through the touch code under a reserved name, and a
 * touch that begins while none is listed drives both the pointer and that button.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/input/feed.h"

namespace vornly::Input {
namespace {

constexpr float kDeadZone = 0.2f;
// The left button's name among the touches, so no real finger may be fed with this number.
constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();

struct Button {
  bool held = false;
  bool changed = false;  // in this frame

  /// False when the change has to wait for the next frame.
  bool Set(bool down) {
    if (down == held) return true;
    // Down and up fed between the same two frames: the first sets `changed`, the second waits here
    // until `BeginFrame` clears it.
    if (changed) return false;
    *this = {down, true};
    return true;
  }
};

template <class Enum, class State>
struct PerValue : std::array<State, static_cast<size_t>(Enum::Count)> {
  State& operator()(Enum value) { return (*this)[static_cast<size_t>(value)]; }
};

struct Finger {
  int64_t name;
  bool drives_pointer;
};

/// Each applies one event, or answers false to be asked again in the next frame.
std::deque<std::function<bool()>> pending;

PerValue<Key, Button> keys;
PerValue<MouseButton, Button> mouse;
PerValue<GamepadButton, Button> gamepad;
PerValue<GamepadAxis, float> axes;
Vec2 pointer{}, pointer_delta{};
float wheel = 0;
std::vector<Touch> touches;
// The same index in `touches` and `fingers` means the same touch, so both must grow and shrink
// together.
std::vector<Finger> fingers;  // one for each touch

Touch* TouchOf(int64_t name) {
  const auto found = std::ranges::find(fingers, name, &Finger::name);
  return found == fingers.end() ? nullptr : &touches[found - fingers.begin()];
}

bool DrivesPointer(const Touch& touch) { return fingers[&touch - touches.data()].drives_pointer; }

bool BeginTouch(int64_t name, Vec2 position) {
  // A name still listed as ended waits until `AgeTouches` drops it; one that is still down makes a
  // second landing do nothing.
  if (const Touch* touch = TouchOf(name)) return touch->phase != Touch::Phase::Ended;
  Button& left = mouse(MouseButton::Left);
  // Left was released in this frame, so a new press could not be recorded yet.
  if (!left.held && left.changed) return false;

  const bool first = touches.empty();
  int id = 0;
  while (std::ranges::count(touches, id, &Touch::id)) ++id;
  touches.push_back({id, Touch::Phase::Began, position});
  fingers.push_back({name, first});
  if (first) {
    left.Set(true);
    pointer = position;
    pointer_delta = {};
  }
  return true;
}

bool MoveTouch(int64_t name, Vec2 position) {
  Touch* touch = TouchOf(name);
  if (!touch || touch->position == position) return true;
  // Waiting keeps the landing position visible for the whole first frame. A move after the end
  // also waits, then finds no touch and is dropped.
  if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;
  touch->phase = Touch::Phase::Moved;
  // Several moves in one frame add up: from x 10 to 13 to 18 gives a delta of 8.
  touch->delta += position - touch->position;
  touch->position = position;
  if (DrivesPointer(*touch)) {
    pointer = position;
    pointer_delta = touch->delta;
  }
  return true;
}

bool EndTouch(int64_t name) {
  Touch* touch = TouchOf(name);
  if (!touch) return true;
  if (touch->phase == Touch::Phase::Began) return false;
  touch->phase = Touch::Phase::Ended;
  // The result can be ignored: the press came in an earlier frame, or the check above would have
  // returned.
  if (DrivesPointer(*touch)) mouse(MouseButton::Left).Set(false);
  return true;
}

bool MoveMouse(Vec2 position) {
  if (TouchOf(kMouseFinger)) return MoveTouch(kMouseFinger, position);
  // With any touch listed, a mouse that is not pressed leaves the pointer to the finger.
  if (touches.empty()) pointer_delta += position - std::exchange(pointer, position);
  return true;
}

bool ReleaseAll() {
  bool done = true;
  // `&=` does not short-circuit, so one button that must wait does not keep the rest from being
  // released. The next frame repeats the whole call, which changes nothing for those already up.
  for (Button& key : keys) done &= key.Set(false);
  for (Button& button : gamepad) done &= button.Set(false);
  for (const Finger& finger : fingers) done &= EndTouch(finger.name);
  for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) done &= mouse(button).Set(false);
  axes = {};
  return done;
}

void AgeTouches() {
  // Backwards, so that erasing does not shift entries still to be visited.
  for (size_t i = touches.size(); i-- > 0;) {
    if (touches[i].phase == Touch::Phase::Ended) {
      touches.erase(touches.begin() + i);
      fingers.erase(fingers.begin() + i);
    } else {
      touches[i].phase = Touch::Phase::Still;
      touches[i].delta = {};
    }
  }
}

Vec2 Stick(GamepadAxis x, GamepadAxis y) {
  const Vec2 raw{axes(x), axes(y)};
  // The dead zone applies to the length, not to each axis, so the direction is kept. A length of
  // 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5.
  return Normalized(raw) * InverseLerp(kDeadZone, 1, Length(raw));
}

}  // namespace

bool IsHeld(Key key) { return keys(key).held; }
bool IsHeld(MouseButton button) { return mouse(button).held; }
bool IsHeld(GamepadButton button) { return gamepad(button).held; }
bool WasPressed(Key key) { return keys(key).changed && IsHeld(key); }
bool WasPressed(MouseButton button) { return mouse(button).changed && IsHeld(button); }
bool WasReleased(Key key) { return keys(key).changed && !IsHeld(key); }
bool WasReleased(MouseButton button) { return mouse(button).changed && !IsHeld(button); }

Vec2 PointerPosition() { return pointer; }
Vec2 PointerDelta() { return pointer_delta; }
float Wheel() { return wheel; }
std::span<const Touch> Touches() { return touches; }

Vec2 LeftStick() { return Stick(GamepadAxis::LeftX, GamepadAxis::LeftY); }

Vec2 KeyDirection() {
  const auto either = [](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.f : 0.f; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
          either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Feed(Key key, bool down) {
  pending.push_back([=] { return keys(key).Set(down); });
}

void Feed(MouseButton button, bool down) {
  pending.push_back([=] {
    if (button != MouseButton::Left) return mouse(button).Set(down);
    // `pointer` is read when the closure runs, so moves queued before the press count.
    return down ? BeginTouch(kMouseFinger, pointer) : EndTouch(kMouseFinger);
  });
}

void Feed(GamepadButton button, bool down) {
  pending.push_back([=] { return gamepad(button).Set(down); });
}

void Feed(GamepadAxis axis, float value) {
  pending.push_back([=] {
    axes(axis) = value;
    return true;
  });
}

void FeedMouseMove(Vec2 position) {
  pending.push_back([=] { return MoveMouse(position); });
}

void FeedWheel(float notches) {
  pending.push_back([=] {
    wheel += notches;
    return true;
  });
}

void FeedFingerDown(int64_t finger, Vec2 position) {
  pending.push_back([=] { return BeginTouch(finger, position); });
}

void FeedFingerMove(int64_t finger, Vec2 position) {
  pending.push_back([=] { return MoveTouch(finger, position); });
}

void FeedFingerUp(int64_t finger, Vec2 position) {
  // Queued ahead of the end, so that the touch ends where the finger lifted.
  FeedFingerMove(finger, position);
  pending.push_back([=] { return EndTouch(finger); });
}

void FeedReleaseAll() { pending.push_back(ReleaseAll); }

// The clearing must come before the queue runs, or it would wipe out the new changes. It also
// means that the first entry of a frame never has to wait, so the queue always advances.
void BeginFrame() {
  for (Button& key : keys) key.changed = false;
  for (Button& button : mouse) button.changed = false;
  for (Button& button : gamepad) button.changed = false;
  pointer_delta = {};
  wheel = 0;
  AgeTouches();
  while (!pending.empty() && pending.front()()) pending.pop_front();
}

}  // namespace vornly::Input
