#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/resources/bitmap.h"
#include "engine/resources/mesh_data.h"
#include "fur/fur_container.h"
#include "fur/grooming/strand_groom.h"

namespace vornly::fur {

/// A point on one of the mesh's triangles.
struct PointOnMesh {
  Vec3 pos;
  int triangleIndex1, triangleIndex2, triangleIndex3;
  Vec3 vertex1, vertex2, vertex3;
};

/// Weights of a triangle's three corners at a point, so that the point is u·a + v·b + w·c.
struct Barycentric {
  float u = 0, v = 0, w = 0;

  Barycentric(Vec3 a, Vec3 b, Vec3 c, Vec3 point);
  Vec2 interpolate(Vec2 first, Vec2 second, Vec2 third) const { return first * u + second * v + third * w; }
  static Vec3 interpolateV3(Vec3 first, Vec3 second, Vec3 third, Vec3 weights) {
    return first * weights.x + second * weights.y + third * weights.z;
  }
};

/// fract(sin(12.9898 x + 78.233 y) × 43758.5453) in 32-bit floats: the same on every machine we build for.
float rand(Vec2 co);
/// Cells on each axis of the search grid: the mesh's largest extent over the spacing, clamped to 5..100 and
/// raised to a multiple of 10.
int getGridSize(float largestExtent, float spacing);
HairStrand createPointAtPosition(const PointOnMesh& point, const std::vector<Vec2>& uvs);

/// Points each target at the nearest of `guides` by its root on `mesh`, or at -1 when there are none.
void LinkToClumpGuides(std::vector<HairStrand>& targets, const std::vector<HairStrand>& guides,
                       const MeshData& mesh);

/// What a placement is given. Everything is copied, so the caller may change its own at once.
struct PlacementInput {
  MeshData mesh;  // positions, uvs and indices
  float distanceBetweenStrands = 0.0007f;
  float layerIndex = 0;        // seeds the scatter
  std::optional<Bitmap> mask;  // red above half keeps a strand
  std::vector<HairStrand> existingHairStrands;
  std::vector<SharedGroom> existingGrooms;  // one for each existing strand, or none
  bool isClumpJob = false;                  // guides copy the grooms they inherit; strands share them
  std::vector<HairStrand> linkTargets;  // strands or finer guides to point at the placed ones, on the worker
};

struct PlacementResult {
  std::vector<HairStrand> createdHairStrands;
  std::vector<SharedGroom> createdStrandGrooms;
  std::vector<int32_t> linkedClumpIndices;  // for each link target: its nearest placed point, or -1
};

/// Scatters strands over a mesh on a worker thread, never closer than the spacing. The result is handed over
/// on the thread that asks for it; cancelling is cooperative, and destruction cancels and joins.
class PointsOnMeshJob {
 public:
  explicit PointsOnMeshJob(PlacementInput input);
  ~PointsOnMeshJob();

  void start();
  void cancel();
  bool isCompleted() const { return completed_.load(std::memory_order_acquire); }
  /// Waits for the worker; none when it was cancelled.
  std::optional<PlacementResult> TakeResult();

  /// The whole placement on the calling thread; none when `stop` is asked for.
  static std::optional<PlacementResult> execute(const PlacementInput& input, std::stop_token stop = {});

 private:
  PlacementInput input_;
  std::optional<PlacementResult> result_;
  std::atomic<bool> completed_ = false;
  std::jthread thread_;
};

}  // namespace vornly::fur
