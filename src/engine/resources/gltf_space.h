#pragma once

#include <utility>

#include "engine/resources/model_data.h"

/// Between the engine's space and a model file's, which is its mirror image in x. Each is its own inverse.
namespace vornly::gltf {

inline constexpr const char* kUnlitExtension = "KHR_materials_unlit";
/// In the order of `ClipData::Property`.
inline constexpr std::array<std::string_view, 3> kTrackPaths{"translation", "rotation", "scale"};

inline Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirrored(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

inline Mat4 Mirrored(const Mat4& matrix) {
  const Mat4 mirror = Compose(kZero, kNoRotation, {-1, 1, 1});
  return mirror * matrix * mirror;
}

inline Vec4 Mirrored(Vec4 key, ClipData::Property property) {
  if (property == ClipData::Property::Position) return {-key.x, key.y, key.z, 0};
  if (property == ClipData::Property::Rotation) return {key.x, -key.y, -key.z, key.w};
  return {key.x, key.y, key.z, 0};
}

inline MeshData Mirrored(MeshData mesh) {
  for (Vec3& position : mesh.positions) position = Mirrored(position);
  for (Vec3& normal : mesh.normals) normal = Mirrored(normal);
  // The file turns v over as well as x, so the bitangent keeps its side of the tangent and w stays.
  for (Vec4& tangent : mesh.tangents) tangent.x = -tangent.x;
  for (auto* set : {&mesh.uvs, &mesh.uvs1, &mesh.uvs2, &mesh.uvs3}) {
    for (Vec2& uv : *set) uv.y = 1 - uv.y;
  }
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  return mesh;
}

}  // namespace vornly::gltf
