#pragma once

#include <functional>

#include "engine/resources/mesh_data.h"

namespace vornly::bake {

/// Coloured triangles being modelled. Each operation answers a changed copy, so that they chain:
/// `Sphere(1).Scale({1, 0.5f, 1}).Paint(0xE5534B).Move({0, 2, 0})`. Colours are `Color` or 0xRRGGBB.
class Form {
 public:
  /// Edges sharper than this stay sharp.
  static constexpr float kCrease = 75;

  Form() = default;
  /// From positions and indices, and perhaps colours.
  explicit Form(MeshData mesh, float crease = kCrease);

  const MeshData& mesh() const { return mesh_; }

  Form& operator+=(const Form& other);
  friend Form operator+(Form a, const Form& b) { return std::move(a += b); }

  Form Move(Vec3 offset) const { return Transform(Compose(offset)); }
  Form Turn(Vec3 angles) const { return Transform(Compose(kZero, Euler(angles))); }
  Form Scale(Vec3 factors) const { return Transform(Compose(kZero, kNoRotation, factors)); }
  Form Scale(float factor) const { return Scale(Vec3{factor}); }
  Form Transform(const Mat4& matrix) const;
  /// Itself and its mirror image in x.
  Form Pair() const { return *this + Scale({-1, 1, 1}); }
  /// Copies turned evenly about the y axis.
  Form Around(int count) const;

  /// Moves each vertex to where `place` says.
  Form Warp(const std::function<Vec3(Vec3)>& place) const;
  /// Lumps as high as `amount` and about `size` across.
  Form Roughen(float amount, float size, int seed = 0) const;
  /// Works the normals out again. At 0 every triangle is a facet; at 180 all is smooth.
  Form Crease(float angle) const { return Form(mesh_, angle); }
  /// Leans the normals away from a point, so that a cluster is lit as one soft mass.
  Form Puff(Vec3 middle, float amount) const;
  /// Gives a sheet a back, lit like its front.
  Form TwoSided() const;
  /// Without the triangles that lie wholly at or below a height, where the ground would hide them.
  Form Above(float height) const;

  Form Paint(Color color) const;
  Form Paint(uint32_t rgb) const { return Paint(Color::Hex(rgb)); }
  /// A gradient over its height.
  Form Paint(uint32_t bottom, uint32_t top) const;
  Form Paint(const std::function<Color(Vec3 position, Vec3 normal, Color now)>& color) const;
  /// Colours what faces up: moss, snow, a cut face.
  Form Dust(uint32_t rgb, float amount = 1) const;
  /// Lighter and darker patches about `size` across.
  Form Mottle(float amount, float size) const;

 private:
  MeshData mesh_;
  float crease_ = kCrease;
};

}  // namespace vornly::bake
