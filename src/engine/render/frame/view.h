#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/layers.h"

namespace vornly {

class Camera;

/// What one pass can see. A shadow pass keeps its camera's eye and axes, so both choose the same detail.
struct View {
  static View Of(const Camera& camera);

  Mat4 world_to_clip = kIdentity;
  Vec3 eye = kZero, right = kRight, up = kUp, forward = kForward;
  Vec2 bend{};
  LayerMask mask = kAllLayers;
  bool mirrored = false;
  bool for_shadows = false;
  float detail_scale = 1;  // the camera's

  void SetWorldToClip(const Mat4& matrix);
  /// May say yes of a box just outside a corner.
  bool Sees(Vec3 center, Vec3 extents) const;
  float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.ClosestPoint(eye)); }

 private:
  std::array<Vec4, 6> planes_{};  // facing inward
};

}  // namespace vornly
