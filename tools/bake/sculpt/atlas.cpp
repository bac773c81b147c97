/*
 * Lays the triangles of several meshes out on one square texture and paints that texture. Unwrap
 * cuts each mesh into flat charts, packs all charts at one common scale, then rebuilds the meshes
 * with a uv for every vertex. AtlasPainter works from those uvs: Paint fills one triangle at a
 * time and Finish floods what is left. Throughout the painter, an alpha of 0 means that a texel
 * has not been painted yet.
 */
#include "bake/sculpt/atlas.h"

#include <stb_rect_pack.h>

#include <unordered_map>

namespace vornly::bake {
namespace {

// Added on both sides, so two neighbouring charts lie at least 6 texels apart.
constexpr int kGutter = 3;             // texels around each chart
constexpr float kLeastFacing = 0.45f;  // below 1/sqrt(3), so that every triangle fits some axis

/// Forward comes first, so that a face is one chart.
constexpr std::array<Vec3, 6> kAxes{{{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};

using Flat = std::array<Vec2, 3>;

// Drops the coordinate along the axis and ignores the axis's sign, so charts seen from opposite
// sides come out with opposite winding. Weights copes, since it divides by an area with the same
// sign.
Vec2 Flatten(Vec3 p, Vec3 axis) {
  if (axis.x != 0) return {p.z, p.y};
  return axis.y != 0 ? Vec2{p.x, p.z} : Vec2{p.x, p.y};
}

/// Not finite for a triangle without area.
Vec3 Weights(const Flat& t, Vec2 p) {
  // Twice the signed area between two edges. For corners (0,0), (4,0), (0,4) and the point (1,1)
  // the three parts are 8, 4 and 4 out of 16, giving weights 0.5, 0.25 and 0.25.
  const auto area = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  return Vec3{area(t[1] - p, t[2] - p), area(t[2] - p, t[0] - p), area(t[0] - p, t[1] - p)} /
         area(t[1] - t[0], t[2] - t[0]);
}

// A NaN fails these comparisons, so a triangle whose weights are NaN covers nothing.
bool AllAbove(Vec3 weights, float least) {
  return weights.x > least && weights.y > least && weights.z > least;
}

// Testing only the middle, and strictly, keeps neighbours that merely share an edge from counting
// as overlapping.
bool CoversMiddleOf(const Flat& a, const Flat& b) {
  return AllAbove(Weights(a, (b[0] + b[1] + b[2]) / 3.f), 0);
}

/// Connected triangles that are all seen along one axis.
struct Chart {
  int mesh;
  Vec3 axis;
  std::vector<int> triangles;
  // Inverted at first, so that the first point sets both. Measured in the flattened mesh's own
  // units, before density and scale.
  Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
};

// Every triangle must end up in exactly one chart, because Unwrap rebuilds the mesh from the
// charts alone.
void GrowCharts(const MeshData& mesh, int mesh_index, std::vector<Chart>& charts) {
  const auto vertex = [&](int triangle, int k) { return mesh.indices[triangle * 3 + k % 3]; };
  const auto corner = [&](int triangle, int k) { return mesh.positions[vertex(triangle, k)]; };
  std::vector<Vec3> normals;
  std::unordered_map<uint64_t, int> beside_edge;
  for (int t = 0; t < mesh.triangle_count(); ++t) {
    // Enlarged, or a small triangle would count as having no direction.
    normals.push_back(Normalized(1e6f * Cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0))));
    // Keyed by the edge's direction. Neighbours with the same winding run along a shared edge in
    // opposite directions, so looking up the reversed edge finds the triangle on the other side.
    for (int k = 0; k < 3; ++k) beside_edge[uint64_t{vertex(t, k)} << 32 | vertex(t, k + 1)] = t;
  }

  std::vector<bool> taken(normals.size());
  const auto grow = [&](int seed, Vec3 axis) {
    Chart chart{mesh_index, axis};
    std::vector<Flat> flats;
    const auto take = [&](int t) {
      const Flat flat{Flatten(corner(t, 0), axis), Flatten(corner(t, 1), axis), Flatten(corner(t, 2), axis)};
      // A surface can wind round over itself, as a ramp does.
      const auto overlaps = [&](const Flat& other) {
        return CoversMiddleOf(flat, other) || CoversMiddleOf(other, flat);
      };
      // A refused triangle stays untaken, so it can still join or seed a later chart.
      if (std::ranges::any_of(flats, overlaps)) return;
      taken[t] = true;
      flats.push_back(flat);
      chart.triangles.push_back(t);
      for (Vec2 p : flat) chart.min = glm::min(chart.min, p), chart.max = glm::max(chart.max, p);
    };
    take(seed);
    // The list doubles as the queue of a breadth-first search and grows inside the loop, hence the
    // index instead of iterators.
    for (size_t next = 0; next < chart.triangles.size(); ++next) {
      const int t = chart.triangles[next];
      for (int k = 0; k < 3; ++k) {
        const auto other = beside_edge.find(uint64_t{vertex(t, k + 1)} << 32 | vertex(t, k));
        if (other == beside_edge.end() || taken[other->second]) continue;
        if (Dot(normals[other->second], axis) > kLeastFacing) take(other->second);
      }
    }
    charts.push_back(std::move(chart));
  };
  // Triangles that squarely face an axis seed first, so that charts start from the best views. A
  // unit normal has a component of at least 0.577 along some axis, so 0.57 catches the rest, and
  // -1 is left for triangles without a direction.
  for (float seed_facing : {0.9f, 0.57f, -1.f}) {
    for (Vec3 axis : kAxes) {
      for (int t = 0; t < mesh.triangle_count(); ++t) {
        if (!taken[t] && Dot(normals[t], axis) > seed_facing) grow(t, axis);
      }
    }
  }
}

/// Places the charts at the largest scale that fits, and answers it, in texels to a unit.
float Pack(const std::vector<Chart>& charts, std::span<const float> densities, int size,
           std::vector<stbrp_rect>& places) {
  const auto extent = [&](const Chart& chart) { return (chart.max - chart.min) * densities[chart.mesh]; };
  float area = 0;
  for (const Chart& chart : charts) area += extent(chart).x * extent(chart).y;
  std::vector<stbrp_node> nodes(size);
  // The first scale would make the charts' total area equal the texture's, which is the most that
  // could ever fit. With an area of 4 and a size of 1024 it tries 512, then 501.76, and so on,
  // giving up at 1.
  for (float scale = static_cast<float>(size) / std::sqrt(area); scale > 1; scale *= 0.98f) {
    places.assign(charts.size(), {});
    for (size_t i = 0; i < charts.size(); ++i) {
      places[i].w = CeilToInt(extent(charts[i]).x * scale) + 2 * kGutter;
      places[i].h = CeilToInt(extent(charts[i]).y * scale) + 2 * kGutter;
    }
    stbrp_context packer;
    // One node per texel of width lets the packer work at full precision.
    stbrp_init_target(&packer, size, size, nodes.data(), size);
    if (stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) return scale;
  }
  throw std::runtime_error("the texture is too small for so many triangles");
}

}  // namespace

void Unwrap(std::span<MeshData> meshes, std::span<const float> densities, int texture_size) {
  std::vector<Chart> charts;
  for (size_t i = 0; i < meshes.size(); ++i) GrowCharts(meshes[i], static_cast<int>(i), charts);
  std::vector<stbrp_rect> places;
  const float scale = Pack(charts, densities, texture_size, places);

  // Built apart from `meshes`, since charts still read the old vertices until the last one is
  // done.
  std::vector<MeshData> split(meshes.size());
  for (size_t i = 0; i < charts.size(); ++i) {
    const Chart& chart = charts[i];
    const MeshData& from = meshes[chart.mesh];
    MeshData& to = split[chart.mesh];
    const Vec2 origin(places[i].x + kGutter, places[i].y + kGutter);
    // Fresh for each chart: triangles within a chart share vertices, while a vertex on a seam gets
    // one copy per chart, each with its own uv.
    std::unordered_map<uint32_t, uint32_t> copies;
    for (int triangle : chart.triangles) {
      for (uint32_t old : std::span(from.indices).subspan(triangle * 3, 3)) {
        const auto [copy, added] = copies.try_emplace(old, to.vertex_count());
        to.indices.push_back(copy->second);
        if (!added) continue;
        const Vec2 offset = (Flatten(from.positions[old], chart.axis) - chart.min) * densities[chart.mesh];
        to.positions.push_back(from.positions[old]);
        to.normals.push_back(from.normals[old]);
        to.influences.push_back(from.influences[old]);
        // For example, a chart placed at x = 10 starts at 13; an offset of 0.5 at scale 100 adds
        // 50, so on a texture of 1024 u is 63/1024.
        to.uvs.push_back((origin + offset * scale) / static_cast<float>(texture_size));
      }
    }
  }
  std::ranges::move(split, meshes.begin());
}

void AtlasPainter::Paint(const MeshData& mesh, const Triangle& triangle,
                         const std::function<Color(Vec3 weights)>& color) {
  Flat flat;
  for (int k = 0; k < 3; ++k) flat[k] = mesh.uvs[triangle.vertices[k]] * static_cast<float>(bitmap_.width);
  const IVec2 low(glm::min(flat[0], glm::min(flat[1], flat[2])));
  const IVec2 high(glm::max(flat[0], glm::max(flat[1], flat[2])));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      // Texels are judged at their centres. The small negative tolerance makes both triangles
      // claim a centre on their shared edge, so rounding leaves no hole there; the later one wins.
      const Vec3 weights = Weights(flat, Vec2(x, y) + 0.5f);
      if (AllAbove(weights, -1e-4f)) bitmap_.at(x, y) = Bitmap::Pixel::From(color(weights));
    }
  }
  // A sliver may cover no texel's centre.
  const IVec2 middle((flat[0] + flat[1] + flat[2]) / 3.f);
  Bitmap::Pixel& texel = bitmap_.at(middle.x, middle.y);
  // Only if still unpainted, so that a sliver doesn't overwrite a neighbour's proper colour.
  if (texel.a == 0) texel = Bitmap::Pixel::From(color(Vec3{1 / 3.f}));
}

Bitmap AtlasPainter::Finish() && {
  std::vector<IVec2> filled;
  for (int y = 0; y < bitmap_.height; ++y) {
    for (int x = 0; x < bitmap_.width; ++x) {
      if (bitmap_.at(x, y).a != 0) filled.emplace_back(x, y);
    }
  }
  // Starting from all painted texels at once, the flood advances one step at a time, so each gap
  // takes the colour of a chart nearest in steps. It goes on until the whole texture is filled.
  for (size_t next = 0; next < filled.size(); ++next) {
    // Copied, because the push_back below may move the list's storage.
    const IVec2 from = filled[next];
    for (IVec2 step : {IVec2{1, 0}, IVec2{-1, 0}, IVec2{0, 1}, IVec2{0, -1}}) {
      // A step off the edge is clamped back to the texel itself, which is already filled and so
      // skipped. Using the width for both directions relies on the square bitmap.
      const IVec2 to = glm::clamp(from + step, 0, bitmap_.width - 1);
      if (bitmap_.at(to.x, to.y).a != 0) continue;
      bitmap_.at(to.x, to.y) = bitmap_.at(from.x, from.y);
      filled.push_back(to);
    }
  }
  return std::move(bitmap_);
}

}  // namespace vornly::bake
