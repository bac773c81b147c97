/*
 * Runs one physics step through Bullet's contact solver, without a Bullet world. Each awake,
 * non-kinematic body is accelerated and then copied into a solver body; its colliders look for
 * what lies in reach, and each gap kept becomes a contact point. The solver changes velocities and
 * works out pushes, collisions are noted, and only then do objects move. Solver bodies copy the
 * velocity at the moment they are made, so acceleration must come first. Manifolds outlive the
 * step, which lets a pair keep earlier points and their impulses.
 */
#include "engine/physics/dynamics.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <map>

#include "engine/physics/broadphase.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr auto ToBullet = FromVec3<btVector3>;
constexpr float kStep = Time::kPhysicsStep;
constexpr float kTouching = 0.02f;
constexpr float kStillSpin = 1;  // degrees a second

// A factor of 1 on each free axis and 0 on each frozen one: (false, true, false) gives (1, 0, 1).
Vec3 Freedom(glm::bvec3 frozen) { return Vec3(glm::not_(frozen)); }

/// What the solver sees of a body in one step, or of all that stands still.
struct SolverBody : btRigidBody {
  // Without mass Bullet treats it as immovable. `body` stays null, and that is how `Step` tells it
  // apart.
  SolverBody() : btRigidBody(0, nullptr, nullptr) {}

  explicit SolverBody(RigidBody& source) : btRigidBody(source.mass, nullptr, nullptr), body(&source) {
    const Quat turn = source.object().rotation();
    // Bullet turns gyroscopic forces on by default; clearing the flags leaves them out.
    setFlags(0);
    setWorldTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(source.object().position())));
    setLinearFactor(ToBullet(Freedom(source.frozen_position)));
    setAngularFactor(ToBullet(Freedom(source.frozen_rotation)));
    setLinearVelocity(ToBullet(source.velocity()));
    setAngularVelocity(ToBullet(glm::radians(source.angular_velocity())));
  }

  /// It resists turning like a cube around its colliders.
  void Weigh() {
    // A cube of side s has inertia m * s² / 6 and a squared diagonal of 3 * s², hence the 18: mass
    // 1 and side 1 give 3 / 18 = 1/6. The floor of 0.01 matters because Bullet reads zero inertia
    // as unable to turn.
    const float inertia = body->mass * std::max(LengthSquared(bounds.size()), 0.01f) / 18;
    setMassProps(body->mass, ToBullet(Vec3{inertia}));
    updateInertiaTensor();
  }
  bool tumbles() const { return body && !glm::all(body->frozen_rotation); }

  RigidBody* body = nullptr;
  Bounds bounds;
};

struct Manifold {
  // The huge last threshold lets the solver take points whose gap is still open; `kTouching` is
  // how far an old point may drift before it is dropped.
  btPersistentManifold points{nullptr, nullptr, 0, kTouching, BT_LARGE_FLOAT};
  Collider* a = nullptr;  // set while in use in this step
  Collider* b = nullptr;
};

struct Candidate {
  Collider* other;
  Approach gap;
};

Registry<RigidBody> bodies;
// Keyed by the serials of `a` and `b`, in the order in which the pair was found.
std::map<std::pair<uint64_t, uint64_t>, Manifold> manifolds;

/// All that the collider touches or could reach in this step; the solver lets a body close a gap, no more.
std::vector<Candidate> FindCandidates(Collider& collider, Vec3 velocity) {
  // At a speed of 3 and a step of 0.02 this would be 0.02 + 0.06 = 0.08.
  const float reach = kTouching + Length(velocity) * kStep;
  const Bounds region = collider.shape().bounds().Grown(reach);
  std::vector<Candidate> found;
  for (Collider* other : Broadphase::Find(region)) {
    if (other->is_trigger() || !Contacts::CanMeet(collider, *other)) continue;
    collider.shape().ForEachPiece(other->shape().bounds().Grown(reach), [&](const Convex& ours) {
      other->shape().ForEachPiece(region, [&](const Convex& theirs) {
        if (const Approach gap = Separation(ours, theirs); gap.distance < reach)
          found.push_back({other, gap});
      });
    });
  }

  // A seam in the floor ahead lies in the plane that the body already slides on, and must not trip it.
  const std::vector<Candidate> all = found;
  // Goes if a nearer contact has a normal between about 1 and 45 degrees away and the seam's point
  // lies within 0.005 of that contact's plane. Compares with the copy, since `erase_if` shifts
  // `found` as it goes.
  std::erase_if(found, [&](const Candidate& seam) {
    return std::ranges::any_of(all, [&](const Candidate& floor) {
      return floor.gap.distance < seam.gap.distance && Dot(floor.gap.normal, seam.gap.normal) < 0.9999f &&
             Dot(floor.gap.normal, seam.gap.normal) > 0.7f &&
             std::abs(Dot(seam.gap.point - floor.gap.point, floor.gap.normal)) < 0.005f;
    });
  });
  return found;
}

void AddContact(Collider& collider, SolverBody& ours, const Candidate& candidate, SolverBody& theirs) {
  const auto& [other, gap] = candidate;
  Manifold& manifold = manifolds[{collider.proxy().serial, other->proxy().serial}];
  btPersistentManifold& points = manifold.points;
  // Only the first contact of a pair in this step gets in here. The solver bodies are new each
  // step, so the manifold must be pointed at them again before its points are used.
  if (!std::exchange(manifold.a, &collider)) {
    manifold.b = other;
    points.setBodies(&ours, &theirs);
    // A step finds one point; a box that can tip over needs those of earlier steps to lie flat.
    if (ours.tumbles() || theirs.tumbles()) {
      // Works out old points again from their local positions, and drops those that have drifted
      // too far.
      points.refreshContactPoints(ours.getWorldTransform(), theirs.getWorldTransform());
    } else {
      points.clearManifold();
    }
  }

  // The normal points from them to us. With a gap of 0.1 above a floor at height 0, our point is
  // at 0.1; an overlap has a negative distance and puts it below.
  const btVector3 on_ours = ToBullet(gap.point + gap.normal * gap.distance), on_theirs = ToBullet(gap.point);
  btManifoldPoint point(ours.getWorldTransform().invXform(on_ours),
                        theirs.getWorldTransform().invXform(on_theirs), ToBullet(gap.normal), gap.distance);
  // The constructor fills in only the local positions, but the solver and `NoteCollisions` read
  // these.
  point.m_positionWorldOnA = on_ours;
  point.m_positionWorldOnB = on_theirs;
  // The slipperier side decides: 0.2 against 0.6 gives 0.2.
  point.m_combinedFriction = std::min(collider.friction, other->friction);
  // Replacing a point close to an old one keeps its impulses, from which the solver starts.
  if (const int same = points.getCacheEntry(point); same >= 0) {
    points.replaceContactPoint(point, same);
  } else {
    // A manifold holds four points; when it is full, Bullet picks the one to give up.
    points.addManifoldPoint(point);
  }
}

void Solve(std::deque<SolverBody>& awake) {
  // Pairs that were not found again in this step lose their points and impulses.
  std::erase_if(manifolds, [](const auto& entry) { return !entry.second.a; });
  if (manifolds.empty()) return;
  std::vector<btCollisionObject*> objects;
  for (SolverBody& body : awake) {
    // Has to wait until here, when `Step` has included each solid collider in the body's bounds.
    body.Weigh();
    objects.push_back(&body);
  }
  std::vector<btPersistentManifold*> contacts;
  for (auto& [key, manifold] : manifolds) contacts.push_back(&manifold.points);

  btContactSolverInfo settings;
  settings.m_timeStep = kStep;
  settings.m_splitImpulsePenetrationThreshold = 0;  // leaving an overlap never adds speed
  // The share of an overlap undone in one step, beyond the slop: 0.011 deep gives (0.011 - 0.001)
  // * 0.6 = 0.006.
  settings.m_erp2 = 0.6f;
  settings.m_linearSlop = 0.001f;
  static btSequentialImpulseConstraintSolver solver;
  // Writes velocities and pushed-out transforms back to the bodies, and impulses to the points.
  // The fixed body is not in `objects`, only in the manifolds.
  solver.solveGroup(objects.data(), objects.size(), contacts.data(), contacts.size(), nullptr, 0, settings,
                    nullptr, nullptr);
}

void NoteCollisions() {
  for (auto& [key, manifold] : manifolds) {
    // Clearing `a` marks the manifold as unused, so that the next step must find the pair again to
    // keep it.
    Collider& collider = *std::exchange(manifold.a, nullptr);
    for (int i = 0; i < manifold.points.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.points.getContactPoint(i);
      // The distance is from before the solve. A point farther off than `kTouching` counts only if
      // the solver had to push there, as then the body did arrive.
      if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
      Contacts::NoteCollision(collider, *manifold.b, ToVec3(point.m_positionWorldOnB),
                              ToVec3(point.m_normalWorldOnB));
      break;
    }
  }
}

}  // namespace

Registry<RigidBody>& Dynamics::Bodies() { return bodies; }

void Dynamics::Step() {
  SolverBody fixed;
  // A deque, because the map and the manifolds keep pointers to its elements while it grows.
  std::deque<SolverBody> awake;
  std::unordered_map<const RigidBody*, SolverBody*> solver_bodies;
  for (RigidBody& body : bodies) {
    if (body.is_kinematic() || body.is_resting()) continue;
    Accelerate(body);
    solver_bodies[&body] = &awake.emplace_back(body);
  }
  const auto solver_body = [&](const Collider& collider) -> SolverBody& {
    // Colliders without a body, and those of kinematic or resting ones, are not in the map and
    // share `fixed`.
    const auto found = solver_bodies.find(collider.proxy().body);
    return found == solver_bodies.end() ? fixed : *found->second;
  };

  for (Collider& collider : Broadphase::Movers()) {
    SolverBody& ours = solver_body(collider);
    collider.proxy().simulated = ours.body != nullptr;
    if (!ours.body || collider.is_trigger()) continue;
    ours.bounds.Include(collider.shape().bounds());
    for (const Candidate& candidate : FindCandidates(collider, ours.body->velocity())) {
      // Two bodies may each find the other.
      const auto mirror = manifolds.find({candidate.other->proxy().serial, collider.proxy().serial});
      // A mirror entry left from an earlier step has a null `a` and does not count.
      if (mirror != manifolds.end() && mirror->second.a) continue;
      AddContact(collider, ours, candidate, solver_body(*candidate.other));
    }
  }
  Solve(awake);
  NoteCollisions();

  std::vector<Vec3> pushes;  // all of them first, as one body may carry another
  // The solver moves a transform only to undo overlap, so the difference is the push alone,
  // without the velocity's share.
  for (const SolverBody& solved : awake) {
    pushes.push_back(ToVec3(solved.getWorldTransform().getOrigin()) - solved.body->object().position());
  }
  for (size_t i = 0; i < awake.size(); ++i) {
    RigidBody& body = *awake[i].body;
    body.velocity_ = ToVec3(awake[i].getLinearVelocity());
    body.angular_velocity_ = glm::degrees(ToVec3(awake[i].getAngularVelocity()));
    Advance(body, pushes[i]);
  }
}

void Dynamics::Accelerate(RigidBody& body) {
  if (body.uses_gravity_) body.velocity_ += Physics::kGravity * kStep;
  // Clamped so that strong drag stops a body instead of turning it back. Gravity is added before
  // this, so a frozen axis loses it too.
  body.velocity_ *= Freedom(body.frozen_position) * Clamp01(1 - body.drag * kStep);
  body.angular_velocity_ *= Freedom(body.frozen_rotation) * Clamp01(1 - body.angular_drag * kStep);
}

void Dynamics::Advance(RigidBody& body, Vec3 push) {
  const Vec3 offset = body.velocity_ * kStep + push;
  const float spin = Length(body.angular_velocity_);
  // Slow movement is not carried out at all, so a body does not creep while its still time adds
  // up. Both the offset, push included, and the spin must be small.
  if (Length(offset) <= kStillSpeed * kStep && spin <= kStillSpin) {
    body.still_time_ += kStep;
    if (body.is_resting()) body.velocity_ = body.angular_velocity_ = kZero;
    return;
  }
  body.still_time_ = 0;
  Object& object = body.object();
  object.Move(offset);
  // Guards the division by `spin`. The turn is about world axes, so it goes on the left of the
  // present rotation.
  if (spin > 0)
    object.SetRotation(
        glm::normalize(AngleAxis(spin * kStep, body.angular_velocity_ / spin) * object.rotation()));
}

}  // namespace vornly
