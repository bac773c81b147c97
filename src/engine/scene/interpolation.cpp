#include "engine/scene/interpolation.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr float kLongestGlide = 5;  // anything farther in one step was put there

struct Pose {
  Vec3 position;
  Quat rotation;
};

struct Motion {
  Ref<Object> object;
  Pose before, after;  // the latest step
  Pose actual, shown;  // while applied
};

std::vector<Motion> motions;

Pose PoseOf(const Object& object) { return {object.local_position(), object.local_rotation()}; }

}  // namespace

void Interpolation::BeginStep() {
  for (const Motion& motion : motions) {
    if (motion.object) motion.object->stepped_ = false;
  }
  motions.clear();
}

void Interpolation::BeforeMove(Object& object) {
  // What was made in this frame has never been drawn, and has nowhere to glide from.
  if (!Time::InPhysicsStep() || object.birth_frame_ == Time::FrameCount()) return;
  if (std::exchange(object.stepped_, true)) return;
  motions.push_back({object, PoseOf(object)});
}

void Interpolation::Forget(Object& object) {
  if (!std::exchange(object.stepped_, false)) return;
  std::erase_if(motions, [&](const Motion& motion) { return motion.object == &object; });
}

void Interpolation::EndStep() {
  for (Motion& motion : motions) {
    if (!motion.object) continue;
    motion.after = PoseOf(*motion.object);
    if (Distance(motion.before.position, motion.after.position) > kLongestGlide) motion.before = motion.after;
  }
}

// Takes back part of the step as an offset, so that what the frame's own hooks added is kept.
void Interpolation::Apply(float fraction) {
  for (Motion& motion : motions) {
    if (!motion.object) continue;
    const auto& [object, before, after, actual, shown] = motion;
    motion.actual = PoseOf(*object);
    motion.shown = {
        actual.position + (before.position - after.position) * (1 - fraction),
        Lerp(before.rotation, after.rotation, fraction) * Inverse(after.rotation) * actual.rotation};
    object->SetLocalPosition(shown.position).SetLocalRotation(shown.rotation);
  }
}

void Interpolation::Restore() {
  for (const auto& [object, before, after, actual, shown] : motions) {
    if (!object) continue;
    // What a late hook has set stands.
    if (object->local_position() == shown.position) object->SetLocalPosition(actual.position);
    if (object->local_rotation() == shown.rotation) object->SetLocalRotation(actual.rotation);
  }
}

}  // namespace vornly
