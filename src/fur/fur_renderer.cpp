/*
 * Grows and draws a coat on a body's mesh. initialize turns the container into device buffers;
 * then, at the beginning of each frame, updateAndRenderFur chooses the step of detail, lets
 * BuildFur write the fur's vertices with compute jobs, and culls the triangles. Submit hands the
 * same buffers to the draw list. The layers and buffers belong to one container id, and another id
 * makes everything be cleared and built again. Strands changed on the device come back through
 * read-backs, which installReadBack puts into a new container.
 */
#include "fur/fur_renderer.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "fur/colliders.h"
#include "fur/default_material_loader.h"
#include "fur/fur_mesh_layout.h"
#include "fur/grooming/fur_creator.h"

namespace vornly::fur {
namespace {

constexpr float kBoundsGrowth = 3;  // times the body's size
constexpr int kPerformanceWarningPolyCount = 128000;

Registry<FurRenderer>& Enabled() {
  // Made on first use, so it exists before any renderer is enabled, whatever the order of static
  // initialization.
  static Registry<FurRenderer> enabled;
  return enabled;
}

}  // namespace

FurRenderer::FurRenderer() : Renderer(Extent::Changing) { casts_shadows = false; }

FurRenderer::~FurRenderer() = default;

int FurRenderer::StrandsInLatestFrame() {
  int strands = 0;
  for (const FurRenderer& fur : Enabled()) strands += fur.drawn_strands_;
  return strands;
}

void FurRenderer::OnEnable() {
  Renderer::OnEnable();
  Enabled().Add(this);
  frame_listener_ = Rendering::FrameBeginning.Add(this, [this] { updateAndRenderFur(); });
  initialize();
}

void FurRenderer::OnDisable() {
  Enabled().Remove(this);
  // The listener goes before the resources, so no frame update can run on a coat that is being
  // taken down.
  Rendering::FrameBeginning.Remove(frame_listener_);
  clearResources();
  Renderer::OnDisable();
}

MeshRenderer* FurRenderer::BodyRenderer() const {
  return CurrentRenderer ? CurrentRenderer.get() : object().Get<MeshRenderer>();
}

Camera* FurRenderer::getCamera() const { return lodCamera ? lodCamera.get() : Camera::Main(); }

const VerletSimulationSettings* FurRenderer::getCurrentVerletSettings(const HairStrandLayer& layer) const {
  if (furRendererSettings.perLayerMotionSettings) {
    // A layer without settings of its own gets null, not the common ones: with per-layer motion
    // on, it stands still.
    return layer.verletSimulationSettings ? &*layer.verletSimulationSettings : nullptr;
  }
  return furRendererSettings.verletSimulationSettings ? &*furRendererSettings.verletSimulationSettings
                                                      : nullptr;
}

float FurRenderer::getNormalPercent(const HairStrandLayer& layer) const {
  return furRendererSettings.perLayerNormals ? layer.sourceMeshNormalToStrandNormalPercent
                                             : furRendererSettings.sourceMeshNormalToStrandNormalPercent;
}

void FurRenderer::recreateAll() {
  clearResources();
  initialize();
}

// Expects cleared resources, since layers_ is appended to. Any early return leaves built_ false,
// and ReadyToRender then keeps the coat from being built or drawn, though the baker and the
// collider may already exist.
void FurRenderer::initialize() {
  // Filled even when motion is set per layer, because the collider below and BuildFur dereference
  // the common settings without a test.
  if (!furRendererSettings.verletSimulationSettings) furRendererSettings.verletSimulationSettings.emplace();
  MeshRenderer* body = BodyRenderer();
  if (!body || !body->mesh()) return;
  mesh_baker_ = std::make_unique<MeshBaker>(*body, combDirection);
  sdf_ =
      std::make_unique<SDFColliderCommon>(*body, *mesh_baker_, *furRendererSettings.verletSimulationSettings);
  if (!material)
    default_material_ = DefaultMaterialLoader::loadDefaultMaterial(materialPostfix, body->material.get());
  if (!material && !default_material_) return;
  if (!furContainer) return;

  const FurContainer& fur = *furContainer;
  current_id_ = fur.id;
  vertices_count_ = fur.getCombinedVerticesCount();
  if (furRendererSettings.isAlphaSortingEnabled && vertices_count_ > kPerformanceWarningPolyCount) {
    Log::Warning(
        "This FurRenderer has a high polygon count and ALPHA SORTING enabled. This is a potential "
        "performance "
        "bottleneck.");
  }
  simulation_ = std::make_unique<VerletSimulation>(vertices_count_);
  for (const HairStrandLayer& layer : fur.layerStrandsList) {
    const CardMeshProperties& shape = layer.cardMeshProperties;
    // An entry is made for an empty layer too, so layers_[i] always belongs to
    // layerStrandsList[i]; BuildFur and installReadBack pair them by index.
    LayerResources& resources = layers_.emplace_back();
    resources.columns = shape.cardSubdivisionsX, resources.rows = shape.cardSubdivisionsY;
    const MeshData card = shape.CreateHairCard();
    resources.card = std::make_unique<MeshBaker>(card, resources.columns, resources.rows);
    resources.card_vertices = card.vertex_count();
    resources.strand_count = static_cast<int>(layer.layerHairStrands.size());
    std::vector<HairStrandStruct> records;
    records.reserve(layer.layerHairStrands.size());
    for (const HairStrand& strand : layer.layerHairStrands) records.push_back(strand.convertToStruct());
    if (!records.empty()) resources.strands = Gpu::Buffer::From(records);
    for (const ClumpModifierLayer& level : layer.clumpsModifiers) {
      // Added before the test for emptiness, so that level k here stays level k of the container.
      ClumpLevel& clumps = resources.clumps.emplace_back();
      if (level.clumps.empty()) continue;  // no guides, no buffers
      std::vector<HairStrandStruct> guides;
      for (const HairStrand& guide : level.clumps) guides.push_back(guide.convertToStruct());
      clumps.guides = Gpu::Buffer::From(guides);
      clumps.guide_count = static_cast<int>(guides.size());
      // One point for each row of vertices along a guide: 50 guides on cards of 4 rows need 50 * 5
      // = 250. The attraction curve is sampled once for each of the same rows.
      clumps.points = Gpu::Buffer(clumps.guide_count * (resources.rows + 1), kClumpPointSize);
      clumps.attraction = Gpu::Buffer::From(level.AttractionSamples(resources.rows + 1));
    }
  }
  const std::vector<uint32_t> indices = fur.TriangleIndexArray();
  fur_mesh_ = Gpu::Buffer(vertices_count_, sizeof(FurMeshVertex));
  if (!indices.empty()) indices_ = Gpu::Buffer::From(indices);
  fur_bindings_.Set("furMeshBuffer", fur_mesh_)
      .Set("furMeshBufferStride", static_cast<int>(sizeof(FurMeshVertex)));
  simulation_->setFurMeshBuffer(fur_mesh_, sizeof(FurMeshVertex));
  // Keeps clumpPointsPosition bound to a buffer for coats without clumps.
  empty_clumps_ = Gpu::Buffer(1, kClumpPointSize);
  fur_bindings_.Set("clumpPointsPosition", empty_clumps_);
  if (indices_) {
    // It is given the same index and vertex buffers that are drawn, and keeps a reference to the
    // settings, so a changed setting reaches it without a rebuild.
    cull_ = std::make_unique<CullAndSortController>(sizeof(FurMeshVertex), indices_, fur_mesh_,
                                                    indices_.count() / 3, furRendererSettings);
  }
  if (!DefaultMaterialLoader::IsUniversalPipeline()) {
    const Material* look = material ? material.get() : default_material_.get();
    motion_vectors_ = std::make_unique<MotionVectorObject>(
        fur_mesh_, indices_, DefaultMaterialLoader::loadMotionVectorMaterial(look));
  }
  built_ = true;
  ++builds_;
}

Gpu::Buffer FurRenderer::layerStrandsBuffer(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].strands : Gpu::Buffer();
}

Gpu::Buffer FurRenderer::clumpsBuffer(int layer, int level) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const auto& levels = layers_[layer].clumps;
  return level >= 0 && level < static_cast<int>(levels.size()) ? levels[level].guides : Gpu::Buffer();
}

// Only starts the copies; the strands reach the container when installReadBack is called later. A
// read-back still under way is replaced.
void FurRenderer::copyValuesFromComputeBufferToNativeObject() {
  for (LayerResources& layer : layers_) {
    layer.back = std::make_unique<StrandReadBack>();
    layer.back->Start(layer.strands, layer.strand_count, HairStrand::convertToObject, "hairStrandsBuffer");
  }
}

void FurRenderer::copyClumpValuesFromComputeBufferToNativeObject() {
  for (LayerResources& layer : layers_) {
    for (ClumpLevel& level : layer.clumps) {
      level.back = std::make_unique<StrandReadBack>();
      level.back->Start(level.guides, level.guide_count, HairStrand::convertToObject,
                        "Clumps in FurContainer");
    }
  }
}

// Meant to be called again until it answers true. Each call installs what has arrived and leaves
// the rest waiting; with no coat built there is nothing to wait for.
bool FurRenderer::installReadBack() {
  if (!furContainer || !built_) return true;
  std::optional<FurContainer> edited;
  bool done = true;
  // Answers whether nothing is on its way any more; a count that changed meanwhile drops what arrived.
  const auto install = [&](std::unique_ptr<StrandReadBack>& back, auto&& strands_of) {
    if (!back) return true;
    if (back->ready()) {
      auto arrived = back->Take();
      // One copy of the container is made at the first arrival and takes all the others of this
      // call.
      if (!edited) edited.emplace(*furContainer);
      std::vector<HairStrand>& strands = strands_of(*edited);
      if (arrived && arrived->size() == strands.size()) strands = std::move(*arrived);
    } else if (back->pending()) {
      // A read-back that is neither ready nor pending falls through to the reset, so a failed one
      // counts as finished and doesn't hold up the caller.
      return false;
    }
    back.reset();
    return true;
  };
  for (size_t i = 0; i < layers_.size() && i < furContainer->layerStrandsList.size(); ++i) {
    // install stands before done in the condition on purpose: the other way round, one pending
    // read-back would stop the later ones from being looked at.
    done = install(
               layers_[i].back,
               [i](FurContainer & fur) -> auto& { return fur.layerStrandsList[i].layerHairStrands; }) &&
           done;
    const size_t levels =
        std::min(layers_[i].clumps.size(), furContainer->layerStrandsList[i].clumpsModifiers.size());
    for (size_t k = 0; k < levels; ++k) {
      done = install(
                 layers_[i].clumps[k].back, [ i, k ](FurContainer & fur) -> auto& {
                   return fur.layerStrandsList[i].clumpsModifiers[k].clumps;
                 }) &&
             done;
    }
  }
  // The copy keeps its id, so updateAndRenderFur sees the same coat and doesn't rebuild it. Others
  // who share the former container keep it unchanged.
  if (edited) furContainer = std::make_shared<const FurContainer>(std::move(*edited));
  return done;
}

void FurRenderer::clearResources() {
  motion_vectors_.reset();
  sdf_.reset();
  mesh_baker_.reset();
  simulation_.reset();
  cull_.reset();
  // Unfinished read-backs go with their layers, so strands not yet installed are lost here.
  layers_.clear();
  fur_mesh_ = indices_ = empty_clumps_ = {};
  fur_bindings_.Clear();
  default_material_.reset();
  built_ = false;
  drawn_strands_ = 0;
}

bool FurRenderer::ReadyToRender() const {
  const MeshRenderer* body = BodyRenderer();
  // An export builds the coat even while its body is out of sight.
  const bool exporting = furRendererSettings.IsCreateMeshPass;
  return built_ && body && (body->visible() || exporting) && furContainer &&
         !furContainer->layerStrandsList.empty() && indices_;
}

void FurRenderer::updateAndRenderFur() {
  // Compared by id, not by pointer, so a container replaced by an edited copy of itself doesn't
  // cause a rebuild.
  if (furContainer && current_id_ != furContainer->id) {
    // Grooms made for another coat would be put onto this one.
    if (FurCreator* tools = object().Get<FurCreator>()) tools->DestroyNow();
    recreateAll();
  }
  Camera* camera = getCamera();
  activeLodCameraName = camera ? camera->object().name : "";
  if (!camera) {
    // Nothing is built, but the step of detail still hears of it.
    Log::Error("No camera for the fur: give its renderer a LOD camera, or tag one as the main camera");
  }
  // An export returns before the step of detail and the culling, leaving both as the last ordinary
  // frame set them.
  if (camera && furRendererSettings.IsCreateMeshPass) {
    if (ReadyToRender()) BuildFur();
    return;
  }
  // The step of detail comes first: the coat is built only as far as it is drawn.
  if (cull_ && furContainer) cull_->chooseLod(camera, *furContainer, mesh_baker_->getObjectPosition());
  // While time stands still the vertices built last remain in the buffer and are drawn again.
  if (camera && ReadyToRender() && Time::Delta() > 0 && !(cull_ && cull_->IsCulled())) BuildFur();
  if (cull_) {
    activeLodName = cull_->getCurrentLodName();
    // Comes after BuildFur, as sorting and culling go by where the triangles now are.
    if (camera) cull_->cull(*camera, ReadyToRender());
  } else {
    activeLodName.clear();
  }
}

// Call only when ReadyToRender holds: the body, the container and the buffers are used without
// tests. The order inside matters, since baked mesh, step of detail and colliders must be bound
// before the layers are dispatched.
void FurRenderer::BuildFur() {
  mesh_baker_->bakeSkinnedMesh(furRendererSettings.IsCreateMeshPass);
  const Object& self = BodyRenderer()->object();  // the baked body is in its space
  const bool exporting = furRendererSettings.IsCreateMeshPass;
  if (motion_vectors_ && !exporting) motion_vectors_->setup(bounds(), motionVectors);
  // An export gets identity matrices, so its vertices stay in the body's own space instead of the
  // world's.
  fur_bindings_.Set("localToWorldMatrix", exporting ? kIdentity : self.local_to_world())
      .Set("objectRotationMatrix", exporting ? kIdentity : Compose(kZero, self.rotation()));
  fur_bindings_.Set("deltaTime", Time::Delta())
      .Set("objectGlobalScale", getValueFurthestFromOne(self.world_scale()));
  // An export uses step 0 and skips nothing, whatever the camera's distance.
  const int step = cull_ && !exporting ? cull_->getCurrentLodIndex() : 0;
  const float extra =
      step < static_cast<int>(furContainer->furLods.size()) ? furContainer->furLods[step].strandsScale : 1;
  fur_bindings_.Set("extraScale", extra).Set("sourceMesh", mesh_baker_->bakedMesh());
  // The strands a step leaves out are neither built nor moved; back at a finer step they start again at rest.
  const int skip = cull_ && !exporting ? cull_->lodSkipStrandsCount() : 0;
  // Both 0 and 1 mean that every strand is kept, hence the max. Going from 8 to 3 restarts, as
  // strands come back; going from 3 to 8 only drops some and doesn't.
  if (std::max(skip, 1) < std::max(built_skip_, 1)) simulation_->restart();
  built_skip_ = skip;
  fur_bindings_.Set("lodSkipStrandsCount", skip);
  simulation_->bindings().Set("lodSkipStrandsCount", skip);

  const VerletSimulationSettings& common = *furRendererSettings.verletSimulationSettings;
  const bool moving = std::ranges::any_of(furContainer->layerStrandsList, [&](const HairStrandLayer& layer) {
    const VerletSimulationSettings* motion = getCurrentVerletSettings(layer);
    return motion && motion->enableMovement;
  });
  // The field is worth its cost only when some layer moves. setSourceField is told either way, so
  // a field from an earlier frame isn't used once this is off.
  const bool field = !exporting && common.isVerletColliderEnabled() && moving;
  if (field) sdf_->createSDF(&simulation_->bindings());
  simulation_->setSourceField(field);
  simulation_->setupWind(furRendererSettings.windProperties, static_cast<float>(Time::UnscaledNow()));
  if (auto colliders = ColliderRecords(sphereColliders, capsuleColliders)) {
    simulation_->setColliders(*colliders, common.colliderSkinWidth);
  }

  const FurContainer& fur = *furContainer;
  int start = 0;
  drawn_strands_ = 0;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const HairStrandLayer& layer = fur.layerStrandsList[i];
    LayerResources& resources = layers_[i];
    const int count = resources.strand_count * resources.card_vertices;
    // Nothing is added to start either, so the later layers still begin where TriangleIndexArray
    // put them.
    if (count == 0) continue;
    Gpu::Keywords keywords;
    // The guides come first, because the strands of this layer read the points of its last level,
    // the finest one.
    dispatchClumpsKernel(resources);
    if (!resources.clumps.empty() && resources.clumps.back().points) {
      const ClumpLevel& last = resources.clumps.back();
      fur_bindings_.Set("clumpPointsPosition", last.points).Set("clumpAttractionCurve", last.attraction);
      keywords.emplace_back("HAS_CLUMPS");
    }
    fur_bindings_.Set("hairStrandsBuffer", resources.strands).Set("cardMesh", resources.card->bakedMesh());
    fur_bindings_.Set("cardMeshVerticesCount", resources.card_vertices)
        .Set("cardSubdivisionsX", resources.columns);
    fur_bindings_.Set("layerVertexStartIndex", start).Set("layerVerticesCount", count);
    fur_bindings_.Set("sourceMeshNormalToStrandNormalPercent", getNormalPercent(layer));
    fur_bindings_.Set("clumpYCoordinates", resources.rows + 1);

    const VerletSimulationSettings* motion = exporting ? nullptr : getCurrentVerletSettings(layer);
    // Motion treats a row as one node between two vertices, which holds only for cards of one
    // column.
    if (resources.columns != 1 && motion && motion->enableMovement) {
      // The exchange sets the flag as it tests it, so the warning appears once and not every
      // frame.
      if (!std::exchange(refused_logged_, true)) {
        Log::Warning("A fur layer whose cards have {} columns stands still: only cards of one column move",
                     resources.columns);
      }
      motion = nullptr;
    }
    // Is handed the keywords before the program is loaded with them, as they select the variant
    // that runs.
    simulation_->setupVerlet(fur_bindings_, keywords, motion);
    // A thread a strand: its frame is worked out once for all its vertices.
    Gpu::ComputeProgram::Load("fur/procedural_fur_setup", keywords)
        .DispatchThreads({&fur_bindings_}, resources.strand_count);
    // With two vertices a row, a layer starting at vertex 10000 has its first node at 5000. This
    // runs after the dispatch, once the layer's vertices have been set up.
    simulation_->update(resources.strand_count, resources.rows + 1, start / 2, motion,
                        furRendererSettings.physicsDeltaTime());
    start += count;
    drawn_strands_ += resources.strand_count;
  }
  // Left until all layers are done, as each collider works on the nodes of the whole coat.
  if (!exporting && moving && common.isSDFCollisionEnabled() && simulation_->nodes()) {
    for (const Ref<SDFCollider>& other : sdfColliders) {
      if (other)
        other->collideWith(simulation_->nodes(), simulation_->nodesCount(), bounds(), fur_mesh_,
                           sizeof(FurMeshVertex));
    }
  }
}

// Goes from the coarsest level to the finest, each reading the points just written for the one
// before, so the dispatches must keep this order. A level without guides is passed over, and the
// next takes the last one that had points as its parent.
void FurRenderer::dispatchClumpsKernel(LayerResources& layer) {
  const ClumpLevel* parent = nullptr;
  for (ClumpLevel& level : layer.clumps) {
    if (!level.points) continue;
    const int points = level.guide_count * (layer.rows + 1);
    Gpu::Bindings bindings;
    bindings.Set("clumpPointsCount", static_cast<float>(points)).Set("clumpYCoordinates", layer.rows + 1);
    bindings.Set("objectGlobalScale", getValueFurthestFromOne(BodyRenderer()->object().world_scale()));
    bindings.Set("sourceMesh", mesh_baker_->bakedMesh()).Set("clumpsBuffer", level.guides);
    bindings.Set("clumpPointsPosition", level.points);
    Gpu::Keywords keywords;
    if (parent) {
      bindings.Set("parentClumpPointsPosition", parent->points)
          .Set("clumpAttractionCurve", parent->attraction);
      keywords.emplace_back("IS_CHILD_CLUMP");
    }
    Gpu::ComputeProgram::Load("fur/procedural_fur_clumps", keywords).DispatchThreads({&bindings}, points);
    parent = &level;
  }
}

Bounds FurRenderer::bounds() const {
  const MeshRenderer* body = BodyRenderer();
  if (!body) return Bounds::Around(object().position(), Vec3{3});
  const Bounds box = body->bounds();
  // Fur reaches beyond the skin, so a body of size 1 gets a box of size 3 about the same centre.
  return Bounds::Around(box.center(), box.size() * kBoundsGrowth);
}

std::optional<Renderer::Sample> FurRenderer::SampleDraw() const {
  const Material* look = material ? material.get() : default_material_.get();
  if (!built_ || !indices_ || !look) return std::nullopt;
  // One triangle, three indices from the start of the buffer, without the indirect arguments that
  // Submit uses.
  return Sample{look, {.streams = {{{&FurMeshLayout(), fur_mesh_}}}, .indices = indices_, .count = 3}};
}

void FurRenderer::Submit(DrawList& list) {
  // Shadow views are turned away here, in keeping with casts_shadows being off.
  if (!ReadyToRender() || list.view().for_shadows || (cull_ && cull_->IsCulled())) return;
  const Material* look = material ? material.get() : default_material_.get();
  Gpu::Geometry geometry{
      .streams = {{{&FurMeshLayout(), fur_mesh_}}}, .indices = indices_, .count = indices_.count()};
  if (cull_) {
    // Only what the culling kept, by the device's own count.
    geometry.indirect_arguments = cull_->RenderMeshArguments();
    // Three indices a triangle, so 200 visible ones give 600.
    geometry.count = cull_->visibleTriangles() * 3;
  }
  list.AddGeometry(std::move(geometry), *look);
}

}  // namespace vornly::fur
