#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace vornly {

/// Fades the mesh renderers of its object and below while it stands in the way of a view, so that what it
/// hides shows through, and gives each its own alpha back once it does not. Its other renderers, such as
/// coats, cannot fade: they are off while it is faded.
class SeeThrough : public Component {
 public:
  float opacity = 0.5f;
  float fade_time = 0.2f;  // seconds, either way; 0 cuts
  /// Set by whoever looks through it, and cleared when it no longer does.
  bool in_the_way = false;

  /// 1 when it is not faded at all.
  float shown() const { return shown_; }

 protected:
  void OnLateFrame() override;
  void OnDisable() override { Show(1); }

 private:
  void Show(float alpha);

  std::vector<Ref<Renderer>> faded_, hidden_;
  float shown_ = 1;
};

}  // namespace vornly
