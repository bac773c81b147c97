#include "services/camera_rig/mixing_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

/// Round the pivot rather than through it.
Vec3 Swing(Vec3 from, Vec3 to, Vec3 pivot, float t) {
  const Vec3 a = Flattened(from - pivot), b = Flattened(to - pivot);
  const float heading = LerpAngle(Degrees(std::atan2(a.x, a.z)), Degrees(std::atan2(b.x, b.z)), t);
  return Flattened(pivot) +
         Euler(0, heading, 0) * Vec3{0, Lerp(from.y, to.y, t), Lerp(Length(a), Length(b), t)};
}

}  // namespace

void MixingCamera::SetWeights(float first, float second) {
  if (first + second > 0) balance_ = Clamp01(second / (first + second));
}

void MixingCamera::OnLateFrame() { Show(Time::Delta()); }

void MixingCamera::Show(float seconds) {
  shown_balance_ = MoveTowards(shown_balance_, balance_, blend_time > 0 ? seconds / blend_time : 1);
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
}

}  // namespace vornly
