#pragma once

#include "bake/sculpt/field.h"

namespace vornly::bake {

/// The length of fur that a full red channel of a fur map stands for.
inline constexpr float kFurMapLength = 0.1f;

/// The sculpt's colours, shaded in its hollows, through the uvs of its pieces' meshes.
Bitmap BakeColorMap(const std::vector<MeshData>& meshes, const std::vector<Field>& fields, int size);

/// Through the body's uvs. Red is the fur's length. Green is 1 where fur grows, and falls to 0 where the skin
/// is bare or another piece is near. Blue is 1 where the skin is bare.
Bitmap BakeFurMap(const MeshData& body, const std::vector<Field>& fields, float fur_length, int size);

}  // namespace vornly::bake
