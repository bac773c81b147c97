#pragma once

#include <functional>
#include <stdexcept>

#include "content/game.h"
#include "drive/figures.h"
#include "engine/core/event.h"
#include "engine/input/keys.h"
#include "engine/resources/bitmap.h"

namespace vornly::drive {

/// Something that was asked of the driver could not be done.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  GameOptions game;
  bool draw = true;     // `Shot` draws regardless
  bool record = false;  // keeps the sound, for `Audio::Recording`
  std::function<void(const GameOptions&)> start = content::StartGame;
};

/// Plays the game with no window, in exact frames, feeding input in where the window would. Positions are
/// pixels from the bottom-left corner. One in a process.
class Driver {
 public:
  static constexpr float kFrame = 1 / 45.f;
  static constexpr float kPatience = 60;  // seconds

  /// Runs the first frame, so the first scene is there. Throws a `StartupError` when the game cannot start.
  explicit Driver(const DriverOptions& options);
  ~Driver();

  void RunFrames(int count = 1);
  void Wait(float seconds) { RunFrames(FramesIn(seconds)); }
  /// Runs frames until it holds; false when it has not after `seconds`.
  [[nodiscard]] bool Until(const std::function<bool()>& condition, float seconds = kPatience);

  /// These end with the frame of the release.
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, float seconds);
  /// Two fingers on opposite sides of `center`, which begin `from` it and end `to` it.
  void Pinch(Vec2 center, Vec2 from, Vec2 to, float seconds);
  void PressKey(Key key, float seconds = 0);

  /// Draws one more frame.
  Bitmap Shot();

  Figures& figures() { return figures_; }

 private:
  struct Stroke {
    Vec2 from, to;
  };

  static int FramesIn(float seconds) { return RoundToInt(seconds / kFrame); }
  void RunFrame(bool draw);
  void Swipe(const std::vector<Stroke>& fingers, float seconds);

  Engine engine_;
  Figures figures_;
  bool draw_;
  ListenerId on_entered_;
};

}  // namespace vornly::drive
