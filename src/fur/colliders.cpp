/*
 * Flattens collider components into world-space records for the fur, giving up on the whole list
 * at the first empty reference.
 */
#include "fur/colliders.h"

#include "engine/scene/object.h"

namespace vornly::fur {

ColliderStruct toWorldSpaceCapsule(const CapsuleCollider& capsule) {
  const Object& object = capsule.object();
  const Vec3 center = object.TransformPoint(capsule.center());
  const Vec3 scale = glm::abs(object.world_scale());
  Vec3 axis = kRight;
  // The scale along the capsule's axis stretches its height, and the larger of the other two its
  // radius. Both are absolute, so mirroring an object cannot make a size negative.
  float length = scale.x, across = std::max(scale.y, scale.z);
  if (capsule.axis() == CapsuleCollider::Axis::Y)
    axis = kUp, length = scale.y, across = std::max(scale.x, scale.z);
  if (capsule.axis() == CapsuleCollider::Axis::Z)
    axis = kForward, length = scale.z, across = std::max(scale.x, scale.y);
  const float radius = capsule.radius() * across, height = capsule.height() * length;
  Vec3 turned = object.rotation() * axis;
  // Without this the reach below would be negative and the ends would swap sides. Radius 1 and
  // height 6 put the ends 2 either way from the centre; height 1 puts both on it.
  if (height < 2 * radius) turned = kZero;
  const Vec3 reach = turned * (height / 2 - radius);
  return {center + reach, center - reach, radius};
}

ColliderStruct toWorldSpaceSphere(const SphereCollider& sphere) {
  const Object& object = sphere.object();
  // The mark stands where a capsule has its second end.
  return {object.position() + sphere.center(), kSphereMark, sphere.radius() * object.world_scale().x};
}

std::optional<std::vector<ColliderStruct>> ColliderRecords(
    const std::vector<Ref<SphereCollider>>& spheres, const std::vector<Ref<CapsuleCollider>>& capsules) {
  std::vector<ColliderStruct> records;
  for (const Ref<SphereCollider>& sphere : spheres) {
    if (!sphere) return std::nullopt;
    records.push_back(toWorldSpaceSphere(*sphere));
  }
  for (const Ref<CapsuleCollider>& capsule : capsules) {
    if (!capsule) return std::nullopt;
    records.push_back(toWorldSpaceCapsule(*capsule));
  }
  return records;
}

}  // namespace vornly::fur
