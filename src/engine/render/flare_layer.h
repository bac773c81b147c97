#pragma once

#include "engine/scene/component.h"

namespace vornly {

/// On a camera's object: the camera draws the sun's lens flare while the sun is in view and nothing solid
/// stands in front of it. Switching it off hides the flare at once.
class FlareLayer : public Component {
 public:
  float fade_seconds = 0.25f;  // as the sun goes behind something and comes out

  /// From 0, hidden, to 1.
  float seen() const { return seen_; }

 private:
  void OnLateFrame() override;

  float seen_ = 0;
};

}  // namespace vornly
