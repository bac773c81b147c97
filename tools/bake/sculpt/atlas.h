#pragma once

#include <functional>
#include <span>

#include "engine/resources/bitmap.h"
#include "engine/resources/mesh_data.h"

namespace vornly::bake {

/// Gives skinned meshes uvs that share one square texture without overlap, splitting vertices along the
/// seams. `densities` says how many texels each gets to a unit, compared with the others.
void Unwrap(std::span<MeshData> meshes, std::span<const float> densities, int texture_size);

/// Paints a texture through the uvs of meshes.
class AtlasPainter {
 public:
  /// One triangle, whose corners a texel mixes by its weights.
  struct Triangle {
    std::array<uint32_t, 3> vertices;

    template <class T>
    T Mix(const std::vector<T>& list, Vec3 weights) const {
      return list[vertices[0]] * weights.x + list[vertices[1]] * weights.y + list[vertices[2]] * weights.z;
    }
  };

  explicit AtlasPainter(int size) : bitmap_(Bitmap::Filled(size, size, kClear)) {}

  /// The colours must be opaque.
  void Paint(const MeshData& mesh, const Triangle& triangle, const std::function<Color(Vec3 weights)>& color);
  /// Spreads the charts' edges over the gaps, so that filtering picks up nothing foreign.
  Bitmap Finish() &&;

 private:
  Bitmap bitmap_;
};

}  // namespace vornly::bake
