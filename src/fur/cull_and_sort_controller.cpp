/*
 * Chooses a fur's level of detail by camera distance and fills the indirect draw arguments with
 * what is left after culling. update runs chooseLod before cull, because cull relies on the
 * culled_ flag and the strand skip set there. From then on there are two routes: one dispatch that
 * counts indices on the device, or, with alpha sorting, a pass that collects visible triangles,
 * sorts them and assembles their indices. Both share one set of bindings, so values set in one
 * step stay in force for later dispatches.
 */
#include "fur/cull_and_sort_controller.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace vornly::fur {
namespace {

constexpr int kTriangleSize = 20;

// The layout of an indexed indirect draw. The index count must stay first, since the counts copied
// from other buffers land at the start.
struct IndirectArguments {
  uint32_t indexCountPerInstance, instanceCount, startIndex, baseVertexIndex, startInstance;
};

}  // namespace

// Pending read-backs hold alive_ too and look at it before they touch this object.
CullAndSortController::~CullAndSortController() { *alive_ = false; }

IVec3 calcWorkSize(int length) {
  // Beyond this length the groups spread over rows, rounded up so that the last, partly filled row
  // is still covered.
  if (length > BitonicMergeSort::MAX_DIM_THREADS) {
    return {BitonicMergeSort::MAX_DIM_GROUPS, (length - 1) / BitonicMergeSort::MAX_DIM_THREADS + 1, 1};
  }
  // Rounds up to whole groups of 256: 1000 keys give 999 / 256 + 1 = 4 groups. A length of 0 still
  // gives one.
  return {(length - 1) / 256 + 1, 1, 1};
}

void BitonicMergeSort::inizialize(const Gpu::Buffer& keys) {
  Gpu::Bindings bindings;
  bindings.Set("count", keys.count()).Set("Keys", keys);
  const IVec3 size = calcWorkSize(keys.count());
  Gpu::ComputeProgram::Load("fur/bitonic_sort", {"InitKeys"}).Dispatch({&bindings}, size.x, size.y, size.z);
}

int BitonicMergeSort::sort(const Gpu::Buffer& keys, const Gpu::Buffer& values, int valuesCount) {
  const int n = keys.count();
  if (n < 2) return 0;
  const IVec3 size = calcWorkSize(n);
  const Gpu::ComputeProgram program = Gpu::ComputeProgram::Load("fur/bitonic_sort", {"BitonicSort"});
  int steps = 0;
  // Each pass works on the result of the one before, so the order is fixed. For 8 keys the blocks
  // run 1, then 2, 1, then 4, 2, 1, which makes 6 steps. The number of keys must be a power of
  // two, which is why the constructor rounds the key buffer up.
  for (int dim = 2; dim <= n; dim <<= 1) {
    for (int block = dim >> 1; block > 0; block >>= 1) {
      Gpu::Bindings bindings;
      bindings.Set("count", n).Set("trianglesCount", valuesCount).Set("dim", dim).Set("block", block);
      bindings.Set("Keys", keys).Set("Values", values);
      program.Dispatch({&bindings}, size.x, size.y, size.z);
      ++steps;
    }
  }
  return steps;
}

// The triangle buffers hold at least one record, even for a mesh without triangles. The bindings
// must be complete before Initialize is dispatched, as it runs with them.
CullAndSortController::CullAndSortController(int meshBufferStride, Gpu::Buffer indexBuffer,
                                             Gpu::Buffer furMeshBuffer, int trianglesCount,
                                             const FurRendererSettings& settings)
    : settings_(settings),
      triangles_count_(trianglesCount),
      indices_(std::move(indexBuffer)),
      fur_mesh_(std::move(furMeshBuffer)),
      triangles_(std::max(trianglesCount, 1), kTriangleSize),
      keys_(nextPowerOf2(trianglesCount), sizeof(uint32_t)),
      visible_triangles_(std::max(trianglesCount, 1), kTriangleSize),
      drawn_index_count_(1, sizeof(uint32_t)) {
  visible_ = trianglesCount;
  // Until a cull writes other arguments, the draw covers the whole index buffer once.
  const IndirectArguments whole{static_cast<uint32_t>(indices_.count()), 1, 0, 0, 0};
  arguments_ = Gpu::Buffer(1, sizeof(IndirectArguments), Gpu::BytesOf(std::array{whole}));
  bindings_.Set("meshIndexBuffer", indices_)
      .Set("triangles", triangles_)
      .Set("visibleTriangles", visible_triangles_);
  // The visible triangles are bound under two names, once as the buffer with its counter and once
  // as its bare records.
  bindings_.Set("visibleTrianglesRead", visible_triangles_.records).Set("furMeshBuffer", fur_mesh_);
  bindings_.Set("vertexBufferStride", meshBufferStride).Set("isFlippedY", -1.f);
  bindings_.Set("trianglesCount", trianglesCount);
  Dispatch("Initialize", trianglesCount);
  sorter_.inizialize(keys_);
}

void CullAndSortController::Dispatch(const char* kernel, int threads) {
  Gpu::ComputeProgram::Load("fur/culling", {kernel}).DispatchThreads({&bindings_}, threads);
}

std::string CullAndSortController::getCurrentLodName() const {
  if (culled_) return "Culled";
  if (current_lod_ < 0) return "";
  return current_lod_ == 0 ? "LOD 1" : current_lod_ == 1 ? "LOD 2" : "LOD 3";
}

bool CullAndSortController::FrustumAndLodOnly() const {
  return !settings_.isOcclusionCullingEnabled && !settings_.isAlphaSortingEnabled;
}

void CullAndSortController::update(const Camera* mainCamera, const FurContainer& furContainer,
                                   Vec3 objectPosition) {
  chooseLod(mainCamera, furContainer, objectPosition);
  if (mainCamera) cull(*mainCamera);
}

void CullAndSortController::chooseLod(const Camera* mainCamera, const FurContainer& furContainer,
                                      Vec3 objectPosition) {
  // Cleared on each call, since setupLod only ever sets it.
  culled_ = false;
  if (!settings_.IsLodEnabled() && current_lod_ != 0) setLodIndex(0, furContainer);
  if (!mainCamera) {
    Log::Error("Fur LOD will not work unless you assign the lodCamera.");
    return;
  }
  setupLod(*mainCamera, furContainer, objectPosition);
}

void CullAndSortController::cull(const Camera& mainCamera, bool seen) {
  if (culled_) return;
  // In this mode the result depends on the view, so it is worked out anew for each call.
  const bool each_frame =
      settings_.IsFrustumCullingEnabled() && settings_.IsLodEnabled() && FrustumAndLodOnly();
  if (each_frame && !seen) {
    // The arguments are zeroed only on the first unseen call; later ones return at once until the
    // fur is seen again.
    if (!std::exchange(dropped_, true)) {
      drawn_index_count_.Fill(0);
      drawn_index_count_.CopyTo(arguments_);
      visible_ = 0;
    }
    return;
  }
  dropped_ = false;
  // No model matrix goes in, so this takes positions that are already in world space.
  bindings_.Set("_VARNEX_MATRIX_MVP", mainCamera.projection() * mainCamera.view());
  bindings_.Set("worldSpaceCameraPosition", Vec4(mainCamera.object().position(), 0));
  bindings_.Set("isFrustumCullingEnabled", settings_.IsFrustumCullingEnabled() ? 1.f : 0.f);
  bindings_.Set("cameraFarClipPlane", mainCamera.far_plane);
  if (each_frame) {
    dispatchFrustumAndLodOnlyKernel();
  } else if (settings_.isAlphaSortingEnabled) {
    dispatchSortAndCullKernels();
  }
}

void CullAndSortController::setupLod(const Camera& camera, const FurContainer& fur, Vec3 objectPosition) {
  if (!settings_.IsLodEnabled()) {
    // Overrides the skip count that setLodIndex may just have taken from the first level, so no
    // strands are skipped while LOD is off.
    skip_ = 0;
    bindings_.Set("lodSkipStrandsCount", 0);
    return;
  }
  const float distance = Distance(camera.object().position(), objectPosition);
  // Leaves current_lod_ alone, so the fur resumes from that level when the camera comes back.
  if (distance > fur.culledDistance) {
    culled_ = true;
    return;
  }
  if (fur.furLods.size() < 3) return;
  const float s1 = fur.furLods[1].startDistance, s2 = fur.furLods[2].startDistance;
  // With starts at 5 and 10, a distance of 7 picks level 1. Comparing with the current level keeps
  // setLodIndex, and the dispatch it may make, to actual changes.
  if (distance > s2 && current_lod_ != 2) {
    setLodIndex(2, fur);
  } else if (distance > s1 && distance < s2 && current_lod_ != 1) {
    setLodIndex(1, fur);
  } else if (distance < s1 && current_lod_ != 0) {
    setLodIndex(0, fur);
  }
}

void CullAndSortController::setLodIndex(int index, const FurContainer& fur) {
  if (index == current_lod_) return;
  current_lod_ = index;
  skip_ = index < static_cast<int>(fur.furLods.size()) ? fur.furLods[index].skipStrandsCount : 1;
  bindings_.Set("lodSkipStrandsCount", skip_);
  // Without frustum culling the result changes with the level and not with the view, so one
  // dispatch here is enough and cull makes none.
  if (settings_.IsLodEnabled() && !settings_.IsFrustumCullingEnabled() && FrustumAndLodOnly()) {
    dispatchFrustumAndLodOnlyKernel();
  }
}

void CullAndSortController::dispatchFrustumAndLodOnlyKernel() {
  // Starts from zero so that the count afterwards belongs to this dispatch alone.
  drawn_index_count_.Fill(0);
  bindings_.Set("drawnIndexCount", drawn_index_count_);
  Dispatch("FrustomCullingAndLodOnly", triangles_count_);
  drawn_index_count_.CopyTo(arguments_);
  // Only for the figures, a frame late; the draw takes its count from the device.
  drawn_index_count_.ReadAsync([this, alive = alive_](Gpu::Bytes bytes) {
    // The device counts indices, so 1500 of them are shown as 500 triangles.
    if (*alive && bytes.size() >= sizeof(uint32_t)) visible_ = Gpu::ListFromBytes<uint32_t>(bytes)[0] / 3;
  });
}

void CullAndSortController::dispatchSortAndCullKernels() {
  // Empties the list by its counter, so that the triangles of the previous frame are not counted
  // again.
  visible_triangles_.SetCount(0);
  Dispatch("DistanceAndVisibility", triangles_count_);
  visible_triangles_.CopyCount(arguments_, 0);
  // Waits for the device, because the number of visible triangles sets the size of the dispatch
  // below.
  auto arguments = arguments_.Read<IndirectArguments>();
  visible_ = static_cast<int>(arguments[0].indexCountPerInstance);
  // The counter holds triangles but the draw wants indices, so 500 becomes 1500. visible_ is taken
  // first and stays in triangles.
  arguments[0].indexCountPerInstance *= 3;
  arguments_.Write(arguments);
  bindings_.Set("numberOfVisibleTriangles", visible_);
  // The arguments already hold a count of 0, so nothing is drawn and there is nothing to sort.
  if (visible_ == 0) return;
  if (settings_.isAlphaSortingEnabled) {
    // Sorts the whole key buffer, whatever the number visible; only the assembly that follows is
    // limited to visible_.
    sorter_.sort(keys_, triangles_, triangles_count_);
    bindings_.Set("Keys", keys_);
    Dispatch("AssembleIndices", visible_);
  } else {
    Dispatch("AssembleVisibleTrianglesIndices", visible_);
  }
}

}  // namespace vornly::fur
