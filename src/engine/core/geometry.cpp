#include "engine/core/geometry.h"

#include <vector>

namespace vornly {

// Any best place has each side either where it was or against the side of an obstacle or of the area, so
// trying those few lines on each axis finds it.
Vec2 ShiftClear(const Rect& rect, const Rect& area, std::span<const Rect> obstacles) {
  std::vector<float> across{0}, up{0};
  for (const Rect& other : obstacles) {
    across.insert(across.end(), {other.min().x - rect.max().x, other.max().x - rect.min().x});
    up.insert(up.end(), {other.min().y - rect.max().y, other.max().y - rect.min().y});
  }
  const auto inside = [&](Vec2 shift) {
    const Rect moved = rect.Moved(shift);
    return shift + glm::max(area.min() - moved.min(), Vec2{}) + glm::min(area.max() - moved.max(), Vec2{});
  };
  const auto covered = [&](Vec2 shift) {
    float sum = 0;
    for (const Rect& other : obstacles) {
      const Rect overlap = rect.Moved(shift).Intersection(other);
      if (!overlap.empty()) sum += overlap.width * overlap.height;
    }
    return sum;
  };
  Vec2 best = inside({});
  std::pair<float, float> best_cost{covered(best), Length(best)};
  for (const float x : across) {
    for (const float y : up) {
      const Vec2 shift = inside({x, y});
      const std::pair cost{covered(shift), Length(shift)};
      if (cost < best_cost) std::tie(best, best_cost) = std::pair(shift, cost);
    }
  }
  return best;
}

}  // namespace vornly
