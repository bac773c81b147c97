#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "fur/cull_and_sort_controller.h"
#include "fur/fur_container.h"
#include "fur/mesh_baker.h"
#include "fur/motion_vector_object.h"
#include "fur/read_back.h"
#include "fur/sdf_collider.h"
#include "fur/sdf_collider_common.h"
#include "fur/verlet_simulation.h"

namespace vornly::fur {

/// Draws a coat on the body beside it: each frame it bakes the posed body, builds every strand's card into
/// one fur mesh on the device, moves the strands and draws the mesh. Main thread only.
class FurRenderer : public Renderer {
 public:
  Ref<MeshRenderer> CurrentRenderer;  // the body; none: the renderer on this object
  Ref<Camera> lodCamera;              // none: the main camera
  Asset<Material> material;           // none: the default fur material
  Asset<FurContainer> furContainer;
  FurRendererSettings furRendererSettings;
  bool motionVectors = true;  // keeps the motion-vector object active
  std::string materialPostfix = "Strands";
  /// What the strands stay out of: the first 32 of both lists, spheres first.
  std::vector<Ref<SphereCollider>> sphereColliders;
  std::vector<Ref<CapsuleCollider>> capsuleColliders;
  std::vector<Ref<SDFCollider>> sdfColliders;  // other meshes the strands stay out of
  /// In the body's space: the way the coat lies when nothing else grooms it.
  Vec3 combDirection{0, -0.35f, -1};

  FurRenderer();
  ~FurRenderer() override;

  /// "LOD 1", "LOD 2", "LOD 3", "Culled", or "" before any is chosen.
  std::string activeLodName;
  std::string activeLodCameraName;
  /// Strands of the coat in the latest built frame, whichever of them its step of detail built.
  int drawnStrands() const { return drawn_strands_; }
  /// By every enabled fur renderer.
  static int StrandsInLatestFrame();
  /// The fur mesh's vertices, for tests and export.
  const Gpu::Buffer& furMeshBuffer() const { return fur_mesh_; }
  const Gpu::Buffer& furIndexBuffer() const { return indices_; }
  int verticesCount() const { return vertices_count_; }
  const VerletSimulation* simulation() const { return simulation_.get(); }
  const CullAndSortController* cullAndSortController() const { return cull_.get(); }
  const SDFColliderCommon* sdfCollider() const { return sdf_.get(); }
  /// None in the universal pipeline, or before the coat is built.
  const MotionVectorObject* motionVectorObject() const { return motion_vectors_.get(); }
  /// Builds now, as a frame would.
  void updateAndRenderFur();
  void recreateAll();
  MeshRenderer* BodyRenderer() const;

  /// The device's strands of a layer and of its levels of guides, which the grooming tools change: none
  /// before the coat is built, nor for a layer or level without strands.
  Gpu::Buffer layerStrandsBuffer(int layer) const;
  Gpu::Buffer clumpsBuffer(int layer, int level) const;
  /// Counts the builds, so that whoever holds those buffers knows when they are new.
  int builds() const { return builds_; }
  /// Start reading the strands, or the guides, back, to be converted on workers.
  void copyValuesFromComputeBufferToNativeObject();
  void copyClumpValuesFromComputeBufferToNativeObject();
  /// Installs what has arrived in a copy of the coat that keeps its id, so nothing is built again. Answers
  /// whether nothing is still on its way.
  bool installReadBack();

  Bounds bounds() const override;

 private:
  using StrandReadBack = ReadBack<HairStrand, HairStrandStruct>;
  struct ClumpLevel {
    Gpu::Buffer guides, points, attraction;
    int guide_count = 0;
    std::unique_ptr<StrandReadBack> back;
  };
  struct LayerResources {
    Gpu::Buffer strands;
    std::unique_ptr<StrandReadBack> back;
    std::vector<ClumpLevel> clumps;
    std::unique_ptr<MeshBaker> card;
    int card_vertices = 0, columns = 1, rows = 1, strand_count = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Submit(DrawList& list) override;
  std::optional<Sample> SampleDraw() const override;

  void initialize();
  void BuildFur();
  void dispatchClumpsKernel(LayerResources& layer);
  void clearResources();
  bool ReadyToRender() const;
  Camera* getCamera() const;
  const VerletSimulationSettings* getCurrentVerletSettings(const HairStrandLayer& layer) const;
  float getNormalPercent(const HairStrandLayer& layer) const;

  int32_t current_id_ = 0;
  bool built_ = false;
  int builds_ = 0;
  std::unique_ptr<MeshBaker> mesh_baker_;
  std::unique_ptr<VerletSimulation> simulation_;
  std::unique_ptr<CullAndSortController> cull_;
  std::unique_ptr<SDFColliderCommon> sdf_;
  std::unique_ptr<MotionVectorObject> motion_vectors_;
  std::vector<LayerResources> layers_;
  Gpu::Buffer fur_mesh_, indices_, empty_clumps_;
  Gpu::Bindings fur_bindings_;
  int vertices_count_ = 0, drawn_strands_ = 0;
  int built_skip_ = 0;  // the step of detail's, when the coat was last built
  bool refused_logged_ = false;
  Asset<Material> default_material_;
  ListenerId frame_listener_ = 0;
};

}  // namespace vornly::fur
