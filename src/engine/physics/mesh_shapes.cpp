/*
 * Makes collision shapes out of meshes: convex hulls, boxes among them, and loose triangles. The
 * costly part is worked out in the mesh's own space and shared between shapes, while each shape
 * adds its pose. A hull moves its few corners into the world when it is made; a triangle shape
 * instead takes each query into mesh space, lets Bullet's tree pick triangles, and brings those
 * back. Ray hits are measured in the world by one common triangle test, so scale does not distort
 * distances or normals.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <array>

#include "engine/physics/bullet_math.h"
#include "engine/physics/shape.h"

namespace vornly {
namespace {

constexpr auto ToBullet = FromVec3<btVector3>;

/// Keeps `nearest` the first front face that the ray meets.
void CastAtTriangle(const Ray& ray, float distance, Vec3 a, Vec3 b, Vec3 c,
                    std::optional<Approach>& nearest) {
  constexpr float kSeam = 1e-5f;  // so that no ray slips between two neighbours
  // Left unnormalized, as its length cancels out in the divisions by `facing`.
  const Vec3 normal = Cross(b - a, c - a), from = ray.origin - a;
  // Positive when the ray runs against the normal. Back faces, edge-on triangles, those without
  // area and NaN all fail the test below.
  const float facing = -Dot(normal, ray.direction);
  if (!(facing > 0)) return;
  // From 2 above a level triangle, looking straight down, both products carry the normal's length
  // n: 2n / n = 2.
  const float along = Dot(normal, from) / facing;
  if (along < 0 || along > (nearest ? nearest->distance : distance)) return;
  const Vec3 swept = Cross(from, ray.direction);
  // The weights of `b` and `c` at the point where the ray meets the plane; inside the triangle
  // neither is negative and their sum is at most 1.
  const float u = Dot(c - a, swept) / facing, v = -Dot(b - a, swept) / facing;
  if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return;
  nearest = Approach{along, ray.At(along), glm::normalize(normal)};
}

// Such a pose, a scale of (-1, 1, 1) for one, turns clockwise corners into anticlockwise ones, so
// callers swap two of them.
bool Mirrors(const Mat4& pose) { return glm::determinant(glm::mat3(pose)) < 0; }

/// What is worked out from a mesh once, and kept while some shape uses it.
template <class Prepared>
std::shared_ptr<Prepared> Prepare(const Asset<MeshData>& mesh) {
  // One map for each `Prepared` type. The weak pointers leave ownership with the shapes.
  static std::unordered_map<const MeshData*, std::weak_ptr<Prepared>> known;
  if (const auto prepared = known[mesh.get()].lock()) return prepared;
  // Also removes the empty entry that the lookup above has just added, which is why the result is
  // stored under the key again below.
  std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
  const auto prepared = std::make_shared<Prepared>(mesh);
  known[mesh.get()] = prepared;
  return prepared;
}

struct HullData {
  explicit HullData(Asset<MeshData> mesh) : source(std::move(mesh)) {
    btConvexHullComputer hull;
    hull.compute(&source->positions[0].x, sizeof(Vec3), source->vertex_count(), 0, 0);
    // Its own vertices are rounded to a grid.
    for (int i = 0; i < hull.vertices.size(); ++i)
      corners.push_back(source->positions[hull.original_vertex_index[i]]);
    // Cuts each face into a fan around its first corner. A face 0, 1, 2, 3 gives (0, 1, 2) and (0,
    // 2, 3), and the edge back to 0 ends the loop.
    for (int face = 0; face < hull.faces.size(); ++face) {
      const auto* first = &hull.edges[hull.faces[face]];
      const int hub = first->getSourceVertex();
      for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
           edge = edge->getNextEdgeOfFace()) {
        triangles.push_back({hub, edge->getSourceVertex(), edge->getTargetVertex()});
      }
    }
  }

  // Holding the mesh keeps its address from being reused while `Prepare` still knows this data by
  // it.
  Asset<MeshData> source;
  std::vector<Vec3> corners;
  std::vector<IVec3> triangles;
};

class HullShape final : public Shape {
 public:
  // Reads `hull_` and not the moved-from argument, which works because `hull_` is declared before
  // `corners_`.
  HullShape(std::shared_ptr<const HullData> hull, const Mat4& pose)
      : hull_(std::move(hull)), corners_(hull_->corners), mirrored_(Mirrors(pose)) {
    for (Vec3& corner : corners_) bounds_.Include(corner = TransformPoint(pose, corner));
  }

  std::optional<Approach> CastRay(const Ray& ray, float distance) const override {
    std::optional<Approach> nearest;
    // A ray that starts inside meets only back faces, and so finds nothing.
    Walk([&](Vec3 a, Vec3 b, Vec3 c) { CastAtTriangle(ray, distance, a, b, c, nearest); });
    return nearest;
  }
  void ForEachPiece(const Bounds&, const PieceVisitor& visit) const override { visit({corners_}); }
  void ForEachTriangle(const Bounds&, const TriangleVisitor& visit) const override { Walk(visit); }

 private:
  template <class Visitor>
  void Walk(const Visitor& visit) const {
    for (const IVec3 t : hull_->triangles) {
      // Swapping the last two corners of a mirrored hull keeps the front faces outside.
      visit(corners_[t.x], corners_[mirrored_ ? t.z : t.y], corners_[mirrored_ ? t.y : t.z]);
    }
  }

  std::shared_ptr<const HullData> hull_;
  std::vector<Vec3> corners_;
  bool mirrored_;
};

struct TriangleTree {
  // The library takes the arrays as writable, but only reads them.
  explicit TriangleTree(Asset<MeshData> mesh)
      : source(std::move(mesh)),
        bounds(source->ComputeBounds()),
        arrays(source->triangle_count(),
               reinterpret_cast<int*>(const_cast<uint32_t*>(source->indices.data())), 3 * sizeof(uint32_t),
               source->vertex_count(), const_cast<float*>(&source->positions[0].x), sizeof(Vec3)),
        tree(&arrays, true) {}

  // The order of these members matters: `arrays` points into `source`, and `tree` points to
  // `arrays`. For the same reason the object must stay where it was made.
  Asset<MeshData> source;
  Bounds bounds;
  btTriangleIndexVertexArray arrays;
  btBvhTriangleMeshShape tree;
};

class TrianglesShape final : public Shape {
 public:
  // A pose that flattens the mesh has no finite inverse; the queries check for that before they
  // ask the tree.
  TrianglesShape(std::shared_ptr<TriangleTree> data, const Mat4& pose)
      : data_(std::move(data)), to_world_(pose), to_local_(glm::inverse(pose)), mirrored_(Mirrors(pose)) {
    bounds_ = data_->bounds.Transformed(pose);
  }

  std::optional<Approach> CastRay(const Ray& ray, float distance) const override {
    // Cuts a very long ray down to what can still meet the bounds. Starting 10 from the center,
    // with extents (1, 2, 2) of length 3, it reaches 10 + 3 + 1 = 14.
    const float reach =
        std::min(distance, Distance(ray.origin, bounds_.center()) + Length(bounds_.extents()) + 1);
    const Vec3 from = TransformPoint(to_local_, ray.origin),
               to = TransformPoint(to_local_, ray.At(reach + 0.01f));
    std::optional<Approach> nearest;
    // Needs a name of its own: `Relay` keeps a reference, and a temporary function would be gone
    // before the tree calls it.
    const TriangleVisitor cast = [&](Vec3 a, Vec3 b, Vec3 c) {
      CastAtTriangle(ray, distance, a, b, c, nearest);
    };
    Relay relay(*this, cast);
    // The tree only picks triangles whose boxes the segment meets; `CastAtTriangle` decides on the
    // hit.
    if (IsFinite(from) && IsFinite(to)) data_->tree.performRaycast(&relay, ToBullet(from), ToBullet(to));
    return nearest;
  }

  void ForEachPiece(const Bounds& region, const PieceVisitor& visit) const override {
    ForEachTriangle(region, [&](Vec3 a, Vec3 b, Vec3 c) {
      const std::array corners{a, b, c};
      // Under a turned pose the local box covers more than `region`, so each triangle is checked
      // once more in the world.
      if (const Convex piece{corners}; piece.ComputeBounds().Overlaps(region)) visit(piece);
    });
  }

  void ForEachTriangle(const Bounds& region, const TriangleVisitor& visit) const override {
    const Bounds local = region.Transformed(to_local_);
    Relay relay(*this, visit);
    if (IsFinite(local.size()))
      data_->tree.processAllTriangles(&relay, ToBullet(local.min), ToBullet(local.max));
  }

 private:
  struct Relay : btTriangleCallback {
    Relay(const TrianglesShape& owner, const TriangleVisitor& visitor) : shape(owner), visit(visitor) {}

    void processTriangle(btVector3* corners, int, int) override {
      // The tree hands out corners in mesh space.
      const auto corner = [&](int i) { return TransformPoint(shape.to_world_, ToVec3(corners[i])); };
      visit(corner(0), corner(shape.mirrored_ ? 2 : 1), corner(shape.mirrored_ ? 1 : 2));
    }

    const TrianglesShape& shape;
    const TriangleVisitor& visit;
  };

  std::shared_ptr<TriangleTree> data_;
  Mat4 to_world_, to_local_;
  bool mirrored_;
};

}  // namespace

std::unique_ptr<Shape> Shape::Box(const Mat4& pose) {
  static const auto cube = [] {
    MeshData mesh;
    // The bits of `i` choose the sides: 5 is binary 101 and gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) mesh.positions.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
    return std::make_shared<const HullData>(std::make_shared<const MeshData>(std::move(mesh)));
  }();
  return std::make_unique<HullShape>(cube, pose);
}

std::unique_ptr<Shape> Shape::Hull(const Asset<MeshData>& mesh, const Mat4& pose) {
  return std::make_unique<HullShape>(Prepare<HullData>(mesh), pose);
}

std::unique_ptr<Shape> Shape::Triangles(const Asset<MeshData>& mesh, const Mat4& pose) {
  return std::make_unique<TrianglesShape>(Prepare<TriangleTree>(mesh), pose);
}

}  // namespace vornly
