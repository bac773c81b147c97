/*
 * Turns a camera's settings into matrices, converts points between world, viewport and screen, and
 * starts its drawing. `HalfView` gives half the visible size at a distance; both the projection
 * and the conversions build on it, which keeps them in agreement. Conversions leave out the crop
 * and the clip plane, which exist only in the projection. Enabled cameras are kept in a registry,
 * from which the main one is chosen.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/screen.h"
#include "engine/render/frame/camera_pass.h"
#include "engine/render/rendering.h"
#include "engine/scene/object.h"

namespace vornly {
namespace {

Registry<Camera> cameras;

/// Tilts the near plane onto `plane`, given in view space, and keeps the farthest corner on the far plane.
Mat4 WithNearPlane(Mat4 projection, Vec4 plane) {
  // The view-space point that lands on the far corner on the side to which the plane leans.
  const Vec4 corner = glm::inverse(projection) * Vec4(Sign(plane.x), Sign(plane.y), 1, 1);
  // Scaled so that the corner gets a depth of 1, while points on the plane get 0, the near end of
  // the depth range.
  const Vec4 row = plane / glm::dot(plane, corner);
  // glm stores columns, so this replaces the third row, the one that yields depth.
  for (int column = 0; column < 4; ++column) projection[column][2] = row[column];
  return projection;
}

}  // namespace

Camera* Camera::Main() {
  // The tag wins even if that camera draws into a target. Otherwise the first one that draws to
  // the screen is taken, and null is returned if there is none.
  Camera* tagged = cameras.Find([](const Camera& camera) { return camera.object().tag == kMainCameraTag; });
  return tagged ? tagged : cameras.Find([](const Camera& camera) { return !camera.target; });
}

const Registry<Camera>& Camera::All() { return cameras; }

void Camera::OnEnable() { cameras.Add(this); }

void Camera::OnDisable() { cameras.Remove(this); }

IVec2 Camera::pixel_size() const { return target ? target->size() : Screen::Size(); }

float Camera::aspect() const {
  const Vec2 size = pixel_size();
  return aspect_override > 0 ? aspect_override : size.x / size.y;
}

Mat4 Camera::view() const {
  if (view_override) return *view_override;
  const Quat back = Inverse(object().rotation());
  // The inverse of position and rotation alone; the object's scale plays no part.
  return Compose(back * -object().position(), back);
}

Vec2 Camera::HalfView(float distance) const {
  const float height = orthographic ? orthographic_size : distance * std::tan(Radians(field_of_view / 2));
  // Widens the view in both directions on a narrow screen. With an aspect of 1 and a narrowest of
  // 1.5 both halves grow by 1.5, so the width stays what it would be at 1.5.
  return Vec2{aspect(), 1} * height * std::max(narrowest_aspect / aspect(), 1.f);
}

Mat4 Camera::projection() const {
  const Vec2 half = HalfView(near_plane);
  const Mat4 plain = orthographic
                         ? glm::orthoLH_ZO(-half.x, half.x, -half.y, half.y, near_plane, far_plane)
                         : glm::frustumLH_ZO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
  Mat4 projection = plain;
  if (clip_plane) {
    // A plane goes into view space by the inverse matrix, multiplied from the left.
    const Vec4 plane = Vec4(clip_plane->normal, clip_plane->offset) * glm::inverse(view());
    // A near plane cannot lie behind the eye.
    if (plane.w < 0) projection = WithNearPlane(plain, plane);
  }
  if (crop == Vec4{0, 0, 1, 1}) return projection;
  // The cropped part of clip space spread over the whole of it.
  const Vec2 low = Vec2(crop) * 2.f - 1.f, high = Vec2(crop.z, crop.w) * 2.f - 1.f;
  // A crop of (0, 0, 0.5, 1) has low (-1, -1) and high (0, 1), so x is scaled by 2 and shifted by
  // 1: -1 stays and 0 becomes 1. The minimum prevents division by zero for an empty crop.
  const Vec2 scale = 2.f / glm::max(high - low, Vec2(1e-4f)), middle = (low + high) / 2.f;
  Mat4 spread = kIdentity;
  spread[0][0] = scale.x;
  spread[1][1] = scale.y;
  spread[3][0] = -middle.x * scale.x;
  spread[3][1] = -middle.y * scale.y;
  return spread * projection;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 point = TransformPoint(view(), world);
  // A point level with the eye would divide by zero in perspective.
  const Vec2 half = HalfView(point.z == 0 ? 1e-6f : point.z);
  return {Vec2(point) / half * 0.5f + 0.5f, point.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(pixel_size(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec2 across = (Vec2(point) * 2.f - 1.f) * HalfView(point.z);
  return TransformPoint(glm::inverse(view()), {across, point.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(pixel_size(), 1)); }

Ray Camera::ViewportToRay(Vec2 point) const {
  const Vec3 origin = ViewportToWorld({point, near_plane});
  // Going through a near and a far point suits both projections: the rays of an orthographic
  // camera run parallel.
  return {origin, Normalized(ViewportToWorld({point, far_plane}) - origin)};
}

Ray Camera::ScreenToRay(Vec2 point) const { return ViewportToRay(point / Vec2(pixel_size())); }

void Camera::Render() {
  if (target && Rendering::IsDrawing()) RunCameraPass(*this, *target);
}

void Camera::WarmUp() const {
  if (target && Rendering::IsDrawing()) WarmUpCameraPass(*this, *target);
}

Bitmap Camera::Capture(IVec2 size) {
  const Asset<Texture> picture = Texture::CreateTarget(size, true);
  // While the picture is the target, `pixel_size` and `aspect` follow it, so the view is framed
  // for `size` and not for the usual target.
  const Asset<Texture> usual = std::exchange(target, picture);
  RunCameraPass(*this, *picture);
  target = usual;
  return picture->Read();
}

}  // namespace vornly
