/*
 * Runs the engine in fixed steps and turns gestures into fed input. Gestures feed an event and
 * then run a frame, so the game meets press, moves and release in separate frames. Taps, drags and
 * pinches share `Swipe`, and the cost of each frame passes through `RunFrame` into the figures.
 */
#include "drive/driver.h"

#include "engine/audio/audio.h"
#include "engine/gpu/device.h"
#include "engine/input/feed.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"

namespace vornly::drive {

Driver::Driver(const DriverOptions& options) : engine_(options.game.engine), draw_(options.draw) {
  // Opening the device now makes its absence a start-up error.
  if (draw_) Gpu::Info();
  // Recording starts before the game does, and the listener below is added before the first frame,
  // so neither misses what that frame brings.
  if (options.record) Audio::StartRecording();
  options.start(options.game);
  on_entered_ =
      Scenes::Entered.Add(nullptr, [this](const SceneDefinition& scene) { figures_.AddScene(scene.name); });
  RunFrames();
}

Driver::~Driver() { Scenes::Entered.Remove(on_entered_); }

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(draw_);
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once more after the last: 60 s allows 2700
  // frames and 2701 tests.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

void Driver::Tap(Vec2 position) { Swipe({{position, position}}, 0); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) { Swipe({{from, to}}, seconds); }

void Driver::Pinch(Vec2 center, Vec2 from, Vec2 to, float seconds) {
  Swipe({{center + from, center + to}, {center - from, center - to}}, seconds);
}

void Driver::PressKey(Key key, float seconds) {
  Input::Feed(key, true);
  // Even 0 seconds holds the key for one frame, or press and release would reach the game
  // together.
  RunFrames(std::max(FramesIn(seconds), 1));
  Input::Feed(key, false);
  RunFrames();
}

Bitmap Driver::Shot() {
  RunFrame(true);
  return Rendering::CaptureScreen();
}

void Driver::RunFrame(bool draw) { figures_.AddFrame(engine_.RunFrame(kFrame, draw)); }

// The fingers rest at their end for the frame that lifts them, so that what they carry has arrived.
void Driver::Swipe(const std::vector<Stroke>& fingers, float seconds) {
  const int count = static_cast<int>(fingers.size());
  for (int i = 0; i < count; ++i) Input::FeedFingerDown(i, fingers[i].from);
  RunFrames();

  // The press has already taken one frame: 0.2 s is 9 frames, so 8 moves follow. A tap makes no
  // move, while a drag of 0 s to another place still makes one.
  const int steps = std::max(FramesIn(seconds) - 1, fingers[0].from == fingers[0].to ? 0 : 1);
  for (int step = 1; step <= steps; ++step) {
    const float along = static_cast<float>(step) / steps;
    for (int i = 0; i < count; ++i) Input::FeedFingerMove(i, Lerp(fingers[i].from, fingers[i].to, along));
    RunFrames();
  }

  for (int i = 0; i < count; ++i) Input::FeedFingerUp(i, fingers[i].to);
  RunFrames();
}

}  // namespace vornly::drive
