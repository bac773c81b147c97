#pragma once

#include "engine/core/color.h"
#include "engine/ui/text.h"

// Aids for whoever works on the runner. No shipped scene holds them.
namespace vornly::runner {

/// Frames a second, every `f_UpdateInterval` seconds of real time.
class Fps : public Component {
 public:
  Ref<Text> fps;
  Color textColor = kWhite;
  float f_UpdateInterval = 0.5f;

 private:
  void OnStart() override;
  void OnFrame() override;
  double f_LastInterval = 0;
  int i_Frames = 0;
};

/// R loads the scene again.
class RestartLevel : public Component {
  void OnFrame() override;
};

/// F9 keeps the screen in the data folder as "screenshot" + n + ".png", with the first n not yet used.
class TakeScreenshot : public Component {
 public:
  int screenshotCount = 0;

 private:
  void OnFrame() override;
};

/// G keeps the main camera's view of a 640 x 1136 screen at three times that size, as
/// "ScreenShot-640X1136-" + the key "number" + ".png", and counts "number" on; S keeps one of the screen's
/// own size every second, from 2 s on.
class takeScreenShot : public Component {
 public:
  static constexpr IVec2 kPhone{640, 1136};

 private:
  void OnFrame() override;
  void TakeShot(IVec2 size, int scale);
};

/// Keeps every frame in the data folder as "{folder}/{frame:04} shot.png", to be made into a film that plays
/// at `frameRate`: while it is on, each frame is that long in game time.
class captureScreenShots : public Component {
 public:
  std::string folder = "ScreenshotFolder";
  int frameRate = 25;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnLateFrame() override;
  int frame_ = 0;
};

/// The angle, in degrees, of two x values taken as a vector.
inline float AngleTest(float start_x, float end_x) { return glm::degrees(std::atan2(start_x, end_x)); }

/// Casts a ray 500 units along its object's right.
class TestForRayDraw : public Component {
 public:
  bool hit = false;

 private:
  void OnFrame() override;
};

}  // namespace vornly::runner
