/*
 * Scatters points over a mesh's triangles and turns them into strands with grooms. execute works
 * in two passes: the first tries pseudo-random samples triangle by triangle, dropping those that
 * the mask or an earlier point rules out, and the second builds a strand and a groom for each
 * point kept. PointsOnMeshJob runs execute on its own thread and may then link other strands to
 * the new points. The worker writes result_, so cancel and TakeResult join it before they touch
 * that field. An empty optional means a stopped run; an empty result means input that places
 * nothing.
 */
#include "fur/grooming/points_on_mesh_job.h"

#include <utility>

#include "engine/core/log.h"

namespace vornly::fur {
namespace {

constexpr int kMostSamplesInATriangle = 4096;  // so that a huge triangle or a tiny spacing cannot hang it
constexpr int kFullyBright = 765;              // three corners of red 255

/// Cells of points, for finding near ones quickly. They are cubes no smaller than the spacing, so that the 27
/// around a point hold every point nearer than it, however thin the mesh is along one axis.
template <class Entry>
class Grid {
 public:
  Grid(const Bounds& bounds, int size, float spacing)
      : size_(size), origin_(bounds.min), cells_(size * size * size) {
    const Vec3 extent = bounds.size();
    // The spacing wins where it is larger than an even share of the longest side: an extent of 1
    // over 10 cells with a spacing of 0.2 gives cells of 0.2, not 0.1.
    const float cell = std::max(std::max({extent.x, extent.y, extent.z}) / size, spacing);
    resolution_ = Vec3(1 / cell);
  }

  IVec3 CellOf(Vec3 point) const {
    const Vec3 cell = glm::floor((point - origin_) * resolution_);
    // Points outside the bounds fall into the border cells, so Index stays in range for them. The
    // lift to -1 comes before the conversion to int, which is undefined for floats far below its
    // range.
    return glm::clamp(IVec3(glm::max(cell, Vec3(-1))), IVec3(0), IVec3(size_ - 1));
  }
  void Add(Vec3 point, Entry entry) { cells_[Index(CellOf(point))].push_back({point, std::move(entry)}); }

  /// The nearest entry within `reach` cells, the first of equals in x, then y, then z order.
  const std::pair<Vec3, Entry>* Nearest(Vec3 point, int reach) const {
    const IVec3 center = CellOf(point);
    const IVec3 low = glm::max(center - reach, IVec3(0)), high = glm::min(center + reach, IVec3(size_ - 1));
    const std::pair<Vec3, Entry>* best = nullptr;
    float best_distance = std::numeric_limits<float>::infinity();
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) {
          for (const auto& entry : cells_[Index({x, y, z})]) {
            const float distance = Distance(point, entry.first);
            if (distance < best_distance) best_distance = distance, best = &entry;
          }
        }
      }
    }
    return best;
  }
  int size() const { return size_; }

 private:
  int Index(IVec3 cell) const { return (cell.x * size_ + cell.y) * size_ + cell.z; }

  int size_;
  Vec3 origin_;
  Vec3 resolution_{};
  std::vector<std::vector<std::pair<Vec3, Entry>>> cells_;
};

/// Red of the mask's pixel at a uv; uvs outside 0..1 take the edge.
int MaskRed(const Bitmap& mask, Vec2 uv) {
  const int x = std::clamp(static_cast<int>(std::floor(uv.x * mask.width)), 0, mask.width - 1);
  const int y = std::clamp(static_cast<int>(std::floor(uv.y * mask.height)), 0, mask.height - 1);
  return mask.at(x, y).r;
}

Vec3 PositionOf(const HairStrand& strand, const std::vector<Vec3>& positions) {
  const auto corner = [&](float index) {
    // Strands hold their corner indices as floats. The clamp keeps an index from another mesh
    // inside the array, but size() - 1 wraps round when there are no positions, so callers must
    // rule that out first.
    return positions[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0.f)), 0, positions.size() - 1)];
  };
  return Barycentric::interpolateV3(corner(strand.triangles.x), corner(strand.triangles.y),
                                    corner(strand.triangles.z), strand.barycentricCoordinates);
}

}  // namespace

Barycentric::Barycentric(Vec3 a, Vec3 b, Vec3 c, Vec3 point) {
  const Vec3 e0 = a - c, e1 = b - c, ep = point - c;
  const float d00 = Dot(e0, e0), d01 = Dot(e0, e1), d11 = Dot(e1, e1), d0p = Dot(e0, ep), d1p = Dot(e1, ep);
  const float den = d00 * d11 - d01 * d01;
  // Negated so that a NaN denominator takes this branch as well as zero.
  if (!(std::abs(den) > 0)) {
    u = v = w = 1 / 3.f;  // a triangle with no area: its middle
    return;
  }
  // Cramer's rule on the edges from c. With a = (1, 0, 0), b = (0, 1, 0), c at the origin and the
  // point (0.25, 0.5, 0), this gives u = 0.25, v = 0.5 and w = 0.25.
  u = (d11 * d0p - d01 * d1p) / den;
  v = (d00 * d1p - d01 * d0p) / den;
  w = 1 - u - v;
}

float rand(Vec2 co) {
  const float value = std::sin(co.x * 12.9898f + co.y * 78.233f) * 43758.5453f;
  return value - std::floor(value);
}

int getGridSize(float largestExtent, float spacing) {
  float cells = std::clamp(largestExtent / spacing, 5.f, 100.f);
  // An extent of 1 at a spacing of 0.03 gives 33.3 cells, raised to 40, and the lower limit of 5
  // becomes 10. A Grid allocates the cube of this, so up to a million cells.
  if (std::fmod(cells, 10.f) != 0) cells += 10 - std::fmod(cells, 10.f);
  return static_cast<int>(cells);
}

HairStrand createPointAtPosition(const PointOnMesh& point, const std::vector<Vec2>& uvs) {
  const Barycentric weights(point.vertex1, point.vertex2, point.vertex3, point.pos);
  const auto index = [](int i) { return static_cast<float>(i); };
  // The two hashes depend on the corner indices alone, so strands on the same triangle share one
  // uvOffset, each axis being 0 or 0.5.
  const float r1 = rand({index(point.triangleIndex2), index(point.triangleIndex3)});
  const float r2 = rand({index(point.triangleIndex1), 3 * index(point.triangleIndex3)});
  const auto uv = [&](int i) { return i < static_cast<int>(uvs.size()) ? uvs[i] : Vec2{}; };
  return {
      .uv = weights.interpolate(uv(point.triangleIndex1), uv(point.triangleIndex2), uv(point.triangleIndex3)),
      .uvOffset = {r1 * 100 > 50 ? 0.5f : 0, r2 * 100 > 50 ? 0.5f : 0},
      .triangles = {index(point.triangleIndex1), index(point.triangleIndex2), index(point.triangleIndex3)},
      .barycentricCoordinates = {weights.u, weights.v, weights.w}};
}

std::optional<PlacementResult> PointsOnMeshJob::execute(const PlacementInput& input, std::stop_token stop) {
  const MeshData& mesh = input.mesh;
  const float spacing = input.distanceBetweenStrands;
  // Negated so that NaN is refused too; the spacing is a divisor below.
  if (!(spacing > 0) || !std::isfinite(spacing)) {
    Log::Warning("Strands need a spacing above 0, not {}: none placed", spacing);
    return PlacementResult{};
  }
  if (mesh.indices.empty() || mesh.positions.empty()) return PlacementResult{};
  const Bounds bounds = mesh.ComputeBounds();
  const Vec3 extent = bounds.size();
  const int size = getGridSize(std::max({extent.x, extent.y, extent.z}), spacing);
  Grid<int> placed(bounds, size, spacing);
  Grid<SharedGroom> existing(bounds, size, spacing);
  // Strands and grooms are paired by index, so differing counts turn inheritance off and new
  // strands start from the zero groom.
  const bool inherits =
      !input.existingGrooms.empty() && input.existingGrooms.size() == input.existingHairStrands.size();
  if (inherits) {
    for (size_t i = 0; i < input.existingHairStrands.size(); ++i) {
      existing.Add(PositionOf(input.existingHairStrands[i], mesh.positions), input.existingGrooms[i]);
    }
  }

  const float layer = input.layerIndex;
  const int vertex_count = mesh.vertex_count();
  std::vector<PointOnMesh> output;
  for (int t = 0; t < mesh.triangle_count(); ++t) {
    if (stop.stop_requested()) return std::nullopt;
    const int a = static_cast<int>(mesh.indices[3 * t]), b = static_cast<int>(mesh.indices[3 * t + 1]),
              c = static_cast<int>(mesh.indices[3 * t + 2]);
    if (std::max({a, b, c}) >= vertex_count) continue;
    const Vec3 va = mesh.positions[a], vb = mesh.positions[b], vc = mesh.positions[c];
    if (Length(Cross(vb - va, vc - va)) <= 0) continue;  // no area, no strands

    const auto uv = [&](int i) { return i < static_cast<int>(mesh.uvs.size()) ? mesh.uvs[i] : Vec2{}; };
    // Three corners of 255 add up to 765 and skip the mask lookup for each sample; the 768 used
    // without a mask lies above that as well.
    const int masked =
        input.mask ? MaskRed(*input.mask, uv(a)) + MaskRed(*input.mask, uv(b)) + MaskRed(*input.mask, uv(c))
                   : 768;
    const float longest = std::max({Distance(va, vb), Distance(vb, vc), Distance(vc, va)});
    // Tries follow the longest edge, not the area: an edge of 0.07 at a spacing of 0.0007 gives
    // 50. The limits are applied while the value is still a float, so a huge quotient cannot
    // overflow the int.
    const int samples =
        static_cast<int>(std::min(std::max(longest * 0.5f / spacing, 2.f), float(kMostSamplesInATriangle)));
    const auto tf = static_cast<float>(t), bf = static_cast<float>(b);
    for (int j = 0; j < samples; ++j) {
      const auto jf = static_cast<float>(j);
      // Seeded by layer, triangle and sample number, so the same input scatters the same way again
      // and another layerIndex shifts the pattern.
      float p1 = rand({layer + tf + jf, layer + 3 * tf + 2 * jf});
      float p2 = rand({layer / 2 + 3 * tf + jf, layer / 2 + 2 * bf * jf});
      // Folds the far half of the parallelogram back onto the triangle: 0.8 and 0.6 become 0.2 and
      // 0.4.
      if (p1 + p2 > 1) p1 = 1 - p1, p2 = 1 - p2;
      const Vec3 position = va + (vb - va) * p1 + (vc - va) * p2;
      if (masked < kFullyBright && input.mask) {
        const Barycentric weights(va, vb, vc, position);
        if (MaskRed(*input.mask, weights.interpolate(uv(a), uv(b), uv(c))) < 128) continue;
      }
      // One cell of reach is enough because cells are no smaller than the spacing. Earlier
      // triangles claim their room first, and the distance is straight through space, so
      // neighbouring triangles and close folds count too.
      const auto* nearest = placed.Nearest(position, 1);
      if (nearest && Distance(nearest->first, position) <= spacing) continue;
      placed.Add(position, static_cast<int>(output.size()));
      output.push_back({position, a, b, c, va, vb, vc});
    }
  }

  PlacementResult result;
  result.createdHairStrands.reserve(output.size());
  for (const PointOnMesh& point : output) {
    if (stop.stop_requested()) return std::nullopt;
    result.createdHairStrands.push_back(createPointAtPosition(point, mesh.uvs));
    SharedGroom groom;
    if (inherits) {
      // Widens the search only while nothing is found. The first reach with a hit ends it, so
      // distant cells are read just for points far from the old strands.
      for (int reach : {1, 4, 10}) {
        if (const auto* found = existing.Nearest(point.pos, reach)) {
          groom = found->second;
          break;
        }
      }
      // Nothing within ten cells: the first existing groom serves.
      if (!groom) groom = input.existingGrooms.front();
      if (input.isClumpJob) groom = std::make_shared<const StrandGroom>(groom->Clone());
    }
    result.createdStrandGrooms.push_back(groom ? groom
                                               : std::make_shared<const StrandGroom>(StrandGroom::zero()));
  }
  return result;
}

void LinkToClumpGuides(std::vector<HairStrand>& targets, const std::vector<HairStrand>& guides,
                       const MeshData& mesh) {
  if (mesh.positions.empty()) return;
  std::vector<Vec3> roots;
  for (const HairStrand& guide : guides) roots.push_back(PositionOf(guide, mesh.positions));
  for (HairStrand& target : targets) {
    const Vec3 root = PositionOf(target, mesh.positions);
    float nearest = std::numeric_limits<float>::infinity();
    target.clumpIndices = -1;
    for (size_t i = 0; i < roots.size(); ++i) {
      // Strictly nearer, so the earlier guide wins a tie. Indices into roots match those into
      // guides.
      if (const float distance = Distance(root, roots[i]); distance < nearest) {
        nearest = distance;
        target.clumpIndices = static_cast<int32_t>(i);
      }
    }
  }
}

PointsOnMeshJob::PointsOnMeshJob(PlacementInput input) : input_(std::move(input)) {}

PointsOnMeshJob::~PointsOnMeshJob() { cancel(); }

void PointsOnMeshJob::start() {
  thread_ = std::jthread([this](std::stop_token stop) {
    result_ = execute(input_, stop);
    if (result_ && !input_.linkTargets.empty() && !stop.stop_requested()) {
      LinkToClumpGuides(input_.linkTargets, result_->createdHairStrands, input_.mesh);
      for (const HairStrand& target : input_.linkTargets)
        result_->linkedClumpIndices.push_back(target.clumpIndices);
    }
    // Set after a stopped run too, so completion does not promise a result. The release pairs with
    // the acquire in isCompleted, making the writes to result_ visible to a thread that sees true.
    completed_.store(true, std::memory_order_release);
  });
}

void PointsOnMeshJob::cancel() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
  // The worker may have finished before it saw the request, so what it left is dropped.
  result_.reset();
}

std::optional<PlacementResult> PointsOnMeshJob::TakeResult() {
  if (thread_.joinable()) thread_.join();
  // Leaves none behind, so a second call returns none.
  return std::exchange(result_, std::nullopt);
}

}  // namespace vornly::fur
