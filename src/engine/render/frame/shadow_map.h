#pragma once

#include <vector>

#include "engine/render/frame/draw.h"

namespace vornly {

/// The sun's depth map. What stands still is drawn into a map of its own, again only when it or the view from
/// the sun has changed; each frame starts from a copy of that, and what moves is drawn over it.
class ShadowMap {
 public:
  const Gpu::RenderTarget& target();
  /// The sun's turn as the map takes it: it follows a sun that moves with the time of day in steps, so that
  /// what stands still need not be drawn again every frame.
  Quat Aim(Quat sun);
  void Draw(const Mat4& sun_to_clip, const std::vector<vornly::Draw>& casters, const PassInputs& inputs);
  /// What it knows of the still casters may name things that are gone.
  void Forget() { still_casters_.clear(); }

 private:
  Gpu::RenderTarget map_, still_map_;
  Quat aim_ = kNoRotation;
  Mat4 still_view_{};
  std::vector<vornly::Draw> still_casters_;  // as last drawn; they hold their buffers
};

}  // namespace vornly
