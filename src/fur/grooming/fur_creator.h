#pragma once

#include <optional>

#include "fur/fur_container.h"
#include "fur/grooming/groom_container.h"
#include "fur/grooming/read_back.h"
#include "fur/mesh_baker.h"

namespace vornly::fur {

/// Where a brush touches the body, in the world.
struct BrushHit {
  Vec3 position;
  Vec3 normal;
};

/// The grooming tools: brushes, flood, smoothing and undo, run on the device over a coat and its grooms on a
/// baked body. It owns both while it works; `Finish` hands them back with the grooms put onto the strands.
/// Main thread only.
class FurCreator {
 public:
  static constexpr int kMostSmoothed = 500000;  // strands one smoothing stroke may touch

  /// `body` stays where it is for the grooming. A coat whose layers have no grooms gets neutral ones.
  FurCreator(FurContainer coat, GroomContainer groom, MeshRenderer& body);

  GroomContainer& groomContainer() { return groom_; }
  PainterProperties& getPainterProperties() { return groom_._painterProperties; }
  UndoRecorder& undoRecorder() { return undo_; }

  /// A brush stroke from `previous` to `hit` of the painter's brush, on the active layer or on all.
  void paintGroom(const BrushHit& hit, Vec3 previous);
  /// The painter's brush over every strand of the layer or layers.
  void flood();
  /// Puts every groom onto its strand, as after any change.
  void updateAllLayerStrands();
  /// Records the grooms, for `undo` to return to.
  void appendUndo() { undo_.appendUndo(groom_); }
  /// Back to the latest record before the index, if there is one.
  bool undo();

  /// Takes the masked strands out of every layer, with their grooms, after those taken out before.
  void permanentlyDeleteMaskedStrands();
  /// Starts reading every strand and groom back, to be converted on worker threads.
  void copyBuffersToNative();
  /// Installs what has arrived and been converted; answers whether everything has.
  bool installReadBack();
  const FurContainer& furContainer() const { return coat_; }

  /// The coat and the grooms as the device now holds them.
  std::pair<FurContainer, GroomContainer> Finish() &&;

 private:
  struct Records {
    Gpu::Buffer strands, grooms;
    int count = 0;
    std::unique_ptr<ReadBack<HairStrand, HairStrandStruct>> strands_back;
    std::unique_ptr<ReadBack<SharedGroom, StrandGroomStruct>> grooms_back;
  };

  void Upload();
  void Dispatch(const char* kernel, bool painting, bool strands, Records& records, const GroomLayer& layer,
                const BrushHit& hit, Vec3 previous);
  void Each(const std::function<void(int)>& layer);

  FurContainer coat_;
  GroomContainer groom_;
  UndoRecorder undo_;
  MeshBaker baker_;
  Mat4 to_world_, rotation_;
  std::vector<Records> strands_;
  std::vector<std::vector<Records>> guides_;
  Gpu::Buffer sums_;
  Gpu::AppendBuffer smoothed_;
};

}  // namespace vornly::fur
