/*
 * Blends two virtual cameras into one view, late in each frame. `SetWeights` only sets a goal;
 * `Show` moves towards it, advances both cameras, places the object and then has `LookThrough`
 * fade what blocks the line to the eye.
 */
#include "services/camera_rig/mixing_camera.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

/// Round the pivot rather than through it.
Vec3 Swing(Vec3 from, Vec3 to, Vec3 pivot, float t) {
  // Blends heading, distance and height apart. From (0, 0, 4) to (4, 0, 0) about the origin,
  // halfway lies 4 out at 45 degrees, where a straight line would pass at 2.8.
  const Vec3 a = Flattened(from - pivot), b = Flattened(to - pivot);
  const float heading = LerpAngle(Degrees(std::atan2(a.x, a.z)), Degrees(std::atan2(b.x, b.z)), t);
  return Flattened(pivot) +
         Euler(0, heading, 0) * Vec3{0, Lerp(from.y, to.y, t), Lerp(Length(a), Length(b), t)};
}

// The width of the view's line to what it watches, and the room that it keeps clear about the eye, as it
// looks through what stands in the way.
constexpr float kSightRadius = 0.4f, kEyeRoom = 2;

}  // namespace

void MixingCamera::SetWeights(float first, float second) {
  // Weights 1 and 3 give 0.75, towards the second camera; two zeros leave the balance as it was.
  if (first + second > 0) balance_ = Clamp01(second / (first + second));
}

void MixingCamera::OnLateFrame() { Show(Time::Delta()); }

void MixingCamera::Show(float seconds) {
  shown_balance_ = MoveTowards(shown_balance_, balance_, blend_time > 0 ? seconds / blend_time : 1);
  // Both advance even when one has no weight, so that its trailing is up to date when the view
  // turns to it.
  const VirtualCamera::Shot first = cameras[0]->Advance(seconds), second = cameras[1]->Advance(seconds);
  const float t = shown_balance_;
  const float eased = blend_time > 0 ? SmoothStep(0, 1, t) : t;
  const Object* subject = cameras[0]->look_at;
  if (subject && subject == cameras[1]->look_at && t > 0 && t < 1) {
    const Vec3 pivot = subject->position();
    object()
        .SetPosition(Swing(first.position, second.position, pivot, eased))
        .LookAt(pivot + kUp * Lerp(cameras[0]->aim_offset.y, cameras[1]->aim_offset.y, eased));
  } else {
    object()
        .SetPosition(Lerp(first.position, second.position, eased))
        .SetRotation(Slerp(first.rotation, second.rotation, eased));
  }
  Ref(object().Get<Camera>())->field_of_view = Lerp(first.field_of_view, second.field_of_view, eased);
  LookThrough(Lerp(first.aim, second.aim, eased));
}

void MixingCamera::LookThrough(Vec3 aim) {
  std::vector<Ref<SeeThrough>> now;
  const auto take = [&now](const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
      SeeThrough* fades = collider->object().GetInParents<SeeThrough>();
      // Several colliders may share one `SeeThrough`, which is listed once.
      if (fades && std::ranges::find(now, fades, &Ref<SeeThrough>::get) == now.end()) now.emplace_back(fades);
    }
  };
  if (see_through != 0) {
    const Vec3 eye = object().position();
    take(Physics::OverlapCapsule(aim, eye, kSightRadius, {see_through}));
    take(Physics::OverlapSphere(eye, kEyeRoom, {see_through}));
  }
  // Old marks are cleared before new ones are set, so whatever is in both lists stays marked.
  for (const Ref<SeeThrough>& was : in_the_way_) {
    if (was) was->in_the_way = false;
  }
  for (const Ref<SeeThrough>& fades : now) fades->in_the_way = true;
  in_the_way_ = std::move(now);
}

}  // namespace vornly
