/*
 * Describes a fur vertex to the graphics pipeline by tying each shader input's name to its type
 * and its offset in FurMeshVertex.
 */
#include "fur/fur_mesh_layout.h"

#include "fur/records.h"

namespace vornly::fur {

const Gpu::VertexLayout& FurMeshLayout() {
  using Type = Gpu::VertexLayout::Type;
  // Built on the first call and kept, so the address that FurRenderer puts into its geometry stays
  // valid. offsetof follows fields that move, but a field whose type changes must be changed here
  // too.
  static const Gpu::VertexLayout layout({{"position", Type::Vec3, offsetof(FurMeshVertex, position)},
                                         {"normal", Type::Vec3, offsetof(FurMeshVertex, normal)},
                                         {"tangent", Type::Vec4, offsetof(FurMeshVertex, tangent)},
                                         {"color", Type::Vec4, offsetof(FurMeshVertex, color)},
                                         {"uv0", Type::Vec2, offsetof(FurMeshVertex, uv0)},
                                         {"uv1", Type::Vec2, offsetof(FurMeshVertex, uv1)},
                                         {"uv2", Type::Vec2, offsetof(FurMeshVertex, uv2)},
                                         {"uv3", Type::Vec2, offsetof(FurMeshVertex, uv3)}});
  return layout;
}

}  // namespace vornly::fur
