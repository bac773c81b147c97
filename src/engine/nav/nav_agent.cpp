#include "engine/nav/nav_agent.h"

#include "engine/core/registry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr float kArrived = 0.1f;

Registry<NavAgent> agents;

/// The mesh follows the ground only roughly, and feet must not hover.
Vec3 OnGround(Vec3 point, const Object& walker) {
  constexpr float kMeshError = 0.4f;
  for (const Hit& hit : Physics::RayCastAll({point + kUp * kMeshError, -kUp}, 2 * kMeshError,
                                            {.triggers = Triggers::Ignore})) {
    if (!hit.collider->body() && !hit.object().IsWithin(walker)) return hit.point;
  }
  return point;
}

}  // namespace

bool NavAgent::IsOnMesh() const { return live() && Navigation::Sample(object().position(), radius + 1); }

bool NavAgent::SetDestination(Vec3 destination) {
  corners_ = Navigation::FindPath(object().position(), destination).corners;
  if (corners_.empty()) return false;
  std::ranges::reverse(corners_);
  corners_.pop_back();
  return true;
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = object().position();
  for (auto corner = corners_.rbegin(); corner != corners_.rend(); from = *corner++) {
    distance += Length(Flattened(*corner - from));
  }
  return distance;
}

void NavAgent::OnEnable() { agents.Add(this); }

void NavAgent::OnDisable() {
  agents.Remove(this);
  corners_.clear();
  velocity_ = kZero;
}

Vec3 NavAgent::WantedVelocity() {
  const Vec3 position = object().position();
  const float near = std::max(kArrived, Length(velocity_) * Time::Delta());
  while (!corners_.empty() && Length(Flattened(corners_.back() - position)) < near) corners_.pop_back();
  const float to_go = RemainingDistance() - stopping_distance;
  if (to_go <= 0) corners_.clear();
  if (stopped || corners_.empty()) return kZero;

  const float pace = std::min(speed, std::sqrt(acceleration * to_go) + kArrived);
  return ClampLength(Normalized(Flattened(corners_.back() - position)) + GiveWay(), 1) * pace;
}

// Away from those that are close, and to the right of them, so that two that meet head on pass each other.
Vec3 NavAgent::GiveWay() const {
  Vec3 push = kZero;
  for (const NavAgent& other : agents) {
    const Vec3 away = Flattened(object().position() - other.object().position());
    const float room = radius + other.radius;
    // One that stands on the destination is walked up to, or this one would circle it for ever.
    if (Distance(other.object().position(), corners_.front()) < 2 * room) continue;
    push += (Normalized(away) + Cross(Normalized(away), kUp)) * InverseLerp(2 * room, room, Length(away));
  }
  return push;
}

void NavAgent::OnFrame() {
  const NavMesh* mesh = NavSurface::CurrentMesh();
  const float delta = Time::Delta();
  if (!mesh || delta == 0) return;
  const Vec3 wanted = WantedVelocity();
  // Only speeding up takes time: an agent that skidded would overshoot its corners.
  velocity_ = ClampLength(wanted, Length(velocity_) + acceleration * delta);
  if (velocity_ == kZero) return;

  const Vec3 position = object().position();
  if (const auto next = mesh->Slide(position, position + velocity_ * delta))
    object().SetPosition(OnGround(*next, object()));
  object().SetRotation(RotateTowards(object().rotation(), LookRotation(velocity_), turn_speed * delta));
}

}  // namespace vornly
