#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"

namespace vornly {

/// One copy of a mesh.
struct DrawInstance {
  std::array<Vec4, 3> rows;  // of its pose in the world
  Vec4 color;

  static DrawInstance At(const Mat4& pose, Color color = kWhite) {
    const Mat4 turned = glm::transpose(pose);
    return {{turned[0], turned[1], turned[2]}, color.ToVec4()};
  }

  Vec3 position() const { return {rows[0].w, rows[1].w, rows[2].w}; }
  bool mirrors() const { return Dot(Cross(rows[0], rows[1]), Vec3(rows[2])) < 0; }
};

/// What all the draws of a pass share.
struct PassInputs {
  enum class Sunlight { Even, Shadowed, Dappled };

  Gpu::Bindings bindings;
  Sunlight sunlight = Sunlight::Even;
  bool for_shadows = false;
};

/// One draw call, and what decides its program and its state.
struct Draw {
  struct Traits {
    bool shadowed = false, lamplit = false, faded = false, mirrored = false;

    auto operator<=>(const Traits&) const = default;
  };

  const Material* material = nullptr;
  const Texture* texture = nullptr;
  const Gpu::Bindings* bindings = nullptr;
  Color tint = kWhite;
  Traits traits;
  Gpu::Geometry geometry;
  std::vector<DrawInstance> instances;  // none when the geometry is complete as it is
  int queue = 0;
  std::pair<int, float> order;  // within the queue
  /// In a view for shadows: it draws the same as long as its mesh, instances and material do.
  bool still = false;

  bool blended() const { return traits.faded || material->blend >= Material::Blend::Transparent; }
  int triangle_count() const;
  void Run(Gpu::Pass& pass, const PassInputs& inputs) const;
};

/// Covers the pass's target with a material's fragment shader, except where something is nearer than the far
/// plane.
void FillTarget(Gpu::Pass& pass, const Material& material, const Gpu::Bindings& bindings);

}  // namespace vornly
