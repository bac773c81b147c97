#pragma once

#include <string>

#include "engine/gpu/program.h"
#include "engine/render/camera.h"
#include "fur/fur_container.h"

namespace vornly::fur {

/// The work size of a one-dimensional job, spilling into y past 262144 threads.
IVec3 calcWorkSize(int length);

/// Orders keys by their triangles' distances, far first, on the device.
class BitonicMergeSort {
 public:
  static constexpr int MAX_DIM_GROUPS = 1024, MAX_DIM_THREADS = 256 * 1024;

  void inizialize(const Gpu::Buffer& keys);
  /// Answers how many steps it dispatched.
  int sort(const Gpu::Buffer& keys, const Gpu::Buffer& values, int valuesCount);
};

/// Chooses the step of detail by the camera's distance, culls the whole coat beyond the asset's distance, and
/// rewrites the fur mesh's indices on the device: dropping what is out of view or thinned out, or sorting
/// what is drawn from far to near. Main thread only.
class CullAndSortController {
 public:
  CullAndSortController(int meshBufferStride, Gpu::Buffer indexBuffer, Gpu::Buffer furMeshBuffer,
                        int trianglesCount, const FurRendererSettings& settings);
  ~CullAndSortController();

  void update(const Camera* mainCamera, const FurContainer& furContainer, Vec3 objectPosition);
  /// The two halves of `update`: the step of detail (and whether the whole coat is culled), before the coat
  /// is built with it; then what of the built coat is drawn.
  void chooseLod(const Camera* mainCamera, const FurContainer& furContainer, Vec3 objectPosition);
  /// Not `seen`, as its body is not, a coat that is culled each frame draws nothing, and costs nothing while
  /// it stays out of sight.
  void cull(const Camera& mainCamera, bool seen = true);

  bool IsCulled() const { return culled_; }
  int getCurrentLodIndex() const { return std::max(current_lod_, 0); }
  std::string getCurrentLodName() const;
  /// For the indirect draw: index count, instances, first index, base vertex, first instance. It draws
  /// the whole mesh until a step of detail or the view first rewrites the indices.
  const Gpu::Buffer& RenderMeshArguments() const { return arguments_; }
  int visibleTriangles() const { return visible_; }
  /// The strands of a step that are kept: 1 of `skipStrandsCount`.
  int lodSkipStrandsCount() const { return skip_; }

 private:
  void setupLod(const Camera& camera, const FurContainer& fur, Vec3 objectPosition);
  void setLodIndex(int index, const FurContainer& fur);
  void dispatchFrustumAndLodOnlyKernel();
  void dispatchSortAndCullKernels();
  void Dispatch(const char* kernel, int threads);
  bool FrustumAndLodOnly() const;

  const FurRendererSettings& settings_;
  int triangles_count_;
  Gpu::Buffer indices_, fur_mesh_, triangles_, keys_, arguments_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Gpu::AppendBuffer visible_triangles_;
  Gpu::Buffer drawn_index_count_;
  Gpu::Bindings bindings_;
  bool dropped_ = false;  // everything, while out of sight
  BitonicMergeSort sorter_;
  int current_lod_ = -1, skip_ = 0, visible_ = 0;
  bool culled_ = false;
};

}  // namespace vornly::fur
