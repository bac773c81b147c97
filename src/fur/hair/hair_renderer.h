#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "fur/hair/hair_container.h"
#include "fur/mesh_baker.h"
#include "fur/motion_vector_object.h"
#include "fur/sdf_collider.h"
#include "fur/sdf_collider_common.h"
#include "fur/settings.h"

namespace vornly::fur {

/// Binds curves to `target`'s mesh on the device, from points in the target's space. Main thread only.
HairContainer createFromAlembicAndSkin(const std::vector<Vec3>& curvePoints, int strandPointsCount,
                                       MeshRenderer& target);

/// Draws curve hair as ribbons that face the camera: placed on the posed body, moved like the fur and kept
/// out of the same colliders and fields, all on the device. Main thread only.
class HairRenderer : public Renderer {
 public:
  Asset<HairContainer> hairContainer;
  Ref<MeshRenderer> CurrentRenderer;  // the body; none: the renderer on this object
  Ref<Camera> lodCamera;
  Asset<Material> material;  // none: the default fur material
  FurRendererSettings settings = DefaultSettings();
  std::vector<Ref<SphereCollider>> sphereColliders;
  std::vector<Ref<CapsuleCollider>> capsuleColliders;
  std::vector<Ref<SDFCollider>> sdfColliders;  // other meshes the strands stay out of
  bool motionVectors = true;                   // keeps the motion-vector object active

  HairRenderer();
  ~HairRenderer() override;

  static FurRendererSettings DefaultSettings();
  void updateAndRenderHair();
  const Gpu::Buffer& furMeshBuffer() const { return ribbons_; }
  /// None in the universal pipeline, or before the hair is set up.
  const MotionVectorObject* motionVectorObject() const { return motion_vectors_.get(); }
  Bounds bounds() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Submit(DrawList& list) override;
  std::optional<Sample> SampleDraw() const override;
  void initialize();
  void clearResources();
  MeshRenderer* BodyRenderer() const;

  std::unique_ptr<MeshBaker> baker_;
  std::unique_ptr<SDFColliderCommon> sdf_;  // of the body, for a skinned asset
  std::unique_ptr<MotionVectorObject> motion_vectors_;
  Gpu::Buffer points_, nodes_, shape_, ribbons_, indices_, colliders_;
  Gpu::Bindings bindings_;
  Asset<Material> default_material_;
  bool initialised_nodes_ = false;
  ListenerId frame_listener_ = 0;
};

}  // namespace vornly::fur
