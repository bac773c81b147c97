/*
 * Holds the modelling operations on coloured triangles. Building a form from a mesh works out its
 * normals and splits or shares vertices according to the crease angle. Operations that bend the
 * surface go through that step again, while moving, painting and leaning normals work on the
 * finished vertices. Order therefore matters: a warp after `Puff` discards the leaned normals, and
 * paint that depends on position or normal uses those of the moment.
 */
#include "bake/props/form.h"

#include <map>

#include "engine/core/noise.h"

namespace vornly::bake {
namespace {

/// Points with the same key count as one.
std::array<int, 3> SpotOf(Vec3 p) {
  // A grid of 1/4096 absorbs rounding errors between triangles that should meet.
  return {RoundToInt(p.x * 4096), RoundToInt(p.y * 4096), RoundToInt(p.z * 4096)};
}

}  // namespace

// Works in two passes, since a corner's normal needs every face that touches its spot. A cube of 8
// shared points at the default crease comes out with 24 vertices: its faces meet at 90 degrees, so
// each corner keeps three normals.
Form::Form(MeshData mesh, float crease) : crease_(crease) {
  struct Spot {
    std::vector<Vec3> faces;  // normals, as long as their triangles are large
    std::vector<uint32_t> vertices;
  };
  std::map<std::array<int, 3>, Spot> spots;
  std::vector<std::pair<uint32_t, Vec3>> corners;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
    // The cross product is twice as long as the area, so summing these lets large triangles weigh
    // more.
    const Vec3 face = Cross(at(1) - at(0), at(2) - at(0));
    // A triangle without area has no direction to normalize, and is dropped from the result.
    if (Length(face) < 1e-7f) continue;
    for (int k = 0; k < 3; ++k) {
      spots[SpotOf(at(k))].faces.push_back(face);
      corners.emplace_back(mesh.indices[i + k], glm::normalize(face));
    }
  }

  // Fills in only the missing colours; given ones stay.
  mesh.colors.resize(mesh.positions.size(), kWhite);
  // The slack lets faces in the same plane agree at a crease of 0 despite rounding.
  const float least_agreement = std::cos(Radians(crease)) - 1e-4f;
  for (const auto& [old, own] : corners) {
    Spot& spot = spots[SpotOf(mesh.positions[old])];
    Vec3 sum{};
    for (Vec3 face : spot.faces) {
      if (Dot(glm::normalize(face), own) >= least_agreement) sum += face;
    }
    // Faces that point opposite ways can cancel out; the corner then keeps its own face's normal.
    const Vec3 normal = Length(sum) > 1e-9f ? glm::normalize(sum) : own;
    const Color color = mesh.colors[old];
    // A vertex is shared only if place, normal and colour all match, so hard edges and colour
    // borders stay crisp.
    auto twin = std::ranges::find_if(spot.vertices, [&](uint32_t v) {
      return Dot(mesh_.normals[v], normal) > 0.9999f && mesh_.colors[v] == color;
    });
    if (twin == spot.vertices.end()) {
      // The count is read before the vertex is pushed, so it is the new vertex's index.
      twin = spot.vertices.insert(twin, mesh_.vertex_count());
      mesh_.positions.push_back(mesh.positions[old]);
      mesh_.normals.push_back(normal);
      mesh_.colors.push_back(color);
    }
    mesh_.indices.push_back(*twin);
  }
}

Form& Form::operator+=(const Form& other) {
  // An empty form has no crease worth keeping, so a sum begun from nothing takes its first part's,
  // which later warps use.
  if (mesh_.indices.empty()) crease_ = other.crease_;
  mesh_.Append(other.mesh_);
  return *this;
}

Form Form::Transform(const Mat4& matrix) const {
  Form moved;
  moved.crease_ = crease_;
  moved.mesh_.Append(mesh_, matrix);
  return moved;
}

Form Form::Around(int count) const {
  Form ring;
  for (int i = 0; i < count; ++i) ring += Turn({0, 360.f * i / count, 0});
  return ring;
}

Form Form::Warp(const std::function<Vec3(Vec3)>& place) const {
  MeshData warped = mesh_;
  for (Vec3& position : warped.positions) position = place(position);
  return Form(std::move(warped), crease_);
}

Form Form::Roughen(float amount, float size, int seed) const {
  return Warp([=](Vec3 p) {
    // Three noise seeds per lump seed, one for each axis: seed 1 uses 3 to 5 and seed 2 uses 6 to
    // 8, so none are shared.
    return p + amount * Vec3{Noise(p / size, seed * 3), Noise(p / size, seed * 3 + 1),
                             Noise(p / size, seed * 3 + 2)};
  });
}

Form Form::Puff(Vec3 middle, float amount) const {
  Form puffed = *this;
  for (int v = 0; v < mesh_.vertex_count(); ++v) {
    puffed.mesh_.normals[v] =
        Normalized(Lerp(mesh_.normals[v], Normalized(mesh_.positions[v] - middle), amount));
  }
  return puffed;
}

Form Form::TwoSided() const {
  Form both = *this;
  // Reading the indices backwards flips each triangle's winding, while the vertices and their
  // normals are shared with the front.
  both.mesh_.indices.insert(both.mesh_.indices.end(), mesh_.indices.rbegin(), mesh_.indices.rend());
  return both;
}

Form Form::Above(float height) const {
  Form upper = *this;
  // Only indices are removed. Vertices keep their places, so the remaining indices stay right.
  upper.mesh_.indices.clear();
  for (auto first = mesh_.indices.begin(); first != mesh_.indices.end(); first += 3) {
    if (std::any_of(first, first + 3, [&](uint32_t v) { return mesh_.positions[v].y > height + 1e-4f; })) {
      upper.mesh_.indices.insert(upper.mesh_.indices.end(), first, first + 3);
    }
  }
  return upper;
}

Form Form::Paint(Color color) const {
  return Paint([=](Vec3, Vec3, Color) { return color; });
}

Form Form::Paint(uint32_t bottom, uint32_t top) const {
  const Bounds bounds = mesh_.ComputeBounds();
  return Paint([&](Vec3 p, Vec3, Color) {
    return Lerp(Color::Hex(bottom), Color::Hex(top), InverseLerp(bounds.min.y, bounds.max.y, p.y));
  });
}

Form Form::Paint(const std::function<Color(Vec3, Vec3, Color)>& color) const {
  Form painted = *this;
  for (int v = 0; v < mesh_.vertex_count(); ++v) {
    painted.mesh_.colors[v] = color(mesh_.positions[v], mesh_.normals[v], mesh_.colors[v]);
  }
  return painted;
}

Form Form::Dust(uint32_t rgb, float amount) const {
  return Paint([=](Vec3, Vec3 normal, Color now) {
    // Nothing below a normal y of 0.45, half of `amount` at 0.675, all of it from 0.9. Turn the
    // form first, as the colour then stays with its vertices.
    return Lerp(now, Color::Hex(rgb), amount * SmoothStep(0.45f, 0.9f, normal.y));
  });
}

Form Form::Mottle(float amount, float size) const {
  return Paint([=](Vec3 p, Vec3, Color now) { return now.Scaled(1 + amount * Noise(p / size)); });
}

}  // namespace vornly::bake
