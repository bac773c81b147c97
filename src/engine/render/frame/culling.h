#pragma once

#include <vector>

#include "engine/render/frame/view.h"

namespace vornly {

class Renderer;

/// The boxes of all live renderers in one flat list: a renderer that is still and out of view costs a few
/// multiplications a pass.
class Culling {
 public:
  struct Hit {
    Renderer* renderer;
    Bounds bounds;
    bool settled;  // it follows its object, which has not moved since the frame before last
  };

  static void Add(Renderer& renderer);
  static void Remove(Renderer& renderer);
  static void MarkChanged(Renderer& renderer);

  /// Asks those that may have changed for their bounds.
  static void Refresh();
  /// What a camera's view finds counts as seen.
  static std::vector<Hit> Collect(const View& view);
  /// Makes visible what was seen since the last call and the rest invisible, and tells the listeners.
  static void ReportVisibility();
};

}  // namespace vornly
