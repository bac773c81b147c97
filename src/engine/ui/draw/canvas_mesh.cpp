/*
 * Gathers polygons into one shared list of vertices and a list of indices for each batch. Add
 * measures a polygon, lets BatchFor choose the batch, and appends its triangles there.
 * ForEachBatch then hands out the batches in order, so later ones cover earlier ones.
 */
#include "engine/ui/draw/canvas_mesh.h"

namespace vornly {

Gpu::Keywords Shading::Keywords() const {
  Gpu::Keywords keywords;
  if (texture) keywords.emplace_back(glyphs ? "GLYPHS" : "PICTURE");
  if (rounded) keywords.emplace_back("ROUNDED");
  return keywords;
}

void CanvasMesh::Add(std::span<const CanvasVertex> polygon, const Shading& shading) {
  if (polygon.size() < 3) return;
  Vec2 min = polygon[0].position, max = min;
  for (const CanvasVertex& vertex : polygon) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  std::vector<uint32_t>& indices = BatchFor(shading, Rect::Between(min, max)).indices;
  const auto first = static_cast<uint32_t>(vertices_.size());
  // A fan around the first corner, which is why polygons must be convex: four corners starting at
  // vertex 10 give 10, 11, 12 and 10, 12, 13.
  for (uint32_t i = 2; i < polygon.size(); ++i)
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
}

CanvasMesh::Batch& CanvasMesh::BatchFor(const Shading& shading, const Rect& bounds) {
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->shading == shading) {
      batch->bounds = batch->bounds.Union(bounds);
      return *batch;
    }
    // Going back past a batch that overlaps would draw the polygon under it. The test uses upright
    // bounds, so it may split batches needlessly but does not break the order.
    if (!batch->bounds.Intersection(bounds).empty()) break;
  }
  return batches_.emplace_back(Batch{shading, bounds});
}

void CanvasMesh::ForEachBatch(const std::function<void(const Shading&, const Gpu::Geometry&)>& draw) const {
  using Type = Gpu::VertexLayout::Type;
  static const Gpu::VertexLayout layout({{"position", Type::Vec2, offsetof(CanvasVertex, position)},
                                         {"coordinates", Type::Vec4, offsetof(CanvasVertex, coordinates)},
                                         {"shape", Type::Vec4, offsetof(CanvasVertex, shape)},
                                         {"color", Type::Vec4, offsetof(CanvasVertex, color)}});
  if (batches_.empty()) return;
  Gpu::Geometry geometry;
  // The batches share this one buffer, as their indices count from the start of the whole list.
  geometry.streams[0] = {&layout, Gpu::Buffer::Transient(vertices_)};
  for (const Batch& batch : batches_) {
    geometry.indices = Gpu::Buffer::Transient(batch.indices);
    geometry.count = geometry.indices.count();
    draw(batch.shading, geometry);
  }
}

}  // namespace vornly
