#include "craft/player/auto_move.h"

#include "engine/nav/navigation.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kCornerReach = 0.2f;
constexpr float kHesitation = 0.02f;

}  // namespace

void AutoMove::FindPath(Vec3 from) {
  NavPath path = Navigation::FindPath(from, target);
  path_index = 0;
  nav_paths = std::move(path.corners);
  // Whatever can be used stands off the mesh, so most paths end short: the last stretch is walked straight.
  if (!path.complete) nav_paths.push_back(target);
}

Vec3 AutoMove::Steer(Vec3 position, float speed) {
  Vec3 next = target;
  if (!nav_paths.empty()) {
    next = nav_paths[path_index];
    if (path_index + 1 < nav_paths.size() && Length(Flattened(next - position)) < kCornerReach) ++path_index;
  }
  if (timer <= kHesitation) return kZero;
  const Vec3 pull = Flattened(Normalized(next - position)) * std::min(Distance(position, target), 1.f);
  return Normalized(pull) * std::min(speed, 10 * Length(pull));
}

}  // namespace vornly::QuarrowEngine
