/*
 * Paints the colour map and the fur map texel by texel through the meshes' uvs. Both bakers walk
 * the triangles, narrow the fields to each one's bounds, and let `AtlasPainter` ask for a colour
 * at given corner weights. The meshes must already be unwrapped and have normals, and mesh `i`
 * must belong to field `i`, the body being 0.
 */
#include "bake/sculpt/surface_maps.h"

#include "bake/sculpt/atlas.h"

namespace vornly::bake {
namespace {

constexpr float kShadeReach = 0.24f;
constexpr Color kShade{0.62f, 0.45f, 0.42f};  // warm, as if light bounced off the fur
constexpr float kFurClearance = 0.06f;

template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const AtlasPainter::Triangle triangle{{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}};
    Bounds bounds;
    for (uint32_t vertex : triangle.vertices) bounds.Include(mesh.positions[vertex]);
    visit(triangle, bounds);
  }
}

/// A flat triangle cuts below the curved surface, whose colours are the ones to show.
Field::Look LookAbove(const Field& field, const MeshData& mesh, const AtlasPainter::Triangle& triangle,
                      Vec3 weights) {
  const Vec3 point = triangle.Mix(mesh.positions, weights);
  // Steps along the normal by the signed distance: a point 0.01 below the surface has distance
  // -0.01 and so moves up by 0.01.
  return field.LookAt(point - triangle.Mix(mesh.normals, weights) * field.DistanceTo(point));
}

Color WithLashes(Color skin, const std::vector<Field>& fields, Vec3 point) {
  for (const Field& field : fields) {
    if (!field.piece().lashes) continue;
    for (const Shape& eye : field.piece().shapes) {
      const Bounds& bounds = eye.solid.bounds();
      if (eye.op != Shape::Op::Add || !bounds.Contains(point)) continue;
      const Vec3 p = (point - bounds.center()) / bounds.extents();
      const float along = std::clamp(p.x, -0.7f, 0.7f);
      // The arc is at height 0.2 in the middle and falls to 0.2 - 0.8 * 0.49 = -0.19 at its ends.
      // Depth is ignored, and past an end the distance is to that end.
      const float off_arc = Distance(Vec2(p), Vec2{along, 0.2f - 0.8f * along * along});
      // Zero at the eye's surface and full 0.006 inside it, so the colour stays on skin that the
      // open eye covers.
      const float hidden = SmoothStep(0, -0.006f, eye.solid.DistanceTo(point));
      skin = Lerp(skin, *field.piece().lashes, hidden * SmoothStep(0.15f, 0.11f, off_arc));
    }
  }
  return skin;
}

float DistanceToAny(const std::vector<Field>& fields, Vec3 point) {
  // Without any fields the distance stays huge, so a sculpt that is all body has fur held back
  // nowhere by other pieces.
  float least = std::numeric_limits<float>::max();
  for (const Field& field : fields) least = std::min(least, field.DistanceTo(point));
  return least;
}

/// From 0 in the open to 1 deep in a crease: how much nearer things are, along the normal, than over flat
/// ground.
float Occlusion(const Field& field, Vec3 point, Vec3 normal) {
  constexpr int kSteps = 5;
  float sum = 0;
  for (int step = 1; step <= kSteps; ++step) {
    const float height = kShadeReach * static_cast<float>(step) / kSteps;
    // Over flat ground the distance equals the height and adds 0. A wall that leaves only half the
    // height free adds 0.5, and the clamp drops the negative values over a bulge.
    sum += Clamp01(1 - field.DistanceTo(point + normal * height) / height);
  }
  return SmoothStep(0.05f, 0.95f, sum / kSteps);
}

}  // namespace

Bitmap BakeColorMap(const std::vector<MeshData>& meshes, const std::vector<Field>& fields, int size) {
  AtlasPainter painter(size);
  for (size_t i = 0; i < meshes.size(); ++i) {
    const MeshData& mesh = meshes[i];
    // Only the body shades: other pieces move aside (an eye blinks), and would leave their shade behind.
    std::vector<float> shade(mesh.positions.size());
    // Worked out at the vertices and blended across each triangle, which costs far less than
    // sampling at each texel. Glossy pieces keep 0, and matte ones beside the body take half.
    for (size_t v = 0; v < shade.size() && !fields[i].piece().glossy; ++v) {
      shade[v] = Occlusion(fields[0], mesh.positions[v], mesh.normals[v]) * (i == 0 ? 1 : 0.5f);
    }
    ForEachTriangle(mesh, [&](const AtlasPainter::Triangle& triangle, const Bounds& bounds) {
      const Field field = fields[i].Within(bounds);
      painter.Paint(mesh, triangle, [&](Vec3 weights) {
        Color color = LookAbove(field, mesh, triangle, weights).color;
        if (i == 0) color = WithLashes(color, fields, triangle.Mix(mesh.positions, weights));
        return color * Lerp(kWhite, kShade, triangle.Mix(shade, weights));
      });
    });
  }
  return std::move(painter).Finish();
}

Bitmap BakeFurMap(const MeshData& body, const std::vector<Field>& fields, float fur_length, int size) {
  AtlasPainter painter(size);
  ForEachTriangle(body, [&](const AtlasPainter::Triangle& triangle, const Bounds& bounds) {
    const Field skin = fields[0].Within(bounds);
    std::vector<Field> others;
    for (size_t i = 1; i < fields.size(); ++i)
      others.push_back(fields[i].Within(bounds.Grown(kFurClearance)));
    painter.Paint(body, triangle, [&](Vec3 weights) {
      const float bare = LookAbove(skin, body, triangle, weights).bare;
      const float clearance = DistanceToAny(others, triangle.Mix(body.positions, weights));
      // A piece that touches the skin stops the fur, one 0.03 away halves it, and from 0.06 on it
      // has no effect.
      const float growth = (1 - bare) * SmoothStep(0, kFurClearance, clearance);
      // Fur of length 0.05 at full growth gives a red of 0.5.
      return Color{growth * fur_length / kFurMapLength, growth, bare};
    });
  });
  return std::move(painter).Finish();
}

}  // namespace vornly::bake
