#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/gpu/buffer.h"
#include "engine/resources/bitmap.h"
#include "fur/fur_container.h"
#include "fur/grooming/strand_groom.h"
#include "fur/read_back.h"

namespace vornly::fur {

enum class PaintType : int32_t {
  DIRECTION_ROOT = 0,
  HEIGHT = 1,
  RAISE = 2,
  MASK = 3,
  ADD_FUR = 4,
  DELETE_FUR = 5,
  WIND_MAX_DISTANCE = 6,
  CLUMPING_MASK = 7,
  DIRECTION_BEND = 8,
  DIRECTION_ORIENTATION = 9,
  TWIST = 10,
  RESET = 11,
  ATTRACT = 12,
  SMOOTH = 13,
  WIDTH = 14,
  COLOR_OVERRIDE = 15,
};

struct PainterProperties {
  float brushSize = 0.1f;
  float brushFalloff = 0.5f;
  float brushOpacity = 0.5f;
  bool isNormalIgnored = false;  // paints whichever way the surface faces
  PaintType type = PaintType::HEIGHT;
  float painterMagnitudeIntensity = 1;  // 0 to 1
  float clumpMaskIntensity = 0;         // of the clumping-mask brush
  bool maskErase = true;
  bool isClumpTwistSelected = false;
  float twistAmount = 1, twistSpread = 0.3f;
  Vec4 overrideColor{0, 0, 0, 1};
  float overrideIntensity = 1;
  float resetWidthAmount = 0.5f, resetLengthAmount = 0.5f, resetBendAmount = 0.5f, resetOrientAmount = 0.5f;
  bool isGroomAllLayerAtOnce = false;

  float getMagnitudeIntensity() const {
    return type == PaintType::CLUMPING_MASK ? clumpMaskIntensity : painterMagnitudeIntensity;
  }
  /// Length, width, orientation, bend.
  Vec4 getResetValuesAsVector() const {
    return {resetLengthAmount, resetWidthAmount, resetOrientAmount, resetBendAmount};
  }
};

/// Grooms read back from the device, converted on a worker.
using GroomReadBack = ReadBack<SharedGroom, StrandGroomStruct>;

/// The groom of one level of clump guides.
struct ClumpGroomModifier {
  float clumpsSpacing = 0.05f;  // 0 to 0.5
  Curve attractionCurve{{{0, 1, 0.0059289103f, 0.0059289103f, 0, 0.39782605f},
                         {1, 0, -0.018770225f, -0.018770225f, 0.62826085f, 0}}};
  std::vector<SharedGroom> strandsGroom;  // one for each guide
  bool needsUpdate = false;
  std::string id = NewId();
  Gpu::Buffer clumpGroomBuffer;  // not stored, nor copied
  std::shared_ptr<GroomReadBack> readBack;

  static std::string NewId();
  /// The source's values and a new id; the source keeps its own.
  ClumpGroomModifier Clone();
  /// Uploads the grooms again when asked to and there are some.
  void update();
};

/// How the strands of one fur layer are groomed.
struct GroomLayer {
  float distanceBetweenStrands = 0.0007f;  // 0 to 0.5
  float minHeight = 0, maxHeight = 2;      // 0 to 1, 0 to 4
  float minWidth = 0, maxWidth = 0.021f;   // 0 to 1, 0 to 4
  float randomRotation = 1;
  float randomHeight = 1;
  std::vector<ClumpGroomModifier> clumpModifiers;
  std::vector<SharedGroom> strandsGroomOneToOne;  // one for each strand of the fur layer
  std::vector<SharedGroom> permanentlyDeletedGrooms;
  std::vector<HairStrand> permanentlyDeletedStrands;  // the same order
  bool isHidden = false;
  std::optional<Bitmap> maskTexture;  // red above half lets strands grow
  std::string id = ClumpGroomModifier::NewId();
  Gpu::Buffer strandsGroomBuffer;  // not stored, nor copied
  std::shared_ptr<GroomReadBack> readBack;

  /// Half the last level's spacing, or 0.05 for the first.
  void addClumpModifier();
  void removeClumpModifier(int index);
  /// A new id, the values and levels copied, the grooms shared.
  GroomLayer Clone();
  /// The grooms, then those of the strands taken out.
  std::vector<SharedGroom> getExistingGroomsAndPermanentlyDeleted() const;
  void clearPermanentlyDeletedBackup();
  void setCardPreset();
};

/// Every groom layer, one for each fur layer, and the painter's settings.
struct GroomContainer {
  float worldScale = 1;
  std::vector<GroomLayer> layers{GroomLayer{}};
  int activeLayerIndex = 0;
  PainterProperties _painterProperties;
  bool needsUpdate = false;
  bool isUsingCardPreset = false;

  /// Clamps the index first, and keeps it.
  GroomLayer& getActiveLayer();
  /// Uploads every layer's grooms when asked to, and each level's that asks.
  void update();
  /// Every layer and level uploads again at the next `update`.
  void invalidate();
  void disposeBuffers();
  bool isFirstLayerStrandBufferInizialized() const {
    return !layers.empty() && static_cast<bool>(layers[0].strandsGroomBuffer);
  }
  /// Starts reading every groom back, to be converted on workers.
  void copyValuesFromComputeBufferToNativeObject();
  /// Installs, on the main thread, what has arrived; answers whether nothing is still on its way.
  bool installReadBack();
  void addNewLayer();
  void duplicateLayer(int index);
  /// The active index drops once, and only when it stood at or above the one removed.
  void removeLayer(int index);
  GroomLayer* getLayerById(const std::string& id);

  static constexpr int kFileVersion = 3;
  static constexpr int kOldestFileVersion = 2;  // before the layers' masks were kept
  /// The compact file: grooms shared between layers are written once for each, a mask as a PNG.
  std::string Serialize() const;
  /// None, logged, when truncated, foreign or of a version it does not know. A layer of a file from before
  /// masks were kept has none.
  static std::optional<GroomContainer> Deserialize(std::string_view bytes);
};

/// Widths above 0.1 grow fifteen times as fast.
float getInterpolatedWidth(float width);

/// The last ten grooms of the layers a stroke touched, to go back to.
class UndoRecorder {
 public:
  static constexpr int MAX_HISTORY_ENTRIES = 10;

  struct GroomUndoEntry {
    std::string id;
    std::vector<SharedGroom> strandGroom;
    std::vector<std::vector<SharedGroom>> clumpModifiers;
    std::vector<std::string> modifiersIds;
  };

  int undoIndex = 0;

  /// Before a stroke: the grooms as they are.
  void appendUndo(GroomContainer& groom);
  /// Puts back what was recorded at `undoIndex`; layers or levels since removed are skipped.
  bool undoCallback(GroomContainer& groom) const;
  int entries() const { return static_cast<int>(history_.size()); }

 private:
  std::map<int, std::vector<GroomUndoEntry>> history_;
};

}  // namespace vornly::fur
