/*
 * Estimates how enclosed a point on a mesh is by casting rays over the hemisphere around its
 * normal. Triangles near the point are collected first, then each ray keeps its closest hit among
 * them and, if asked, the ground. The average closeness of those hits is the answer.
 */
#include "bake/props/occlusion.h"

namespace vornly::bake {
namespace {

constexpr int kRays = 32;
constexpr float kGoldenAngle = 2.39996f;

using Triangle = std::array<Vec3, 3>;

std::optional<float> Cast(const Ray& ray, const Triangle& t) {
  const Vec3 u = t[1] - t[0], v = t[2] - t[0], offset = ray.origin - t[0];
  const Vec3 p = Cross(ray.direction, v), q = Cross(offset, u);
  // Holds the hit's two coordinates within the triangle, then its distance. A parallel ray divides
  // by zero, and the infinity or NaN fails the test below. Both sides of a triangle count.
  const Vec3 hit = Vec3{Dot(offset, p), Dot(ray.direction, q), Dot(v, q)} / Dot(u, p);
  return hit.x >= 0 && hit.y >= 0 && hit.x + hit.y <= 1 && hit.z > 0 ? std::optional(hit.z) : std::nullopt;
}

}  // namespace

// Reach is a quarter of the bounds' diagonal, at most 2: a diagonal of 4 gives 1.
Occlusion::Occlusion(const MeshData& mesh, bool on_ground)
    : mesh_(mesh),
      on_ground_(on_ground),
      reach_(std::min(Length(mesh.ComputeBounds().size()) * 0.25f, 2.f)) {}

float Occlusion::At(Vec3 position, Vec3 normal) const {
  // Starting slightly off the surface keeps rays from hitting the triangle they leave.
  Vec3 origin = position + normal * (reach_ * 0.02f);
  if (on_ground_) origin.y = std::max(origin.y, reach_ * 0.01f);
  const Bounds around = Bounds{origin, origin}.Grown(reach_);
  std::vector<Triangle> near;
  for (size_t i = 0; i < mesh_.indices.size(); i += 3) {
    Triangle triangle;
    Bounds bounds;
    for (int k = 0; k < 3; ++k) bounds.Include(triangle[k] = mesh_.positions[mesh_.indices[i + k]]);
    if (bounds.Overlaps(around)) near.push_back(triangle);
  }

  const Quat facing = FromToRotation(kForward, normal);
  float hidden = 0;
  for (int i = 0; i < kRays; ++i) {
    // A spiral that gathers toward the normal as light does.
    const float spread = (i + 0.5f) / kRays, angle = kGoldenAngle * i;
    const Vec2 aside = Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(spread);
    const Ray ray{origin, facing * Vec3{aside, std::sqrt(1 - spread)}};
    float nearest = on_ground_ ? std::min(Plane{}.Cast(ray).value_or(reach_), reach_) : reach_;
    for (const Triangle& triangle : near) nearest = std::min(nearest, Cast(ray, triangle).value_or(reach_));
    // A hit at a quarter of the reach adds 0.75; a miss adds nothing.
    hidden += 1 - nearest / reach_;
  }
  return hidden / kRays;
}

}  // namespace vornly::bake
