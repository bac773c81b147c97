#pragma once

#include "engine/ui/placement.h"

namespace vornly::content::kit {

/// Places equal cells as a page is read: `AddChoice(body, ..., grid[i])`. The whole block sits against
/// `anchor`, `margin` away from it.
struct Grid {
  int columns = 1, rows = 1;
  Vec2 cell{};
  Vec2 gap{10, 10};
  Vec2 anchor = Anchor::kCenter;
  Vec2 margin{};

  Vec2 size() const { return Vec2(columns, rows) * (cell + gap) - gap; }

  Placement operator[](int index) const {
    const Vec2 from_middle = Vec2(index % columns, index / columns) - Vec2(columns - 1, rows - 1) * 0.5f;
    return At(anchor, Inside(anchor, margin, size()).offset + from_middle * (cell + gap) * Vec2{1, -1}, cell);
  }
};

inline Grid Row(int count, Vec2 cell, float gap = 10, Vec2 anchor = Anchor::kCenter, Vec2 margin = {}) {
  return {count, 1, cell, Vec2(gap), anchor, margin};
}

inline Grid Column(int count, Vec2 cell, float gap = 10, Vec2 anchor = Anchor::kCenter, Vec2 margin = {}) {
  return {1, count, cell, Vec2(gap), anchor, margin};
}

}  // namespace vornly::content::kit
