/*
 * Turns fields into triangle meshes in two stages. MeshSurface samples a field on a grid and joins
 * the crossings into a dense mesh of positions and indices only. Simplify then thins all pieces
 * together to a triangle budget, splits them up again and adds normals and influences from the
 * fields, so those are computed just for the vertices that remain.
 */
#include "bake/sculpt/mesher.h"

#include <meshoptimizer.h>

namespace vornly::bake {
namespace {

constexpr int kBlock = 4;  // cells along a side of the blocks that are skipped or sampled whole

// Bits 0, 1 and 2 stand for x, y and z, so 5 gives (1, 0, 1) and `1 << axis` gives a unit step.
IVec3 Corner(int bits) { return {bits & 1, bits >> 1 & 1, bits >> 2}; }

template <class Visit>
void ForEachIn(IVec3 from, IVec3 to, int step, Visit visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(IVec3{x, y, z});
    }
  }
}

/// Surface nets: a vertex in each cell that the surface crosses, and a quad around each edge that it crosses.
class Net {
 public:
  explicit Net(const Field& field) : cell_(field.piece().cell) {
    const Bounds bounds = field.ComputeBounds().Grown(2 * cell_);
    origin_ = bounds.min;
    // Whole blocks of cells, plus one for the closing row of grid points. An extent of 1 with
    // cells of 0.1 gives 2.5 + 1, cut to 3 blocks, hence 12 cells and 13 points.
    size_ = IVec3(bounds.size() / (cell_ * kBlock) + 1.f) * kBlock + 1;
    distances_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z, kUnknown);
    vertices_.resize(distances_.size(), -1);
    ForEachIn({}, size_ - 1, kBlock, [&](IVec3 block) { PlaceVertices(field, block); });
    // Only after all blocks are done, since a quad needs vertices from cells in neighbouring
    // blocks.
    for (IVec3 cell : crossed_) Connect(cell);
  }

  MeshData mesh;

 private:
  static constexpr float kUnknown = std::numeric_limits<float>::max();

  // Serves grid points and cells alike; a cell goes by its lowest corner.
  size_t Index(IVec3 p) const { return (static_cast<size_t>(p.z) * size_.y + p.y) * size_.x + p.x; }
  Vec3 Position(IVec3 p) const { return origin_ + Vec3(p) * cell_; }

  void PlaceVertices(const Field& whole, IVec3 block) {
    const Bounds region{Position(block), Position(block + kBlock)};
    const Field field = whole.Within(region);
    // With room to spare, since the distance is only an estimate.
    if (std::abs(field.DistanceTo(region.center())) > 1.5f * Length(region.extents())) return;
    // One point further than the cells, to include their far corners. Blocks share these points,
    // so a distance that a neighbour has already sampled is reused.
    ForEachIn(block, block + kBlock + 1, 1, [&](IVec3 p) {
      if (distances_[Index(p)] == kUnknown) distances_[Index(p)] = field.DistanceTo(Position(p));
    });
    ForEachIn(block, block + kBlock, 1, [&](IVec3 cell) {
      const auto middle = MeanCrossing(cell);
      if (!middle) return;
      vertices_[Index(cell)] = mesh.vertex_count();
      // The mean of the crossings is only roughly on the surface. Projecting it is more exact, and
      // the limit of half a cell keeps a bad projection from dragging the vertex far away.
      mesh.positions.push_back(*middle + ClampLength(field.Project(*middle) - *middle, cell_ / 2));
      crossed_.push_back(cell);
    });
  }

  std::optional<Vec3> MeanCrossing(IVec3 cell) const {
    Vec4 sum{};
    for (int from = 0; from < 8; ++from) {
      for (int axis : {1, 2, 4}) {
        // Taking only edges that start where the axis's bit is 0 visits each of the cell's 12
        // edges once.
        if (from & axis) continue;
        const IVec3 a = cell + Corner(from), b = cell + Corner(from | axis);
        const float at_a = distances_[Index(a)], at_b = distances_[Index(b)];
        // The crossing lies where the distance, taken as linear, is zero: -1 at one end and 3 at
        // the other puts it a quarter of the way along. The fourth component counts the crossings.
        if ((at_a < 0) != (at_b < 0)) sum += Vec4(Lerp(Position(a), Position(b), at_a / (at_a - at_b)), 1);
      }
    }
    return sum.w > 0 ? std::optional(Vec3(sum) / sum.w) : std::nullopt;
  }

  // Handles just the three edges that leave the cell's lowest corner, so each grid edge yields at
  // most one quad.
  void Connect(IVec3 cell) {
    const bool inside = distances_[Index(cell)] < 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (inside == (distances_[Index(cell + Corner(1 << axis))] < 0)) continue;
      const IVec3 u = Corner(1 << (axis + 1) % 3), v = Corner(1 << (axis + 2) % 3);
      if (glm::any(glm::lessThan(cell - u - v, IVec3{}))) continue;
      // The four cells around the edge, in order round it.
      std::array quad{vertices_[Index(cell)], vertices_[Index(cell - u)], vertices_[Index(cell - u - v)],
                      vertices_[Index(cell - v)]};
      if (std::ranges::min(quad) < 0) continue;
      // The surface faces the other way when the edge runs from outside to inside, so the winding
      // is turned to match.
      if (!inside) std::ranges::reverse(quad);
      const auto span = [&](int k) { return Distance(mesh.positions[quad[k]], mesh.positions[quad[k + 2]]); };
      // Splits the quad along its shorter diagonal: 0-2 when `first` is 0, otherwise 1-3.
      const int first = span(0) > span(1);
      for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(quad[(first + k) % 4]);
    }
  }

  float cell_;
  Vec3 origin_{};
  IVec3 size_{};
  std::vector<float> distances_;
  std::vector<int> vertices_;
  std::vector<IVec3> crossed_;
};

/// The field's own normal is the smoother, but in a crease it speaks for a spot far smaller than the
/// triangles.
void FinishVertices(MeshData& mesh, const Field& field) {
  mesh.ComputeNormals();
  for (int i = 0; i < mesh.vertex_count(); ++i) {
    const Vec3 exact = field.NormalAt(mesh.positions[i]);
    // Where the two normals agree to a dot product of 0.85 the field's is used alone, below 0.6
    // the mesh's, with a smooth change between.
    mesh.normals[i] =
        Normalized(Lerp(mesh.normals[i], exact, SmoothStep(0.6f, 0.85f, Dot(exact, mesh.normals[i]))));
    mesh.influences.push_back(field.InfluenceAt(mesh.positions[i]));
  }
}

}  // namespace

MeshData MeshSurface(const Field& field) {
  return field.ComputeBounds().empty() ? MeshData{} : std::move(Net(field).mesh);
}

// `dense` and `fields` must match index by index, and at least one mesh must have vertices, or
// `at(0)` throws.
std::vector<MeshData> Simplify(const std::vector<MeshData>& dense, const std::vector<Field>& fields,
                               int triangles) {
  // Thinned as one mesh, so that the error is the same everywhere. Enlarging a piece keeps more of it.
  MeshData all;
  std::vector<int> piece_of;
  for (size_t i = 0; i < dense.size(); ++i) {
    all.Append(dense[i], Compose(kZero, kNoRotation, Vec3{fields[i].piece().detail}));
    // Only the newly appended vertices are filled with `i`; earlier ones keep their piece.
    piece_of.resize(all.positions.size(), static_cast<int>(i));
  }
  std::vector<uint32_t> kept(all.indices.size());
  // The simplifier picks among existing vertices and creates none, so `piece_of` still holds for
  // its result. The error limit of 1 is so loose that the triangle count normally decides.
  kept.resize(meshopt_simplify(kept.data(), all.indices.data(), all.indices.size(), &all.positions.at(0).x,
                               all.positions.size(), sizeof(Vec3),
                               std::min<size_t>(triangles * 3, kept.size()), 1, 0, nullptr));

  std::vector<MeshData> meshes(dense.size());
  std::vector<int> new_index(all.positions.size(), -1);
  for (uint32_t old : kept) {
    MeshData& mesh = meshes[piece_of[old]];
    // Vertices are copied on first use, which drops the ones that thinning left unused. Dividing
    // by `detail` undoes the enlargement.
    if (new_index[old] < 0) {
      new_index[old] = mesh.vertex_count();
      mesh.positions.push_back(all.positions[old] / fields[piece_of[old]].piece().detail);
    }
    mesh.indices.push_back(new_index[old]);
  }
  for (size_t i = 0; i < meshes.size(); ++i) FinishVertices(meshes[i], fields[i]);
  return meshes;
}

}  // namespace vornly::bake
