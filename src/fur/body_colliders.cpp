#include "fur/body_colliders.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace vornly::fur {
namespace {

// Of the distances of the bones' skin from the shape's core, the one this far up: a few stray inner vertices
// (a mouth, an eye's socket) do not shrink the shape.
constexpr float kInnerFraction = 0.02f;
// Of that distance, so that the strands' first rows, standing just off the skin, are not pushed: the coat
// only stays out of the body.
constexpr float kInside = 0.95f;

int BoneIndex(const SkinnedMeshRenderer& body, std::string_view name) {
  for (size_t i = 0; i < body.bones.size(); ++i) {
    if (body.bones[i].object && body.bones[i].object->name == name) return static_cast<int>(i);
  }
  return -1;
}

int Dominant(const MeshData::Influence& influence) {
  const int most = static_cast<int>(std::max_element(&influence.weights.x, &influence.weights.x + 4) -
                                    &influence.weights.x);
  return influence.joints[most];
}

float InnerRadius(std::vector<float> distances) {
  if (distances.empty()) return 0;
  const auto at = distances.begin() + static_cast<ptrdiff_t>(kInnerFraction * (distances.size() - 1));
  std::nth_element(distances.begin(), at, distances.end());
  return *at * kInside;
}

// The largest ball that the skin's points hold, closing in from their middle up and down and back and forth;
// a body's left and right mirror each other, so across it the middle stays.
std::pair<Vec3, float> InnerBall(const std::vector<Vec3>& points) {
  const auto radius_at = [&](Vec3 center) {
    std::vector<float> distances;
    distances.reserve(points.size());
    for (const Vec3& place : points) distances.push_back(Distance(place, center));
    return InnerRadius(std::move(distances));
  };
  Vec3 best = kZero;
  for (const Vec3& place : points) best += place;
  best /= static_cast<float>(points.size());
  float best_radius = radius_at(best);
  for (float step = best_radius * 0.5f; step > best_radius * 0.05f; step *= 0.5f) {
    const Vec3 around = best;
    for (int i = 0; i < 9; ++i) {
      const Vec3 center = around + Vec3(0, i % 3 - 1, i / 3 - 1) * step;
      if (const float radius = radius_at(center); radius > best_radius) best = center, best_radius = radius;
    }
  }
  return {best, best_radius};
}

Vec3 Local(const Mat4& to_bone, Vec3 place) { return Vec3(to_bone * Vec4(place, 1)); }

}  // namespace

void AddBodyColliders(FurRenderer& coat, const SkinnedMeshRenderer& body, std::span<const BoneShape> shapes) {
  if (!body.mesh()) return;
  const MeshData& skin = body.mesh()->data();
  if (skin.influences.size() != skin.positions.size()) return;
  for (const BoneShape& shape : shapes) {
    const int bone = BoneIndex(body, shape.bone);
    const int toward = shape.toward.empty() ? bone : BoneIndex(body, shape.toward);
    if (bone < 0 || toward < 0) continue;
    // In the bone's own space at rest, the skin that it and the bone it points to move.
    const Mat4& to_bone = body.bones[bone].inverse_bind;
    const Vec3 end = Local(to_bone, Vec3(glm::inverse(body.bones[toward].inverse_bind)[3]));
    std::vector<Vec3> moved;
    for (size_t i = 0; i < skin.positions.size(); ++i) {
      const int by = Dominant(skin.influences[i]);
      if (by == bone || by == toward) moved.push_back(Local(to_bone, skin.positions[i]));
    }
    if (moved.empty()) continue;

    Object& holder = body.bones[bone].object->AddChild(fmt::format("CoatCollider_{}", shape.bone));
    if (shape.toward.empty()) {
      const auto [center, radius] = InnerBall(moved);
      holder.SetLocalPosition(center);
      coat.sphereColliders.emplace_back(holder.Add<SphereCollider>(
          [&](SphereCollider& sphere) { sphere.SetRadius(radius).SetEnabled(false); }));
    } else {
      const float reach = Length(end);
      std::vector<float> distances;
      distances.reserve(moved.size());
      for (const Vec3& place : moved) {
        const float t = std::clamp(Dot(place, end) / std::max(reach * reach, 1e-12f), 0.f, 1.f);
        distances.push_back(Distance(place, end * t));
      }
      const float radius = InnerRadius(std::move(distances));
      holder.SetLocalPosition(end / 2.f).SetLocalRotation(FromToRotation(kUp, end / std::max(reach, 1e-6f)));
      coat.capsuleColliders.emplace_back(holder.Add<CapsuleCollider>([&](CapsuleCollider& capsule) {
        capsule.SetRadius(radius).SetHeight(reach + 2 * radius).SetEnabled(false);
      }));
    }
  }
}

}  // namespace vornly::fur
