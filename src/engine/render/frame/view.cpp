/*
 * Builds what a pass can see from a camera and tests boxes against it. The matrix must be changed
 * through `SetWorldToClip`, since that also derives the planes that `Sees` reads.
 */
#include "engine/render/frame/view.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"

namespace vornly {
namespace {

/// As `Bent` in world.glsl.
float BendAt(float depth) { return depth > 0 ? depth * depth * 1e-4f : 0; }

}  // namespace

View View::Of(const Camera& camera) {
  const Mat4 to_view = camera.view();
  const Mat4 pose = glm::inverse(to_view);
  View view;
  view.right = pose[0];
  view.up = pose[1];
  view.forward = pose[2];
  view.eye = pose[3];
  view.bend = Environment::Current().bend;
  view.mask = camera.culling_mask;
  view.mirrored = glm::determinant(to_view) < 0;
  view.detail_scale = camera.detail_scale;
  view.SetWorldToClip(camera.projection() * to_view);
  return view;
}

void View::SetWorldToClip(const Mat4& matrix) {
  world_to_clip = matrix;
  const Mat4 row = glm::transpose(matrix);
  // A point is inside when -w <= x <= w, likewise for y, and 0 <= z <= w; each plane is one of
  // these as a sum of rows. Depth starts at 0, so the near plane is `row[2]` alone. They are not
  // normalised, which is fine while only the sign of a distance counts.
  planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[2], row[3] - row[2]};
}

bool View::Sees(Vec3 center, Vec3 extents) const {
  if (bend != Vec2{}) {
    const float depth = Dot(center - eye, forward), reach = Dot(extents, glm::abs(forward));
    // The bend never shrinks with depth, so the box's two ends bound it. At depth 100 and reach 20
    // they give 0.64 and 1.44: for a bend of 1 the box moves by 1.04 and grows by 0.4.
    const float least = BendAt(depth - reach), most = BendAt(depth + reach);
    center += Vec3(bend * (most + least) / 2.f, 0);
    extents += Vec3(glm::abs(bend) * (most - least) / 2.f, 0);
  }
  for (const Vec4& plane : planes_) {
    const Vec3 normal = plane;
    // Tests the corner farthest along the inward normal; if even that is behind the plane, the
    // whole box is.
    if (Dot(normal, center) + plane.w + Dot(glm::abs(normal), extents) < 0) return false;
  }
  return true;
}

}  // namespace vornly
