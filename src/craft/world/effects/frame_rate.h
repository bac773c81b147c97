#pragma once

#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// The frame's time and rate over the top left corner, for whoever tunes the game. No scene holds it.
class FrameRate : public Component {
 public:
  float average_delta = 0;  // smoothed, in seconds

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Text> label_;
};

}  // namespace vornly::QuarrowEngine
