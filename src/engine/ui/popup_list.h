#pragma once

#include "engine/ui/element.h"

namespace vornly {

/// Lines up whichever of its children are active, and sits `lift` above its parent. On the screen it drops
/// below the parent when there is no room above, and never leaves the screen sideways.
class PopupList : public Component {
 public:
  bool horizontal = false;
  float gap = 4;
  float lift = 30;

 private:
  void OnLateFrame() override;
  Vec2 Arrange();
};

}  // namespace vornly
