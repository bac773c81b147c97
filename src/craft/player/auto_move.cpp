#include "craft/player/auto_move.h"

#include "craft/core/nav_mesh_tool.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kCornerReach = 0.2f;
constexpr float kHesitation = 0.02f;

}  // namespace

void AutoMove::FindPath(Vec3 from) {
  NavMeshTool::CalculatePath(from, target, 1, [this](const NavMeshToolPath& result) {
    nav_paths = result.success ? result.path : std::vector<Vec3>();
    path_index = 0;
  });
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
