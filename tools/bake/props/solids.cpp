/*
 * Builds the triangle meshes behind the basic shapes. Boxes, lathes, tubes and extrusions all pass
 * rings of corners to Loft, which joins them, caps the ends and turns the faces outward, so those
 * callers need not mind the order of their rings. Spheres, sheets and terrain write their own
 * triangles, and the lumpy shapes warp a sphere of radius 1.
 */
#include "bake/props/solids.h"

#include <numeric>

#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace vornly::bake {
namespace {

using Ring = std::vector<Vec3>;

// Twice the signed area of the triangle, positive when it turns from +x toward +y: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// 1 when the outline turns from +x toward +y, else -1.
float Handedness(const Outline& outline) {
  // Sums the triangles between the origin and each edge. What lies outside the outline cancels
  // out, so concave outlines work too.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i)
    area += Turning({}, outline[i], outline[(i + 1) % outline.size()]);
  return Sign(area);
}

/// Clips ears. The triangles turn the same way as the outline.
std::vector<uint32_t> Triangulate(const Outline& outline) {
  const float hand = Handedness(outline);
  std::vector<uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  for (size_t misses = 0; left.size() >= 3; std::rotate(left.begin(), left.begin() + 1, left.end())) {
    const Vec2 a = outline[left[0]], b = outline[left[1]], c = outline[left[2]];
    const auto is_inside = [&](uint32_t i) {
      const Vec2 p = outline[i];
      // The small negative limit makes a corner that lies on the triangle's edge count as inside,
      // which blocks the ear.
      return std::min({hand * Turning(a, b, p), hand * Turning(b, c, p), hand * Turning(c, a, p)}) > -1e-7f;
    };
    // `b` is the corner to cut. A straight corner passes as well, as a triangle without area, so
    // points along an edge do not stall the loop.
    if (hand * Turning(a, b, c) >= 0 && std::none_of(left.begin() + 3, left.end(), is_inside)) {
      triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
      left.erase(left.begin() + 1);
      misses = 0;
    } else if (++misses > left.size()) {
      // A whole round without an ear means that none will come, so this ends a loop that would
      // otherwise run forever.
      throw std::runtime_error("an outline crosses itself");
    }
  }
  return triangles;
}

/// Skins rings that all have the corners of `section`, closes the ends, and turns the result right side out.
Form Loft(const std::vector<Ring>& rings, const Outline& section) {
  MeshData mesh;
  const uint32_t n = section.size(), last = n * (rings.size() - 1);
  for (const Ring& ring : rings) mesh.positions.insert(mesh.positions.end(), ring.begin(), ring.end());
  for (uint32_t a = 0; a < last; ++a) {
    // The next corner in the same ring, wrapping at its end: with n = 4, a = 7 gives b = 4.
    const uint32_t b = a - a % n + (a + 1) % n;
    mesh.indices.insert(mesh.indices.end(), {a, b, b + n, a, b + n, a + n});
  }
  const std::vector<uint32_t> cap = Triangulate(section);
  // The first cap is wound backward so that it faces away from the last one. Both use the
  // triangles of `section`, so the rings at the ends must suit that outline.
  mesh.indices.insert(mesh.indices.end(), cap.rbegin(), cap.rend());
  for (uint32_t corner : cap) mesh.indices.push_back(last + corner);

  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int k) { return mesh.positions[mesh.indices[i + k]] - mesh.positions[0]; };
    // Adds up six times the signed volume. A negative sum means the faces look inward, and
    // reversing the whole index list flips each triangle.
    volume += Dot(at(0), Cross(at(1), at(2)));
  }
  if (volume < 0) std::ranges::reverse(mesh.indices);
  return Form(std::move(mesh));
}

Ring Place(const Outline& outline, Vec3 middle, Vec3 x_axis = kRight, Vec3 y_axis = kUp) {
  Ring ring;
  for (Vec2 p : outline) ring.push_back(middle + x_axis * p.x + y_axis * p.y);
  return ring;
}

Outline Inset(const Outline& outline, float amount) {
  const float hand = Handedness(outline);
  const size_t n = outline.size();
  const auto inward = [&](size_t from) {
    const Vec2 along = Normalized(outline[(from + 1) % n] - outline[from % n]);
    return hand * Vec2{-along.y, along.x};
  };
  Outline inner;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = inward(i + n - 1), after = inward(i);
    // Moves the corner so that both its edges shift by `amount`. At a square corner the divisor is
    // 1 and the two normals add up to a diagonal step; on a straight edge it is 2, which undoes
    // the doubled normal. The floor of 0.2 limits how far a sharp point travels.
    inner.push_back(outline[i] + (before + after) * (amount / std::max(1 + Dot(before, after), 0.2f)));
  }
  return inner;
}

}  // namespace

Form Box(Vec3 size, float bevel) {
  const auto ring = [&](float height, float reach) {
    const Vec2 inner = Vec2{size.x, size.z} / 2.f - bevel;
    Ring corners;
    for (Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      for (bool second : {false, true}) {
        // Each quadrant gives two corners, and the comparison swaps their order from one quadrant
        // to the next so that the eight run round without crossing. At reach 0 the two fall
        // together. A 2 wide box with bevel 0.25 has 0.75 here at its end faces and 1 at its
        // sides.
        const Vec2 p = side * (inner + ((side.x == side.y) == second ? Vec2{0, reach} : Vec2{reach, 0}));
        corners.emplace_back(p.x, height, p.y);
      }
    }
    return corners;
  };
  return Loft({ring(0, 0), ring(bevel, bevel), ring(size.y - bevel, bevel), ring(size.y, 0)},
              CircleOutline(8));
}

Form Cylinder(float radius, float height, int sides, float bevel) {
  return Lathe({{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}},
               sides);
}

// The ring at the tip has radius 0, so its corners meet in one point.
Form Cone(float radius, float height, int sides) { return Lathe({{radius, 0}, {0, height}}, sides); }

Form Sphere(float radius, int detail) {
  // The faces of an icosahedron, each cut into a grid.
  const auto belt = [](int i) { return Euler(0, 36.f * i, 0) * Normalized(Vec3{0, i % 2 ? 1 : -1, 2}); };
  MeshData mesh;
  for (int i = 0; i < 20; ++i) {
    // The belt is ten points, alternately low and high, 36 degrees apart. The first ten faces join
    // three neighbours in it, and the other ten join two points of one height to the pole on their
    // side.
    const Vec3 a = belt(i), b = belt(i + 2), c = i < 10 ? belt(i + 1) : kUp * Sign(a.y);
    const bool reversed = Dot(Cross(b - a, c - a), a) < 0;
    const auto add = [&](IVec2 p, IVec2 q, IVec2 r) {
      for (IVec2 grid : {p, reversed ? r : q, reversed ? q : r}) {
        const Vec2 share = Vec2(grid) / static_cast<float>(detail);
        mesh.indices.push_back(mesh.vertex_count());
        mesh.positions.push_back(radius * Normalized(a + (b - a) * share.x + (c - a) * share.y));
      }
    };
    for (int u = 0; u < detail; ++u) {
      for (int v = 0; u + v < detail; ++v) {
        add({u, v}, {u + 1, v}, {u, v + 1});
        // The second half of a grid cell, left out along the slanted edge. Detail 2 gives 3 + 1
        // triangles a face, 80 in all.
        if (u + v + 1 < detail) add({u + 1, v}, {u + 1, v + 1}, {u, v + 1});
      }
    }
  }
  return Form(std::move(mesh), 180);
}

Form Lathe(const std::vector<Vec2>& profile, int sides) {
  const Outline circle = CircleOutline(sides);
  std::vector<Ring> rings;
  for (Vec2 p : profile) rings.push_back(Place(circle, kUp * p.y, kRight * p.x, kForward * p.x));
  return Loft(rings, circle);
}

Form Tube(const std::vector<Vec4>& path, int sides) {
  const Outline circle = CircleOutline(sides);
  std::vector<Ring> rings;
  Quat frame = kNoRotation;  // carried along, so that the tube never twists
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 here = path[i], before = path[i ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
    // Turns the last frame by the least that brings its up axis midway between the directions in
    // and out, so a ring at a bend leans halfway.
    frame = FromToRotation(frame * kUp, Normalized(here - before) + Normalized(after - here)) * frame;
    rings.push_back(Place(circle, here, frame * kRight * path[i].w, frame * kForward * path[i].w));
  }
  return Loft(rings, circle);
}

Form Extrusion(const Outline& outline, float depth, float bevel) {
  const Outline face = Inset(outline, bevel);
  const Vec3 front = kForward * (depth / 2), shoulder = front - kForward * bevel;
  return Loft({Place(face, -front), Place(outline, -shoulder), Place(outline, shoulder), Place(face, front)},
              outline);
}

Form Sheet(const Outline& outline) {
  MeshData mesh{.positions = Place(outline, kZero), .indices = Triangulate(outline)};
  if (Handedness(outline) < 0) std::ranges::reverse(mesh.indices);
  return Form(std::move(mesh));
}

Form Blob(float radius, int seed, int detail) {
  // Noise is read on the unit ball, so a seed keeps its lumps at any radius.
  return Sphere(1, detail).Warp(
      [=](Vec3 p) { return p * radius * (1 + 0.16f * Noise(p * 1.4f + 0.5f, seed)); });
}

Form Rock(Vec3 size, int seed, int detail) {
  // A ball with slices chipped off it.
  Random random(seed);
  std::array<Plane, 12> chips;
  for (Plane& chip : chips) chip = {random.OnUnitSphere(), -random.Range(0.66f, 0.88f)};
  const auto chipped = [&](Vec3 p) {
    // A point beyond a plane is pushed back onto it, each chip working on what the last one left.
    // The chips are drawn before the turn below, so another draw ahead of either changes the rock
    // of every seed.
    for (const Plane& chip : chips) p -= chip.normal * std::max(chip.DistanceTo(p), 0.f);
    return (p + kUp * 0.4f) * size * Vec3{0.56f, 0.78f, 0.56f};
  };
  return Sphere(1, detail)
      .Turn({34, random.Range(0.f, 360.f), 0})
      .Warp(chipped)
      .Crease(24)
      .Above(-0.1f * size.y);
}

Form Terrain(Vec2 size, IVec2 cells, const std::function<float(Vec2)>& height,
             const std::function<Color(Vec3, Vec3)>& color, float focus) {
  MeshData mesh;
  const uint32_t row = cells.x + 1;
  for (int z = 0; z <= cells.y; ++z) {
    for (int x = 0; x <= cells.x; ++x) {
      const Vec2 even = Vec2(x, z) / Vec2(cells) * 2.f - 1.f;
      // Places run from -1 to 1. At focus 1 they are squared with their sign kept, so 0.5 moves to
      // 0.25 while the edge stays at 1.
      const Vec2 p = glm::mix(even, even * glm::abs(even), focus) * size / 2.f;
      const uint32_t a = mesh.vertex_count();
      mesh.positions.emplace_back(p.x, height(p), p.y);
      // Each corner but those of the last row and column starts a cell. Its indices reach into the
      // next row, which is added later.
      if (x < cells.x && z < cells.y)
        mesh.indices.insert(mesh.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
  }
  return Form(std::move(mesh), 180).Paint([&](Vec3 p, Vec3 normal, Color) { return color(p, normal); });
}

}  // namespace vornly::bake
