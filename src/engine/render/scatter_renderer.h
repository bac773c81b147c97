#pragma once

#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace vornly {

/// Thousands of copies of one mesh, such as grass tufts, without an object each. They are culled by patch,
/// and shrink away toward `draw_distance`. It casts no shadows unless told to.
class ScatterRenderer : public Renderer {
 public:
  ScatterRenderer();

  /// Removes all copies.
  void SetMesh(Asset<Mesh> mesh);
  /// The pose is in the world; the object's own does not count.
  void Add(const Mat4& pose, Color color = kWhite);
  Bounds bounds() const override { return bounds_; }

 private:
  struct Patch {
    Bounds bounds;
    float reach = 0;  // of any copy from its position
    std::vector<DrawInstance> copies;
  };

  void Submit(DrawList& list) override;

  Asset<Mesh> mesh_;
  std::map<std::pair<int, int>, Patch> patches_;
  Bounds bounds_;
};

}  // namespace vornly
