/*
 * Measures the gap between two rounded hulls with Bullet's GJK and EPA, and builds a sweep on top
 * of it. `PointHull` shows a `Convex` to Bullet as bare points, with the radius as collision
 * margin. `Separation` returns the signed gap and the normal out of the second hull, and `Sweep`
 * calls it repeatedly while moving the first hull forward. Each hull needs at least one point.
 */
#include "engine/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/bullet_math.h"

namespace vornly {
namespace {

constexpr auto ToBullet = FromVec3<btVector3>;

/// Measured from `origin`, which keeps the numbers small far out in the world.
class PointHull final : public btConvexInternalShape {
 public:
  // Keeps a view of the points, not a copy, so they must outlive the hull.
  PointHull(const Convex& convex, Vec3 origin) : points_(convex.points), shift_(convex.offset - origin) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = convex.radius;
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    const Vec3 along = ToVec3(direction);
    // The farthest point along the direction describes the whole hull to GJK, so inner points do
    // no harm and no faces are needed.
    return ToBullet(std::ranges::max(points_, {}, [&](Vec3 point) { return Dot(point + shift_, along); }) +
                    shift_);
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "PointHull"; }

 private:
  std::span<const Vec3> points_;
  Vec3 shift_;
};

}  // namespace

Bounds Convex::ComputeBounds() const {
  Bounds bounds;
  for (const Vec3 point : points) bounds.Include(point + offset);
  return bounds.Grown(radius);
}

Approach Separation(const Convex& a, const Convex& b) {
  // Both hulls are shifted by the same origin, so the distance and normal are unaffected and only
  // the point has to be shifted back.
  const Vec3 origin = a.points[0] + a.offset;
  const PointHull first(a, origin), second(b, origin);
  btVoronoiSimplexSolver simplex;
  // Takes over when the cores themselves overlap, where GJK alone has no depth to give.
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA.setIdentity();
  input.m_transformB.setIdentity();
  btPointCollector result;
  btGjkPairDetector(&first, &second, &simplex, &depth).getClosestPoints(input, result, nullptr);

  // There is no answer only when the cores just touch.
  if (!result.m_hasResult) return {-a.radius - b.radius, origin, kUp};
  return {result.m_distance, ToVec3(result.m_pointInWorld) + origin, ToVec3(result.m_normalOnBInWorld)};
}

// The gap is a convex function of the way gone, so following its tangent never overshoots.
std::optional<Approach> Sweep(Convex moving, Vec3 direction, float distance, const Convex& fixed) {
  constexpr int kMostSteps = 16;
  constexpr float kTouching = 5e-4f, kGrazing = 5e-3f;
  const Vec3 start = moving.offset;
  float gone = 0;
  for (int step = 0;; ++step) {
    const Approach gap = Separation(moving, fixed);
    const float closing = -Dot(gap.normal, direction);
    // Moving away or nearly along the surface counts as a miss, even from an overlap, so a mover
    // can leave what it is stuck in. It also keeps the division below from blowing up.
    if (closing < kGrazing) return std::nullopt;
    // After sixteen advances the place reached is taken as the touch, though a small gap may
    // remain.
    if (gap.distance < kTouching || step == kMostSteps) return Approach{gone, gap.point, gap.normal};
    // With a gap of 1 and half of each unit gone closing it, the step is 1 / 0.5 = 2; a `distance`
    // of 1.5 would then be a miss.
    gone += gap.distance / closing;
    if (gone > distance) return std::nullopt;
    // Counted from the start each time, so rounding errors don't add up.
    moving.offset = start + direction * gone;
  }
}

}  // namespace vornly
