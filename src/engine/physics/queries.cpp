/*
 * Answers ray, sphere and overlap queries in two stages: the broadphase names colliders whose
 * bounds come into question, then each shape is tested exactly. The filter is applied between the
 * two, before the costlier work. Rays share one walk that hands each hit to its caller, and the
 * three overlap queries build a temporary shape and share one test.
 */
#include "engine/physics/queries.h"

#include "engine/physics/broadphase.h"

namespace vornly::Physics {
namespace {

bool Sees(QueryFilter filter, const Collider& collider) {
  return HasLayer(filter.layers, collider.object().layer()) &&
         (filter.triggers == Triggers::Hit || !collider.is_trigger());
}

bool IsNearer(const Hit& a, const Hit& b) {
  // Serials settle equal distances, so the order does not hang on how the broadphase walks.
  return a.distance != b.distance ? a.distance < b.distance
                                  : a.collider->proxy().serial < b.collider->proxy().serial;
}

template <class Function>
void ForEachHit(Ray ray, float distance, QueryFilter filter, const Function& take) {
  ray.direction = Normalized(ray.direction);
  // Without a direction or a finite origin there is nothing to follow, and the query finds
  // nothing.
  if (ray.direction == kZero || !IsFinite(ray.origin)) return;
  Broadphase::ForEachAlong(ray, distance, [&](Collider& collider) {
    if (!Sees(filter, collider)) return;
    if (const auto entry = collider.proxy().shape->CastRay(ray, distance)) {
      take(Hit{collider, entry->point, entry->normal, entry->distance});
    }
  });
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Broadphase::Find(shape.bounds())) {
    if (Sees(filter, *collider) && collider->shape().Overlaps(shape)) found.emplace_back(collider);
  }
  return found;
}

}  // namespace

std::optional<Hit> RayCast(const Ray& ray, float distance, QueryFilter filter) {
  std::optional<Hit> nearest;
  ForEachHit(ray, distance, filter, [&](const Hit& hit) {
    if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
  });
  return nearest;
}

std::vector<Hit> RayCastAll(const Ray& ray, float distance, QueryFilter filter) {
  std::vector<Hit> hits;
  ForEachHit(ray, distance, filter, [&](const Hit& hit) { hits.push_back(hit); });
  std::ranges::sort(hits, IsNearer);
  return hits;
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, QueryFilter filter) {
  const Vec3 direction = Normalized(ray.direction);
  const Convex ball{{&ray.origin, 1}, radius};
  Bounds region = ball.ComputeBounds();
  // Together with the ball's own bounds this boxes in the whole path; a ball's box is 2 * radius
  // wide.
  region.Include(Bounds::Around(ray.origin + direction * distance, Vec3{2 * radius}));

  std::optional<Hit> nearest;
  for (Collider* collider : Broadphase::Find(region)) {
    // A ball that already overlaps a collider at the start passes over it, as rays do.
    if (!Sees(filter, *collider) || collider->shape().Overlaps(ball)) continue;
    const auto touch = collider->shape().Cast(ball, direction, distance);
    // At equal distances the collider found first stays.
    if (touch && (!nearest || touch->distance < nearest->distance)) {
      nearest = Hit{collider, touch->point, touch->normal, touch->distance};
    }
  }
  return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  // With both ends in one place the round shape is a ball.
  return Overlap(*Shape::Round(center, center, radius), filter);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter) {
  return Overlap(*Shape::Round(a, b, radius), filter);
}

std::vector<Ref<Collider>> OverlapBox(const Bounds& box, QueryFilter filter) {
  // The unit cube scaled to the box's size and moved to its center.
  return Overlap(*Shape::Box(Compose(box.center(), kNoRotation, box.size())), filter);
}

}  // namespace vornly::Physics
