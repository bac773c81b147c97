/*
 * Computes bounds and smooth normals for a mesh in memory, and joins one mesh onto another.
 * `Append` first lengthens the vertex lists through `Extend`, then transforms the new part in
 * place and adds the shifted indices. This keeps each optional list either empty or as long as
 * `positions`.
 */
#include "engine/resources/mesh_data.h"

namespace vornly {
namespace {

// Lists absent from both meshes stay empty. Otherwise gaps on either side are filled: with
// `before` 4 and `after` 7, an empty list gets 4 fallbacks and then the 3 new values, while an
// empty `more` leaves 3 fallbacks at the end.
template <class T>
void Extend(std::vector<T>& list, const std::vector<T>& more, size_t before, size_t after, T fallback) {
  if (list.empty() && more.empty()) return;
  list.resize(before, fallback);
  list.insert(list.end(), more.begin(), more.end());
  list.resize(after, fallback);
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (Vec3 position : positions) bounds.Include(position);
  return bounds;
}

void MeshData::ComputeNormals() {
  normals.assign(positions.size(), kZero);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 corner = positions[indices[i]];
    // The cross product is left at its full length, twice the triangle's area, so larger triangles
    // weigh more in the shared normal.
    const Vec3 area = Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
    for (size_t k = i; k < i + 3; ++k) normals[indices[k]] += area;
  }
  // Not `Normalized`: the sum over tiny triangles is short, yet points the right way.
  for (Vec3& normal : normals) normal = LengthSquared(normal) > 1e-30f ? glm::normalize(normal) : kUp;
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const size_t before = positions.size(), after = before + other.positions.size();
  for (Vec3 position : other.positions) positions.push_back(TransformPoint(transform, position));
  Extend(normals, other.normals, before, after, kUp);
  Extend(tangents, other.tangents, before, after, Vec4{kRight, 1});
  Extend(uvs, other.uvs, before, after, Vec2{});
  Extend(uvs1, other.uvs1, before, after, Vec2{});
  Extend(uvs2, other.uvs2, before, after, Vec2{});
  Extend(uvs3, other.uvs3, before, after, Vec2{});
  Extend(colors, other.colors, before, after, kWhite);
  Extend(influences, other.influences, before, after, {});

  const glm::mat3 axes(transform);
  // The inverse transpose keeps normals at right angles to the surface under uneven scale.
  const glm::mat3 normal_transform = glm::transpose(glm::inverse(axes));
  for (size_t i = before; i < normals.size(); ++i) normals[i] = Normalized(normal_transform * normals[i]);

  const bool mirrors = glm::determinant(axes) < 0;
  // A mirror turns the frame's hand over, so the bitangent keeps its side only with the sign turned too.
  for (size_t i = before; i < tangents.size(); ++i)
    tangents[i] = Vec4{Normalized(axes * Vec3(tangents[i])), mirrors ? -tangents[i].w : tangents[i].w};
  // A mirror also reverses the winding, so corners 0, 1, 2 are added as 0, 2, 1 to keep front
  // faces in front.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2})
      indices.push_back(before + other.indices[i + corner]);
  }
}

}  // namespace vornly
