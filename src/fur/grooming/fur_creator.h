#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "fur/fur_renderer.h"
#include "fur/grooming/groom_container.h"
#include "fur/grooming/points_on_mesh_job.h"
#include "fur/mesh_baker.h"

namespace vornly::fur {

/// Where a brush touches the body, in the world.
struct BrushHit {
  Vec3 position;
  Vec3 normal;
};

/// The grooming tools, beside the fur renderer on its object: brushes, flood, smoothing and undo on the
/// device over the renderer's strands, and the placement of strands and guides. Each frame it keeps the
/// groom buffers current and puts the grooms onto the strands after a change; once enabled, it places
/// strands on an empty layer. What changes the coat's layers hands the renderer a new coat of the same id;
/// the renderer removes the tools when it is given a coat of another.
/// Main thread only.
class FurCreator : public Component {
 public:
  static constexpr int kMostSmoothed = 500000;  // strands one smoothing stroke may touch

  GroomContainer groomContainer;
  UndoRecorder undoRecorder;
  std::function<void(const std::string&)> showToastMessage;
  bool needsUpdate = false;  // puts the grooms onto the strands in the next frame
  bool IsFirstLoad = true;
  bool IsFurStrandsProgressVisible = false;  // a placement is running

  FurRenderer* furRenderer() const;
  PainterProperties& getPainterProperties() { return groomContainer._painterProperties; }
  GroomLayer& getActiveLayer() { return groomContainer.getActiveLayer(); }
  void setActiveLayerIndex(int index) { groomContainer.activeLayerIndex = index; }

  /// A brush stroke from `previous` to `hit` of the painter's brush, on the active layer or on all.
  void paintGroom(const BrushHit& hit, Vec3 previous);
  /// The painter's brush over every strand of the layer or layers.
  void flood();
  /// Puts every groom onto its strand, as after any change.
  void updateAllLayerStrands();
  /// Records the grooms, for `undo` to return to.
  void appendUndo() { undoRecorder.appendUndo(groomContainer); }
  /// Puts back the record at the undo index.
  bool pushUndo();
  /// Back to the latest record before the index, if there is one.
  bool undo();
  void hideOrShowLayer(int index);

  /// Places the active layer's strands anew, and its guides, over a few frames; nothing while the renderer
  /// has no coat.
  void addStrands();
  /// A placement is on its way, from its first wait to the reading back after it.
  bool isPlacing() const;
  void addClump();
  void addLayer();
  /// These wait a frame, or for the strands to be read back, and then change both coats.
  void removeClumpModifier(int index);
  void deleteLayer(int index);
  void duplicateLayer(int index);
  /// Takes the masked strands out of every layer, with their grooms, after those taken out before.
  void permanentlyDeleteMaskedStrands(std::function<void()> endAction = {});
  /// Coarse cards of the `postfix` material, sorted and culled when `isAlpha`.
  void setCardPreset(const std::string& postfix, bool isAlpha);

  /// Starts reading every strand and groom back, to be converted on worker threads.
  void copyBuffersToNative();
  /// The same, a second from now; asking again starts the second over.
  void copyBuffersToNativeDelayed();
  /// Installs what has arrived and been converted; answers whether everything has.
  bool installReadBack();

  /// The coat and the grooms as the device now holds them, the grooms put onto the strands. Waits for the
  /// device.
  std::pair<FurContainer, GroomContainer> Finish();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// Takes the renderer's buffers again when it has built anew; false when there is nothing to groom.
  bool Bind();
  void createComputeBuffers();
  void Upkeep();
  void Dispatch(const char* kernel, bool painting, bool strands, const Gpu::Buffer& records,
                const Gpu::Buffer& grooms, int count, const GroomLayer& layer, const BrushHit& hit,
                Vec3 previous);
  void PaintLayer(const char* kernel, bool painting, int index, const BrushHit& hit, Vec3 previous);
  void Each(const std::function<void(int)>& layer);
  /// Hands the renderer `coat`, keeping its id; it builds anew.
  void Publish(FurContainer coat);
  FurContainer Coat() const;
  float getInterpolatedStrandsDistance();
  std::vector<HairStrand> getLayerExistingHairStrands(int index, const GroomLayer& grooms) const;

  Routine AddStrandsWhenEmpty();
  Routine PlaceStrands();
  Routine PlaceClumps(FurContainer* coat, MeshData mesh, int layerIndex, int clumpIndex,
                      float distanceBetweenClumps, bool isParentClump);
  Routine RemoveClumpLevel(int index);
  Routine DeleteLayer(int index);
  Routine DuplicateLayer(int index);
  Routine DeleteMasked(std::function<void()> endAction);
  Routine CopyDelayed();

  std::unique_ptr<MeshBaker> baker_;
  int bound_builds_ = -1;
  Gpu::Buffer sums_;
  Gpu::AppendBuffer smoothed_;
  RoutineId placement_ = 0, delayed_copy_ = 0;
  std::unique_ptr<PointsOnMeshJob> job_;
};

}  // namespace vornly::fur
