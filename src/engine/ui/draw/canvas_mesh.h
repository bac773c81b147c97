#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gpu/pass.h"

namespace vornly {

/// As in shaders/ui.
struct CanvasVertex {
  Vec2 position;
  Vec4 coordinates, shape, color;
};

/// What one draw call can share. Each variant of the shader does no more than it must.
struct Shading {
  Gpu::Texture texture;
  bool glyphs = false;
  bool rounded = false;

  Gpu::Keywords Keywords() const;
  bool operator==(const Shading&) const = default;
};

/// Convex polygons, gathered into few draws: one joins an earlier batch when nothing drawn since lies under
/// it.
class CanvasMesh {
 public:
  void Add(std::span<const CanvasVertex> polygon, const Shading& shading);
  /// Back to front. The geometry lasts until the end of the frame.
  void ForEachBatch(const std::function<void(const Shading&, const Gpu::Geometry&)>& draw) const;

 private:
  struct Batch {
    Shading shading;
    Rect bounds;
    std::vector<uint32_t> indices;
  };

  Batch& BatchFor(const Shading& shading, const Rect& bounds);

  std::vector<CanvasVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace vornly
