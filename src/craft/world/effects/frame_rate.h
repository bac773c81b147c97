#pragma once

#include "engine/scene/component.h"

namespace vornly {
class Text;
}

namespace vornly::QuarrowEngine {

/// Writes the frame time in the screen's top left corner.
class FrameRate : public Component {
  void OnStart() override;
  void OnFrame() override;

  Ref<Text> label_;
  float average_delta_ = 0;
};

}  // namespace vornly::QuarrowEngine
