#pragma once

#include "bake/sculpt/field.h"

namespace vornly::bake {

/// A dense, closed mesh of the field's surface: positions and indices only.
MeshData MeshSurface(const Field& field);

/// Thins the pieces' dense meshes down to about `triangles` in all, spent where they show most, and gives
/// them normals and skin weights. A piece too small for the budget comes back empty.
std::vector<MeshData> Simplify(const std::vector<MeshData>& dense, const std::vector<Field>& fields,
                               int triangles);

}  // namespace vornly::bake
