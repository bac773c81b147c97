#include "engine/physics/character_controller.h"

#include "engine/core/log.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/contacts.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr float kSkin = 0.005f;  // kept between the capsule and the world, so that sliding never snags
constexpr int kMostSlides = 4;

/// One attempt at a move. It is a value, so that going over a ledge can be tried and thrown away.
class Walk {
 public:
  Walk(const Convex& capsule, std::span<Collider* const> obstacles, float slope_limit)
      : capsule_(capsule), obstacles_(obstacles), flattest_wall_(std::cos(Radians(slope_limit))) {
    capsule_.radius += kSkin;
  }

  Vec3 gone() const { return capsule_.offset; }

  void LeaveOverlaps() {
    for (const Collider* obstacle : obstacles_) {
      obstacle->shape().ForEachPiece(capsule_.ComputeBounds(), [&](const Convex& piece) {
        const Approach gap = Separation(capsule_, piece);
        if (gap.distance < -kSkin) capsule_.offset -= gap.normal * gap.distance;
      });
    }
  }

  /// Keeps its pace up a slope, and slides along a wall without climbing it.
  void GoAcross(Vec3 offset) {
    const Vec3 wanted = offset;
    for (int slide = 0; slide < kMostSlides && Dot(offset, wanted) > 0; ++slide) {
      const auto hit = Go(offset);
      if (!hit) return;
      if (IsGround(hit->normal)) {
        offset.y = -Dot(Flattened(offset), hit->normal) / hit->normal.y;
      } else {
        met_wall = true;
        offset = ProjectOnPlane(Flattened(offset), Normalized(Flattened(hit->normal)));
      }
    }
  }

  void GoUp(float height) {
    Vec3 offset = kUp * height;
    Go(offset);
  }

  /// Slides off what is too steep to stand on, and off the edge of anything above `highest_ledge`.
  void GoDown(float depth, float highest_ledge) {
    Vec3 offset = -kUp * depth;
    for (int slide = 0; slide < kMostSlides && offset.y < 0; ++slide) {
      const auto hit = Go(offset);
      if (!hit) return;
      grounded = IsGround(hit->normal) || (hit->point.y <= highest_ledge && IsLedge(*hit));
      if (grounded) return;
      slipped = true;
      offset = ProjectOnPlane(offset, hit->normal);
    }
  }

  std::vector<Hit> hits;
  bool met_wall = false, grounded = false, slipped = false;

 private:
  bool IsGround(Vec3 normal) const { return normal.y >= flattest_wall_ - 1e-3f; }

  // A round foot meets an edge at a slant; what counts is the surface just behind the edge.
  bool IsLedge(const Hit& hit) const {
    const Vec3 behind = hit.point - Normalized(Flattened(hit.normal)) * 0.02f;
    const auto top = hit.collider->shape().CastRay({behind + kUp * 0.1f, -kUp}, 0.2f);
    return top && IsGround(top->normal);
  }

  /// Leaves in `offset` what is still to go.
  std::optional<Hit> Go(Vec3& offset) {
    const float length = Length(offset);
    if (length < 1e-6f) return std::nullopt;
    const Vec3 direction = offset / length;
    std::optional<Hit> first;
    for (Collider* obstacle : obstacles_) {
      const auto touch = obstacle->shape().Cast(capsule_, direction, length);
      if (touch && (!first || touch->distance < first->distance)) {
        first = Hit{obstacle, touch->point, touch->normal, touch->distance};
      }
    }
    const Vec3 step = first ? direction * first->distance : offset;
    capsule_.offset += step;
    offset -= step;
    if (first &&
        std::ranges::none_of(hits, [&](const Hit& hit) { return hit.collider == first->collider; })) {
      hits.push_back(*first);
    }
    return first;
  }

  Convex capsule_;
  std::span<Collider* const> obstacles_;
  float flattest_wall_;  // the height of its normal
};

}  // namespace

void CharacterController::Move(Vec3 offset) {
  if (!live() || !IsFinite(offset)) return;
  std::vector<Collider*> obstacles = Broadphase::Find(bounds().Grown(Length(offset) + step_height + 0.1f));
  std::erase_if(obstacles, [&](const Collider* other) {
    return other->is_trigger() || other->object().IsWithin(object()) || !Contacts::CanMeet(*this, *other);
  });
  Convex capsule;
  shape().ForEachPiece(bounds(), [&](const Convex& piece) { capsule = piece; });

  Walk start(capsule, obstacles, slope_limit);
  start.LeaveOverlaps();
  start.GoUp(std::max(offset.y, 0.f));
  const Vec3 across = Flattened(offset);
  const float drop = std::max(-offset.y, 0.f), highest_ledge = bounds().min.y + start.gone().y + step_height;

  Walk walk = start;
  walk.GoAcross(across);
  walk.GoDown(drop, highest_ledge);
  if (walk.met_wall && offset.y <= 0) {
    Walk over = start;
    over.GoUp(step_height);
    const float lift = over.gone().y - start.gone().y;
    over.GoAcross(across);
    over.GoDown(lift + drop, highest_ledge);
    if (!over.slipped && Dot(over.gone() - walk.gone(), Normalized(across)) > 1e-3f) walk = over;
  }

  object().Move(walk.gone());
  is_grounded_ = walk.grounded;
  velocity_ = Time::Delta() > 0 ? walk.gone() / Time::Delta() : kZero;
  for (const Hit& hit : walk.hits) {
    object().ForEach<ContactListener>([&](ContactListener& listener) {
      if (hit.collider) Guarded([&] { listener.OnControllerHit(hit); });
    });
  }
}

}  // namespace vornly
