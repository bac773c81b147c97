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
