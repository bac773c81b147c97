/*
 * Simulates strands on the GPU and draws them as ribbons. While enabled, a listener on
 * FrameBeginning runs updateAndRenderHair, which binds the frame's settings and dispatches the
 * compute program over the strands; Submit later draws the ribbon buffer. initialize allocates
 * what both need, and ribbons_ doubles as the sign that it succeeded: the others do nothing while
 * it is empty. createFromAlembicAndSkin is a separate step that binds curves to a body's triangles
 * and yields the container to be rendered.
 */
#include "fur/hair/hair_renderer.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "fur/colliders.h"
#include "fur/default_material_loader.h"
#include "fur/fur_container.h"
#include "fur/fur_mesh_layout.h"

namespace vornly::fur {

HairContainer createFromAlembicAndSkin(const std::vector<Vec3>& curvePoints, int strandPointsCount,
                                       MeshRenderer& target) {
  HairContainer hair;
  hair.pointsPerStrand = strandPointsCount;
  // The scale at binding is kept because updateAndRenderHair compares the current one with it.
  hair.objectScaleAtSkinning = target.object().world_scale().x;
  if (strandPointsCount < 2 || curvePoints.size() < 2 || !target.mesh()) {
    Log::Warning("No curves of two points or more to bind");
    return hair;
  }
  const MeshBaker baker(target, kForward);
  const MeshData& mesh = target.mesh()->data();
  // Division drops an unfinished last strand: 25 points at 10 a strand make 2 strands and 20
  // records.
  const int strands = static_cast<int>(curvePoints.size()) / strandPointsCount;
  const Gpu::Buffer bound(strands * strandPointsCount, sizeof(HairStrandPointStruct));
  Gpu::Bindings bindings;
  bindings.Set("curvePoints", Gpu::Buffer::From(curvePoints)).Set("strandPointsCount", strandPointsCount);
  bindings.Set("sourceMesh", baker.bakedMesh()).Set("meshIndexBuffer", baker.getIndexBuffer());
  std::vector<Vec2> uvs = mesh.uvs;
  // A mesh without uvs still gets a buffer of one element to bind.
  if (uvs.empty()) uvs.assign(1, Vec2{});
  bindings.Set("uvBuffer", Gpu::Buffer::From(uvs)).Set("hairStrandPoints", bound);
  bindings.Set("maxX", static_cast<int>(curvePoints.size()))
      .Set("maxY", static_cast<int>(mesh.indices.size()));
  // Rounds up to whole groups of 64, so 65 strands take 2 groups.
  Gpu::ComputeProgram::Load("fur/alembic_skinning").Dispatch({&bindings}, (strands + 63) / 64);
  hair.hairStrandPoints = bound.Read<HairStrandPointStruct>();
  return hair;
}

HairRenderer::HairRenderer() : Renderer(Extent::Changing) { casts_shadows = false; }

HairRenderer::~HairRenderer() = default;

FurRendererSettings HairRenderer::DefaultSettings() {
  FurRendererSettings defaults{.sourceMeshNormalToStrandNormalPercent = 0.9f};
  return defaults;
}

MeshRenderer* HairRenderer::BodyRenderer() const {
  return CurrentRenderer ? CurrentRenderer.get() : object().Get<MeshRenderer>();
}

void HairRenderer::OnEnable() {
  Renderer::OnEnable();
  initialize();
  if (!ColliderRecords(sphereColliders, capsuleColliders)) {
    Log::Warning("Please assign all collider slots. Collision detection disabled.");
  }
  // Added even if initialize gave up early; the update then returns at its check of ribbons_.
  frame_listener_ = Rendering::FrameBeginning.Add(this, [this] { updateAndRenderHair(); });
}

void HairRenderer::OnDisable() {
  // The listener goes before the resources it uses are cleared.
  Rendering::FrameBeginning.Remove(frame_listener_);
  clearResources();
  Renderer::OnDisable();
}

void HairRenderer::initialize() {
  if (!hairContainer || hairContainer->strandsCount() == 0) return;
  // updateAndRenderHair dereferences these settings without a check, so they must exist before the
  // buffers do.
  if (!settings.verletSimulationSettings) settings.verletSimulationSettings.emplace();
  const HairContainer& hair = *hairContainer;
  MeshRenderer* body = BodyRenderer();
  if (hair.isSkinned) {
    // Leaves before any buffer is made, so nothing is simulated or drawn without a body to follow.
    if (!body || !body->mesh()) return;
    baker_ = std::make_unique<MeshBaker>(*body, kForward);
    sdf_ = std::make_unique<SDFColliderCommon>(*body, *baker_, *settings.verletSimulationSettings);
  }
  if (!material)
    default_material_ =
        DefaultMaterialLoader::loadDefaultMaterial("Strands", body ? body->material.get() : nullptr);
  // Whole strands only; trailing points that do not fill one are left out of the buffers.
  const int points = hair.strandsCount() * hair.pointsPerStrand;
  points_ = Gpu::Buffer::From(std::span(hair.hairStrandPoints).first(points));
  nodes_ = Gpu::Buffer(points, kNodeSize);
  shape_ = Gpu::Buffer::From(hair.ShapeSamples());
  // Two vertices a point, the layout that generateTriangleIndicesForStrands numbers.
  ribbons_ = Gpu::Buffer(2 * points, sizeof(FurMeshVertex));
  indices_ = Gpu::Buffer::From(generateTriangleIndicesForStrands(hair.pointsPerStrand, hair.strandsCount()));
  // One record to keep the binding filled; the count of 0 bound below says that it holds no
  // collider.
  colliders_ = Gpu::Buffer(1, sizeof(ColliderStruct));
  bindings_.Set("hairStrandPoints", points_).Set("verletNodes", nodes_).Set("strandShapeBuffer", shape_);
  bindings_.Set("furMeshBuffer", ribbons_)
      .Set("furMeshBufferStride", static_cast<int>(sizeof(FurMeshVertex)));
  bindings_.Set("strandPointsCount", hair.pointsPerStrand).Set("verletNodesCount", points);
  bindings_.Set("ColliderBuffer", colliders_).Set("CollidersCount", 0);
  if (!DefaultMaterialLoader::IsUniversalPipeline()) {
    motion_vectors_ = std::make_unique<MotionVectorObject>(
        ribbons_, indices_,
        DefaultMaterialLoader::loadMotionVectorMaterial(material ? material.get() : default_material_.get()));
  }
  // The new node buffer holds no simulation state yet, so the next dispatch must set it up.
  initialised_nodes_ = false;
}

void HairRenderer::clearResources() {
  motion_vectors_.reset();
  // The SDF was built on the baker, so it is released first.
  sdf_.reset();
  baker_.reset();
  points_ = nodes_ = shape_ = ribbons_ = indices_ = colliders_ = {};
  bindings_.Clear();
  default_material_.reset();
}

void HairRenderer::updateAndRenderHair() {
  if (!hairContainer || !ribbons_) return;
  const HairContainer& hair = *hairContainer;
  MeshRenderer* body = BodyRenderer();
  const Object& space = body ? body->object() : object();
  if (motion_vectors_) motion_vectors_->setup(bounds(), motionVectors);
  const VerletSimulationSettings& motion = *settings.verletSimulationSettings;
  Gpu::Keywords keywords;
  if (hair.isSkinned) {
    // Ribbons without a baker arise when the buffers were made for unskinned hair and a skinned
    // container has taken its place. The frame goes to rebuilding, and simulation resumes on the
    // next.
    if (!baker_) return initialize();
    baker_->bakeSkinnedMesh(false);
    if (motion.isVerletColliderEnabled()) {
      sdf_->createSDF(&bindings_);
      // The keyword follows the field itself, not the setting, so the program does not collide
      // with an SDF that was not made.
      if (sdf_->sdf()) keywords.emplace_back("COLLIDE_WITH_SOURCE_MESH");
    }
    bindings_.Set("sourceMesh", baker_->bakedMesh());
    keywords.emplace_back("IS_SKINNED");
  } else {
    bindings_.Set("sourceMesh", Gpu::Buffer(1, sizeof(MeshProperties)));
  }
  // At least one, since stepSize divides by it: 4 iterations give steps of 0.25.
  const int iterations = std::clamp(motion.constraintIterations, 1, 64);
  bindings_.Set("localToWorldMatrix", space.local_to_world())
      .Set("objectRotationMatrix", Compose(kZero, space.rotation()));
  bindings_.Set("strandsWidth", hair.getStrandsWidth());
  // A difference, not a ratio: hair bound at a scale of 2 and now at 2.5 gets 1.5, and an
  // unchanged scale gives 1.
  bindings_.Set("extraScale", space.world_scale().x - hair.objectScaleAtSkinning + 1);
  const Camera* camera = lodCamera ? lodCamera.get() : Camera::Main();
  bindings_.Set("worldSpaceCameraPos", Vec4(camera ? camera->object().position() : kZero, 0));
  // Height of the view at distance 1 shared among the pixel rows: a half height of 0.5 over 1000
  // rows gives 0.001. The floor of 1 avoids dividing by zero, and 0 stands for no camera.
  bindings_.Set(
      "pixelSpread",
      camera ? 2 * camera->HalfView(1).y / static_cast<float>(std::max(camera->pixel_size().y, 1)) : 0.f);
  bindings_.Set("shapeConstraintRoot", motion.stiffnessRoot).Set("shapeConstraintTip", motion.stiffnessTip);
  bindings_.Set("numberOfFixedNodesInStrand", motion.isFirstNodeFixed ? 1 : 0);
  bindings_.Set("_Gravity", Vec4(motion.gravity, 0)).Set("deltaTime", settings.physicsDeltaTime());
  bindings_.Set("_Decay", 1 - motion.drag)
      .Set("stepSize", 1.f / iterations)
      .Set("solverIterations", iterations);
  WindProperties& wind = settings.windProperties;
  bindings_.Set("WindGust", wind.gustFrequency).Set("time", static_cast<float>(Time::UnscaledNow()));
  bindings_.Set("WindStrength", wind.windStrength).Set("WindDirection", Vec4(wind.Direction(), 0));
  if (const Asset<Texture>& texture = wind.getWindTexture()) {
    bindings_.Set("WindDistortionMap", texture->image(), {.wrap = Gpu::Sampler::Wrap::Repeat});
  }
  // An empty list still writes its count of 0, which clears the count of an earlier frame. With no
  // list at all the keyword stays off.
  if (auto colliders = ColliderRecords(sphereColliders, capsuleColliders)) {
    if (!colliders->empty()) {
      colliders_ = Gpu::Buffer::From(*colliders);
      bindings_.Set("ColliderBuffer", colliders_);
      keywords.emplace_back("HAS_COLLIDERS");
    }
    bindings_.Set("CollidersCount", static_cast<int>(colliders->size()))
        .Set("collisionMargin", motion.colliderSkinWidth);
  }
  // With time stopped or movement off the program still runs, without the simulation keyword, so
  // the ribbons keep following the current transform and camera.
  const bool moving = motion.enableMovement && Time::Delta() > 0;
  if (moving) keywords.emplace_back("VERLET_ENABLED");
  if (!initialised_nodes_) keywords.emplace_back("INITIALIZE_VERLET_NODES");
  // Cleared again only by initialize, so the nodes are set up in one dispatch and carried from
  // frame to frame after it.
  initialised_nodes_ = true;
  Gpu::ComputeProgram::Load("fur/hair_renderer", keywords).DispatchThreads({&bindings_}, hair.strandsCount());
  // Comes after the dispatch because these colliders act on the nodes and ribbons it has just
  // worked on.
  if (moving && motion.isSDFCollisionEnabled()) {
    const int points = hair.strandsCount() * hair.pointsPerStrand;
    for (const Ref<SDFCollider>& other : sdfColliders) {
      if (other) other->collideWith(nodes_, points, bounds(), ribbons_, sizeof(FurMeshVertex));
    }
  }
}

Bounds HairRenderer::bounds() const {
  const MeshRenderer* body = BodyRenderer();
  if (!body) return Bounds::Around(object().position(), Vec3{3});
  const Bounds box = body->bounds();
  // Three times the body's size, since strands reach beyond its box and can swing. The motion
  // vectors and the other SDF colliders are given these bounds too.
  return Bounds::Around(box.center(), box.size() * 3.f);
}

std::optional<Renderer::Sample> HairRenderer::SampleDraw() const {
  const Material* look = material ? material.get() : default_material_.get();
  if (!ribbons_ || !indices_ || !look) return std::nullopt;
  // Three indices, a single triangle, are enough for a sample of the draw.
  return Sample{look, {.streams = {{{&FurMeshLayout(), ribbons_}}}, .indices = indices_, .count = 3}};
}

void HairRenderer::Submit(DrawList& list) {
  if (!ribbons_ || !indices_ || list.view().for_shadows) return;
  const Material* look = material ? material.get() : default_material_.get();
  // The default material is loaded only when none was assigned at initialize, so both can be
  // missing if the assigned one is removed later; nothing is drawn then.
  if (!look) return;
  list.AddGeometry(
      {.streams = {{{&FurMeshLayout(), ribbons_}}}, .indices = indices_, .count = indices_.count()}, *look);
}

}  // namespace vornly::fur
