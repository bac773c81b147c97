/*
 * Keeps a groom for each strand and guide of a fur coat, runs the brush kernels that put those
 * grooms on the device's strands, and places new strands and guides on the body's mesh. Per frame,
 * Upkeep installs finished read-backs, Bind matches grooms and buffers to the renderer's latest
 * build, and a pending needsUpdate sends the grooms through the strands again. Changes to the coat
 * itself work on a copy that Publish hands to the renderer, which rebuilds it if live. Device
 * edits reach the native lists only by a read-back, so routines that need current values start a
 * copy and wait before they take the coat. Strand and groom lists are paired by position
 * throughout, so both must change together.
 */
#include "fur/grooming/fur_creator.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace vornly::fur {
namespace {

// The smoothing pass clears all of these integers before each use; only element 0 is read on this
// side, as the number of records touched.
constexpr int kSums = 7;

// Each entry is its own object, held as const, so a changed groom has to be replaced by a new
// pointer rather than edited in place.
std::vector<SharedGroom> NeutralGrooms(size_t count) {
  std::vector<SharedGroom> grooms;
  for (size_t i = 0; i < count; ++i)
    grooms.push_back(std::make_shared<const StrandGroom>(StrandGroom::zero()));
  return grooms;
}

/// Every strand and guide of the coat gets a groom, neutral where it has none.
void MatchGrooms(const FurContainer& coat, GroomContainer& groom) {
  while (groom.layers.size() < coat.layerStrandsList.size()) groom.layers.emplace_back();
  // Pairing is by index, so a list whose size differs from the strands' is replaced whole: 100
  // grooms against 120 strands become 120 neutral ones, and the old 100 are dropped. Groom layers
  // and levels beyond the coat's are left alone.
  for (size_t i = 0; i < coat.layerStrandsList.size(); ++i) {
    const HairStrandLayer& layer = coat.layerStrandsList[i];
    GroomLayer& grooms = groom.layers[i];
    if (grooms.strandsGroomOneToOne.size() != layer.layerHairStrands.size())
      grooms.strandsGroomOneToOne = NeutralGrooms(layer.layerHairStrands.size());
    while (grooms.clumpModifiers.size() < layer.clumpsModifiers.size()) grooms.clumpModifiers.emplace_back();
    for (size_t k = 0; k < layer.clumpsModifiers.size(); ++k) {
      auto& level = grooms.clumpModifiers[k].strandsGroom;
      if (level.size() != layer.clumpsModifiers[k].clumps.size())
        level = NeutralGrooms(layer.clumpsModifiers[k].clumps.size());
    }
  }
}

// The answer has exactly count records: a longer buffer is cut, a shorter or absent one is filled
// up with value-initialised records. Callers must therefore test the buffer itself before they
// install what comes back.
template <class Record>
std::vector<Record> ReadRecords(const Gpu::Buffer& buffer, size_t count) {
  std::vector<Record> records = buffer ? buffer.Read<Record>() : std::vector<Record>();
  records.resize(count);
  return records;
}

}  // namespace

FurRenderer* FurCreator::furRenderer() const { return object().Get<FurRenderer>(); }

// The routine covers a layer that starts without grooms; the result of Bind is not needed here,
// since Upkeep tries again each frame.
void FurCreator::OnEnable() {
  createComputeBuffers();
  Bind();
  StartRoutine(AddStrandsWhenEmpty());
}

// Resetting the build count to -1 makes the next successful pass through Bind match the grooms and
// refill their buffers, even if the renderer has not rebuilt meanwhile.
void FurCreator::OnDisable() {
  groomContainer.disposeBuffers();
  sums_ = {};
  smoothed_ = {};
  bound_builds_ = -1;
}

void FurCreator::OnFrame() { Upkeep(); }

// Invalidating the grooms goes with new buffers, so the next update of the container has to follow
// this call.
void FurCreator::createComputeBuffers() {
  sums_ = Gpu::Buffer(kSums, sizeof(int32_t));
  smoothed_ = Gpu::AppendBuffer(kMostSmoothed, 2 * sizeof(uint32_t));
  groomContainer.invalidate();
}

// Precondition of every dispatch here: true means that renderer, coat, body mesh, groom buffer and
// baked mesh are all there. It is cheap to repeat, because matching runs only when the renderer's
// build count has moved.
bool FurCreator::Bind() {
  FurRenderer* fur = furRenderer();
  if (!fur || !fur->furContainer) return false;
  MeshRenderer* body = fur->BodyRenderer();
  if (!body || !body->mesh()) return false;
  // Made once and then kept, so it stays with the body renderer found at that time.
  if (!baker_) baker_ = std::make_unique<MeshBaker>(*body, kForward);  // brushes read no comb
  // A new count means the strand buffers are new and the coat may have other strand counts, so
  // grooms are matched before their buffers are filled again.
  if (fur->builds() != bound_builds_) {
    bound_builds_ = fur->builds();
    MatchGrooms(*fur->furContainer, groomContainer);
    groomContainer.invalidate();
  }
  // Covers calls made after the buffers were dropped. It must come before the update below because
  // it invalidates the container.
  if (!smoothed_) createComputeBuffers();
  groomContainer.update();
  return groomContainer.isFirstLayerStrandBufferInizialized() && baker_->bakedMesh();
}

// The flag is cleared only after Bind succeeds, so an update requested before the coat is ready
// stays pending for a later frame.
void FurCreator::Upkeep() {
  installReadBack();
  if (!Bind()) return;
  if (std::exchange(needsUpdate, false)) updateAllLayerStrands();
}

// Runs one kernel over one list of records, either a layer's strands or one level of its guides,
// with the groom buffer of the same order. Smoothing is the one case that takes two passes: the
// first gathers sums and touched records, the second applies them.
void FurCreator::Dispatch(const char* kernel, bool painting, bool strands, const Gpu::Buffer& records,
                          const Gpu::Buffer& grooms, int count, const GroomLayer& layer, const BrushHit& hit,
                          Vec3 previous) {
  if (!records || !grooms || count == 0) return;
  // After a rebuild the native list and the two buffers can differ in length; the smallest wins,
  // so 500 strands with 480 grooms dispatch 480 threads.
  count = std::min({count, records.count(), grooms.count()});
  const PainterProperties& painter = groomContainer._painterProperties;
  const Object& body = furRenderer()->BodyRenderer()->object();
  Gpu::Bindings bindings;
  bindings.Set("strandProperties", records).Set("strandGroomsBuffer", grooms);
  bindings.Set("sourceMesh", baker_->bakedMesh())
      .Set("smoothSumBuffer", sums_)
      .Set("smoothIndicesAndFalloffs", smoothed_);
  bindings.Set("smoothIndicesAndFalloffsRead", smoothed_.records);
  // The second matrix is the rotation alone, without the body's position or scale.
  bindings.Set("localToWorldMatrix", body.local_to_world())
      .Set("localToWorldRotationMatrix", Compose(kZero, body.rotation()));
  bindings.Set("mouseHitPoint", Vec4(hit.position, 0)).Set("mouseHitNormal", Vec4(hit.normal, 0));
  bindings.Set("previousMouseHitPoint", Vec4(previous, 0)).Set("clickStartHitPoint", Vec4(previous, 0));
  // With -1 no brush type is selected, which is how grooms are put on without painting.
  bindings.Set("brushMenuType", painting ? static_cast<int>(painter.type) : -1);
  bindings.Set("brushSize", painter.brushSize).Set("brushFalloff", painter.brushFalloff);
  bindings.Set("brushOpacity", painter.brushOpacity).Set("brushIntensity", painter.getMagnitudeIntensity());
  bindings.Set("ignoreNormal", painter.isNormalIgnored ? 1.f : 0.f);
  bindings.Set("isClumpTwistSelected", painter.isClumpTwistSelected ? 1.f : 0.f);
  bindings.Set("twistSpread", painter.twistSpread).Set("twistAmount", painter.twistAmount);
  bindings.Set("overrideColor", painter.overrideColor).Set("overrideIntensity", painter.overrideIntensity);
  bindings.Set("maskErase", painter.maskErase ? 1.f : 0.f)
      .Set("resetValues", painter.getResetValuesAsVector());
  bindings.Set("worldScale", groomContainer.worldScale)
      .Set("minScaleHeight", layer.minHeight)
      .Set("maxScaleHeight", layer.maxHeight);
  bindings.Set("minScaleWidth", getInterpolatedWidth(layer.minWidth));
  bindings.Set("maxScaleWidth", getInterpolatedWidth(layer.maxWidth));
  bindings.Set("randomRotationMultiplier", layer.randomRotation);
  // The random part is a share of the layer's greatest height: a maxHeight of 2 and a randomHeight
  // of 0.25 give 0.5.
  bindings.Set("randomHeightMultiplier", layer.maxHeight * layer.randomHeight);
  bindings.Set("isLayerHidden", layer.isHidden ? 1.f : 0.f).Set("currentLayerStrandsCount", count);

  // The kernel's name must stay first, since the second smoothing pass replaces element 0 and
  // keeps the other keywords.
  Gpu::Keywords keywords{kernel};
  if (painting) keywords.emplace_back("PAINT_GROOM");
  if (strands) keywords.emplace_back("IS_HAIR_STRAND");
  // Flooding never takes this path, even with the smooth brush chosen, because its kernel has
  // another name.
  const bool smoothing =
      painting && painter.type == PaintType::SMOOTH && std::string_view(kernel) == "PaintGroomKernel";
  if (smoothing) {
    // Sums and append count carry over between dispatches, so both are cleared or the last
    // stroke's records would be blended into this one.
    sums_.Fill(0);
    smoothed_.SetCount(0);
  }
  Gpu::ComputeProgram::Load("fur/fur_creator", keywords).DispatchThreads({&bindings}, count);
  if (!smoothing) return;
  // The count exists only on the device until this read, and the second dispatch needs it for its
  // size.
  const int touched = sums_.Read<int32_t>()[0];
  if (touched <= 0 || touched > 999999) return;
  // Same bindings, other kernel. The thread count is capped at kMostSmoothed because the append
  // buffer holds no more records than that.
  keywords[0] = "ApplySmoothingKernel";
  Gpu::ComputeProgram::Load("fur/fur_creator", keywords)
      .DispatchThreads({&bindings}, std::min(touched, kMostSmoothed));
}

// Sends a layer's strands and then each level of its guides through the same kernel. Bind must
// have succeeded first, because renderer and coat are used without a test; an index past the end
// of either the coat's or the groom's layers does nothing.
void FurCreator::PaintLayer(const char* kernel, bool painting, int index, const BrushHit& hit,
                            Vec3 previous) {
  const FurRenderer& fur = *furRenderer();
  const FurContainer& coat = *fur.furContainer;
  if (index >= static_cast<int>(coat.layerStrandsList.size()) ||
      index >= static_cast<int>(groomContainer.layers.size()))
    return;
  const HairStrandLayer& layer = coat.layerStrandsList[index];
  const GroomLayer& grooms = groomContainer.layers[index];
  Dispatch(kernel, painting, true, fur.layerStrandsBuffer(index), grooms.strandsGroomBuffer,
           static_cast<int>(layer.layerHairStrands.size()), grooms, hit, previous);
  // Putting the grooms on passes the guides of a hidden layer by.
  if (!painting && grooms.isHidden) return;
  // Strand records and guide records use the same call, told apart by the IS_HAIR_STRAND keyword,
  // and the shorter of the two level lists sets the end.
  for (size_t k = 0; k < layer.clumpsModifiers.size() && k < grooms.clumpModifiers.size(); ++k) {
    Dispatch(kernel, painting, false, fur.clumpsBuffer(index, static_cast<int>(k)),
             grooms.clumpModifiers[k].clumpGroomBuffer,
             static_cast<int>(layer.clumpsModifiers[k].clumps.size()), grooms, hit, previous);
  }
}

// Runs the callback for the layers the painter works on, or not at all when Bind fails, so
// callbacks may rely on what Bind checks.
void FurCreator::Each(const std::function<void(int)>& layer) {
  if (!Bind()) return;
  if (groomContainer._painterProperties.isGroomAllLayerAtOnce) {
    for (size_t i = 0; i < groomContainer.layers.size(); ++i) layer(static_cast<int>(i));
  } else {
    // The returned layer is not used; the call comes first so that the index is read after it, as
    // in PlaceStrands.
    groomContainer.getActiveLayer();
    layer(groomContainer.activeLayerIndex);
  }
}

// The previous hit goes to the kernel both as the last mouse position and as the start of the
// click.
void FurCreator::paintGroom(const BrushHit& hit, Vec3 previous) {
  Each([&](int i) { PaintLayer("PaintGroomKernel", true, i, hit, previous); });
}

// Flooding has no hit point, so the kernel receives zero vectors for position and normal, while
// brush type, intensity and the other painter values still apply.
void FurCreator::flood() {
  Each([&](int i) { PaintLayer("FloodKernel", true, i, {}, kZero); });
}

// Puts the stored grooms on the strands of all layers without painting. Needed after anything that
// rebuilds the strand buffers or changes groom values.
void FurCreator::updateAllLayerStrands() {
  if (!Bind()) return;
  for (size_t i = 0; i < groomContainer.layers.size(); ++i)
    PaintLayer("PaintGroomKernel", false, static_cast<int>(i), {}, kZero);
}

// The grooms are marked for refilling and the strands for an update in the next Upkeep, whatever
// the recorder answers.
bool FurCreator::pushUndo() {
  groomContainer.invalidate();
  needsUpdate = true;
  return undoRecorder.undoCallback(groomContainer);
}

// The index steps back before the callback runs: at 2 it becomes 1 and the recorder works from
// there, at 0 nothing happens and the answer is false.
bool FurCreator::undo() {
  if (undoRecorder.undoIndex <= 0) return false;
  --undoRecorder.undoIndex;
  return pushUndo();
}

// Only the flag changes; the strands stay in the coat, and the kernel pass that follows passes the
// flag on to the device.
void FurCreator::hideOrShowLayer(int index) {
  if (index < 0 || index >= static_cast<int>(groomContainer.layers.size())) return;
  groomContainer.layers[index].isHidden = !groomContainer.layers[index].isHidden;
  updateAllLayerStrands();
}

// Only starts the reads. The native lists change later, when installReadBack finds that the data
// has arrived.
void FurCreator::copyBuffersToNative() {
  groomContainer.copyValuesFromComputeBufferToNativeObject();
  if (FurRenderer* fur = furRenderer()) {
    fur->copyValuesFromComputeBufferToNativeObject();
    fur->copyClumpValuesFromComputeBufferToNativeObject();
  }
}

// Each call cancels the one still waiting, so a run of brush strokes leads to a single copy, one
// second after the last.
void FurCreator::copyBuffersToNativeDelayed() {
  StopRoutine(delayed_copy_);
  delayed_copy_ = StartRoutine(CopyDelayed());
}

Routine FurCreator::CopyDelayed() {
  co_await Seconds(1);
  copyBuffersToNative();
}

// Both installs run before the results are combined; joining the calls with && would skip the
// grooms while strands are still on their way.
bool FurCreator::installReadBack() {
  FurRenderer* fur = furRenderer();
  const bool strands = !fur || fur->installReadBack();
  const bool grooms = groomContainer.installReadBack();
  return strands && grooms;
}

// Reads the device directly instead of waiting for a read-back, and answers with the coat and
// grooms as they stand. Without a working Bind the native values are returned unchanged.
std::pair<FurContainer, GroomContainer> FurCreator::Finish() {
  if (!Bind()) return {Coat(), groomContainer};
  // A pending update has to reach the strand buffers first, or the strands read below would lack
  // the latest grooms.
  if (std::exchange(needsUpdate, false)) updateAllLayerStrands();
  const FurRenderer& fur = *furRenderer();
  // The renderer's coat is shared and const, so the strands are replaced in a copy.
  FurContainer coat = *fur.furContainer;
  for (size_t i = 0; i < coat.layerStrandsList.size() && i < groomContainer.layers.size(); ++i) {
    HairStrandLayer& layer = coat.layerStrandsList[i];
    GroomLayer& grooms = groomContainer.layers[i];
    const auto read = [](const Gpu::Buffer& strands_buffer, const Gpu::Buffer& grooms_buffer,
                         std::vector<HairStrand>& strands, std::vector<SharedGroom>& out) {
      const auto back = ReadRecords<HairStrandStruct>(strands_buffer, strands.size());
      const auto groomed = ReadRecords<StrandGroomStruct>(grooms_buffer, out.size());
      // The test on the buffer keeps the native strands when the device has none; otherwise the
      // value-initialised records from ReadRecords would overwrite them.
      for (size_t s = 0; s < strands.size() && strands_buffer; ++s)
        strands[s] = HairStrand::convertToObject(back[s]);
      for (size_t s = 0; s < out.size() && grooms_buffer; ++s)
        out[s] = std::make_shared<const StrandGroom>(StrandGroom::convertFromStruct(groomed[s]));
    };
    read(fur.layerStrandsBuffer(static_cast<int>(i)), grooms.strandsGroomBuffer, layer.layerHairStrands,
         grooms.strandsGroomOneToOne);
    for (size_t k = 0; k < layer.clumpsModifiers.size() && k < grooms.clumpModifiers.size(); ++k) {
      read(fur.clumpsBuffer(static_cast<int>(i), static_cast<int>(k)),
           grooms.clumpModifiers[k].clumpGroomBuffer, layer.clumpsModifiers[k].clumps,
           grooms.clumpModifiers[k].strandsGroom);
    }
  }
  return {std::move(coat), groomContainer};
}

// A copy that may be edited freely; nothing changes on screen until it goes to Publish.
FurContainer FurCreator::Coat() const {
  const FurRenderer* fur = furRenderer();
  return fur && fur->furContainer ? *fur->furContainer : FurContainer{};
}

// The coat keeps the id of the one it replaces, so the id does not show that the content is new; a
// live renderer is therefore told to rebuild outright.
void FurCreator::Publish(FurContainer coat) {
  FurRenderer* fur = furRenderer();
  if (!fur) return;
  if (fur->furContainer) coat.id = fur->furContainer->id;
  fur->furContainer = std::make_shared<const FurContainer>(std::move(coat));
  if (fur->live()) fur->recreateAll();
}

// Distances up to 0.005 count as they are, and beyond that each step counts four times, which
// joins without a jump at 0.005. A setting of 0.01 gives 0.005 * 4 + 0.005 = 0.025, and a
// worldScale of 2 then makes it 0.0125.
float FurCreator::getInterpolatedStrandsDistance() {
  const float d = getActiveLayer().distanceBetweenStrands;
  return (d > 0.005f ? (d - 0.005f) * 4 + 0.005f : d) / groomContainer.worldScale;
}

// Strands deleted for good follow the current ones, so the placement job still receives them as
// existing strands.
std::vector<HairStrand> FurCreator::getLayerExistingHairStrands(int index, const GroomLayer& grooms) const {
  const FurRenderer* fur = furRenderer();
  std::vector<HairStrand> strands;
  if (fur && fur->furContainer && index < static_cast<int>(fur->furContainer->layerStrandsList.size()))
    strands = fur->furContainer->layerStrandsList[index].layerHairStrands;
  strands.insert(strands.end(), grooms.permanentlyDeletedStrands.begin(),
                 grooms.permanentlyDeletedStrands.end());
  return strands;
}

// Restarts placement from the beginning. The routine is stopped before the job is dropped because
// it polls job_, and the progress flag is cleared here because a stopped routine can no longer do
// so.
void FurCreator::addStrands() {
  const FurRenderer* fur = furRenderer();
  const MeshRenderer* body = fur ? fur->BodyRenderer() : nullptr;
  if (!body || !body->mesh() || !fur->furContainer) return;
  StopRoutine(placement_);
  job_.reset();  // cancels and joins
  IsFurStrandsProgressVisible = false;
  placement_ = StartRoutine(PlaceStrands());
}

// An id of 0 means that no placement was ever started.
bool FurCreator::isPlacing() const { return placement_ != 0 && Scheduler::IsRunning(placement_); }

// Only the groom side gains the level here; PlaceStrands adds the matching one to the coat and
// fills it with guides.
void FurCreator::addClump() {
  getActiveLayer().addClumpModifier();
  addStrands();
}

void FurCreator::addLayer() {
  groomContainer.addNewLayer();
  addStrands();
}

void FurCreator::removeClumpModifier(int index) { StartRoutine(RemoveClumpLevel(index)); }
void FurCreator::deleteLayer(int index) { StartRoutine(DeleteLayer(index)); }

// The copy is started before the routine so that its wait gives the data time to arrive.
void FurCreator::duplicateLayer(int index) {
  appendUndo();
  copyBuffersToNative();
  StartRoutine(DuplicateLayer(index));
}

void FurCreator::permanentlyDeleteMaskedStrands(std::function<void()> endAction) {
  StartRoutine(DeleteMasked(std::move(endAction)));
}

// Alpha sorting and frustum culling are switched together by isAlpha, and steps of detail are
// always turned off.
void FurCreator::setCardPreset(const std::string& postfix, bool isAlpha) {
  groomContainer.isUsingCardPreset = true;
  getActiveLayer().setCardPreset();
  FurRenderer* fur = furRenderer();
  if (!fur) return;
  fur->materialPostfix = postfix;
  fur->furRendererSettings.enableLod = false;
  // Without a material of its own the renderer falls back to its default one.
  fur->material.reset();
  fur->furRendererSettings.isAlphaSortingEnabled = isAlpha;
  fur->furRendererSettings.isFrustumCullingEnabled = isAlpha;
  if (fur->live()) fur->recreateAll();
}

Routine FurCreator::AddStrandsWhenEmpty() {
  co_await Seconds(0.1f);
  if (getActiveLayer().strandsGroomOneToOne.empty()) addStrands();
}

// Scatters strands over the active layer, then guides for its clump levels, and publishes the
// result as one new coat. It suspends many times, so layer indices are tested again after the long
// waits and a layer that has gone ends the work.
Routine FurCreator::PlaceStrands() {
  // Another addStrands within this time stops the routine before it has done any work, so quick
  // changes to a setting cost one placement.
  co_await Seconds(0.4f);
  IsFurStrandsProgressVisible = true;
  co_await NextFrame();
  // Brush work so far lives on the device; it is copied back and installed so that the job starts
  // from the groomed strands.
  copyBuffersToNative();
  co_await Seconds(0.5f);
  installReadBack();

  const FurRenderer* fur = furRenderer();
  const MeshRenderer* body = fur ? fur->BodyRenderer() : nullptr;
  if (!body || !body->mesh()) {
    IsFurStrandsProgressVisible = false;
    co_return;
  }
  const MeshData mesh = body->mesh()->data();
  getActiveLayer();
  const int active = groomContainer.activeLayerIndex;
  {
    const GroomLayer& grooms = groomContainer.layers[active];
    // The job receives its own input, and the references to the layer end with this block, before
    // the routine suspends.
    job_ = std::make_unique<PointsOnMeshJob>(
        PlacementInput{.mesh = mesh,
                       .distanceBetweenStrands = getInterpolatedStrandsDistance(),
                       .layerIndex = static_cast<float>(active),
                       .mask = grooms.maskTexture,
                       .existingHairStrands = getLayerExistingHairStrands(active, grooms),
                       .existingGrooms = grooms.getExistingGroomsAndPermanentlyDeleted()});
  }
  job_->start();
  while (!job_->isCompleted()) co_await Seconds(0.1f);
  std::optional<PlacementResult> placed = job_->TakeResult();
  job_.reset();
  // No result, or a layer removed during the wait: the coat and grooms are left untouched.
  if (!placed || active >= static_cast<int>(groomContainer.layers.size())) {
    IsFurStrandsProgressVisible = false;
    co_return;
  }

  // Taken after the job rather than before it, so that changes published during the wait are not
  // undone.
  FurContainer coat = Coat();
  const size_t count = placed->createdHairStrands.size();
  // Groom layers past the coat's (from a groom file of more) get empty layers before them.
  while (static_cast<int>(coat.layerStrandsList.size()) <= active)
    coat.layerStrandsList.emplace_back().setupCardShape(groomContainer.isUsingCardPreset);
  coat.layerStrandsList[active].layerHairStrands = std::move(placed->createdHairStrands);
  groomContainer.layers[active].strandsGroomOneToOne = std::move(placed->createdStrandGrooms);

  if (!groomContainer.layers[active].clumpModifiers.empty()) {
    co_await Seconds(0.5f);
    const int levels = active < static_cast<int>(groomContainer.layers.size())
                           ? static_cast<int>(groomContainer.layers[active].clumpModifiers.size())
                           : 0;
    auto& guides = coat.layerStrandsList[active].clumpsModifiers;
    while (static_cast<int>(guides.size()) < levels) {
      // The right side of an assignment is evaluated first, so guides.size() is still the index of
      // the level being added: with one level present it reads the curve of level 1.
      guides.emplace_back().attractionCurve =
          groomContainer.layers[active].clumpModifiers[guides.size()].attractionCurve;
    }
    // Runs from the last level down because each level links the one after it. With three levels,
    // level 2 links the strands, level 1 the guides of 2, and level 0 the guides of 1, which must
    // already be placed.
    for (int k = levels - 1; k >= 0; --k) {
      if (active >= static_cast<int>(groomContainer.layers.size()) ||
          k >= static_cast<int>(groomContainer.layers[active].clumpModifiers.size()))
        break;
      const float spacing =
          groomContainer.layers[active].clumpModifiers[k].clumpsSpacing / groomContainer.worldScale;
      // The coat is a local of this routine, which stays suspended and keeps it alive until the
      // level is done.
      co_await PlaceClumps(&coat, mesh, active, k, spacing, levels > 1 && k < levels - 1);
    }
  }

  IsFurStrandsProgressVisible = false;
  if (!IsFirstLoad) co_await Seconds(0.2f);
  IsFirstLoad = false;
  // Strand counts have changed, so the groom buffers must be filled again along with the rebuilt
  // coat.
  groomContainer.invalidate();
  if (active < static_cast<int>(groomContainer.layers.size()))
    groomContainer.layers[active].clearPermanentlyDeletedBackup();
  Publish(std::move(coat));
  // The rebuilt strands do not carry the grooms yet; the next Upkeep puts them on, and the copy a
  // second later brings the result back.
  needsUpdate = true;
  Log::Info("Completed calculating strands/cards. Final count: {}", count);
  co_await Seconds(1);
  copyBuffersToNative();
}

// Places one level of guides and writes into the caller's unpublished coat which guide each target
// follows. Targets are the next level's guides for a parent level, otherwise the layer's strands.
Routine FurCreator::PlaceClumps(FurContainer* coat, MeshData mesh, int layerIndex, int clumpIndex,
                                float distanceBetweenClumps, bool isParentClump) {
  {
    const HairStrandLayer& layer = coat->layerStrandsList[layerIndex];
    const GroomLayer& grooms = groomContainer.layers[layerIndex];
    const auto& guides = layer.clumpsModifiers[clumpIndex].clumps;
    const auto& guide_grooms = grooms.clumpModifiers[clumpIndex].strandsGroom;
    // Guides already there are offered to the job again. An empty level starts from the layer's
    // strands, deleted ones included.
    std::vector<HairStrand> existing = guides;
    if (existing.empty()) {
      existing = layer.layerHairStrands;
      existing.insert(existing.end(), grooms.permanentlyDeletedStrands.begin(),
                      grooms.permanentlyDeletedStrands.end());
    }
    job_ = std::make_unique<PointsOnMeshJob>(PlacementInput{
        .mesh = mesh,
        .distanceBetweenStrands = distanceBetweenClumps,
        .mask = grooms.maskTexture,
        .existingHairStrands = std::move(existing),
        .existingGrooms =
            guide_grooms.empty() ? grooms.getExistingGroomsAndPermanentlyDeleted() : guide_grooms,
        .isClumpJob = true,
        .linkTargets =
            isParentClump ? layer.clumpsModifiers[clumpIndex + 1].clumps : layer.layerHairStrands});
  }
  job_->start();
  while (!job_->isCompleted()) co_await Seconds(0.1f);
  std::optional<PlacementResult> placed = job_->TakeResult();
  job_.reset();
  // Layer or level may have been removed while the job ran; its result is then dropped, and
  // references are taken afresh below.
  if (!placed || layerIndex >= static_cast<int>(groomContainer.layers.size()) ||
      clumpIndex >= static_cast<int>(groomContainer.layers[layerIndex].clumpModifiers.size()))
    co_return;

  // The worker placed and linked the guides; they are installed here, on the main thread.
  Log::Info("Add clump guides Complete: {}", placed->createdHairStrands.size());
  HairStrandLayer& layer = coat->layerStrandsList[layerIndex];
  std::vector<HairStrand>& targets =
      isParentClump ? layer.clumpsModifiers[clumpIndex + 1].clumps : layer.layerHairStrands;
  // Links are matched to targets by position, so they are installed only when both counts agree;
  // otherwise the targets keep the links they had.
  if (placed->linkedClumpIndices.size() == targets.size()) {
    for (size_t i = 0; i < targets.size(); ++i) targets[i].clumpIndices = placed->linkedClumpIndices[i];
  }
  layer.clumpsModifiers[clumpIndex].clumps = std::move(placed->createdHairStrands);
  ClumpGroomModifier& level = groomContainer.layers[layerIndex].clumpModifiers[clumpIndex];
  level.strandsGroom = std::move(placed->createdStrandGrooms);
  level.needsUpdate = true;
}

// Takes the level out of grooms and coat alike, then places again so that the remaining levels and
// the strands get links that fit the new numbering.
Routine FurCreator::RemoveClumpLevel(int index) {
  co_await NextFrame();
  getActiveLayer().removeClumpModifier(index);
  FurContainer coat = Coat();
  coat.removeClumpModifier(groomContainer.activeLayerIndex, index);
  Publish(std::move(coat));
  addStrands();
}

// Coat and grooms lose the same index in one go, without a suspension between them, so layers stay
// paired.
Routine FurCreator::DeleteLayer(int index) {
  co_await NextFrame();
  FurContainer coat = Coat();
  coat.removeLayer(index);
  groomContainer.removeLayer(index);
  groomContainer.invalidate();
  Publish(std::move(coat));
  needsUpdate = true;
}

Routine FurCreator::DuplicateLayer(int index) {
  if (showToastMessage) showToastMessage("Layer Duplicated. You may need to groom to see the new Layer!");
  // Time for the copies started by duplicateLayer to arrive, so that the duplicate takes on
  // groomed values.
  co_await Seconds(0.5f);
  installReadBack();
  FurContainer coat = Coat();
  coat.duplicateLayer(index);
  groomContainer.duplicateLayer(index);
  groomContainer.invalidate();
  groomContainer.getActiveLayer().clearPermanentlyDeletedBackup();
  Publish(std::move(coat));
  needsUpdate = true;
}

// Moves masked strands and their grooms out of each layer into its lists of permanently deleted
// ones, from which a later placement can still draw. Guides are not touched.
Routine FurCreator::DeleteMasked(std::function<void()> endAction) {
  copyBuffersToNative();
  co_await Seconds(1);
  while (!installReadBack()) co_await NextFrame();
  FurContainer coat = Coat();
  for (size_t i = 0; i < coat.layerStrandsList.size() && i < groomContainer.layers.size(); ++i) {
    std::vector<HairStrand>& strands = coat.layerStrandsList[i].layerHairStrands;
    GroomLayer& grooms = groomContainer.layers[i];
    // Without a groom for each strand the two lists cannot be split side by side, so such a layer
    // stays as it is.
    if (grooms.strandsGroomOneToOne.size() != strands.size()) continue;
    std::vector<HairStrand> kept;
    std::vector<SharedGroom> kept_grooms;
    for (size_t s = 0; s < strands.size(); ++s) {
      // A scale.x of zero or less marks a strand as masked. With scales 1, 0 and 0.5, the first
      // and third are kept in order and the second moves to the deleted list together with its
      // groom.
      const bool masked = strands[s].scale.x <= 0;
      (masked ? grooms.permanentlyDeletedStrands : kept).push_back(strands[s]);
      (masked ? grooms.permanentlyDeletedGrooms : kept_grooms).push_back(grooms.strandsGroomOneToOne[s]);
    }
    strands = std::move(kept);
    grooms.strandsGroomOneToOne = std::move(kept_grooms);
  }
  groomContainer.invalidate();
  Publish(std::move(coat));
  needsUpdate = true;
  co_await Seconds(0.2f);
  // Runs after the new coat is published and a short wait has passed; an empty callback is
  // allowed.
  if (endAction) endAction();
}

}  // namespace vornly::fur
