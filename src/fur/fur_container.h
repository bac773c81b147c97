#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/mesh.h"
#include "fur/records.h"
#include "fur/settings.h"

namespace vornly::fur {

/// One strand as it is stored. On the device it is a `HairStrandStruct`.
struct HairStrand {
  Vec4 bend{1};
  Vec3 scale{1};
  Mat4 rootAndOrientationMatrix{0};
  Vec2 uv{}, uvOffset{};
  Vec3 triangles{};  // the root triangle's vertex indices
  Vec3 barycentricCoordinates{};
  float windContribution = 1;
  int32_t clumpIndices = -1;  // the guide it follows in the next coarser level; -1: none
  float clumpMask = 1;
  Vec4 twist{};
  Vec4 overrideColor{0, 0, 0, 1};

  HairStrandStruct convertToStruct() const;
  static HairStrand convertToObject(const HairStrandStruct& record);
  std::string ToString() const;
  bool operator==(const HairStrand&) const = default;
};

/// A level of clump guides; level 0 is the coarsest.
struct ClumpModifierLayer {
  std::vector<HairStrand> clumps;
  Curve attractionCurve;

  /// `count` samples at i / count, so the last one falls short of 1.
  std::vector<float> AttractionSamples(int count) const;
};

struct CardMeshProperties {
  static constexpr float CARD_MESH_HEIGHT = 0.12f, CARD_MESH_WIDTH = 0.19f;

  int _tempCardSubdivisionsY = -1;  // pending value for the tools; -1: take `cardSubdivisionsY`
  int cardSubdivisionsX = 1;
  int cardSubdivisionsY = 4;
  Curve shapeCurve = DefaultShapeCurve();
  Curve moveCurve = Curve::Linear(0, 1);
  float curveSum = -1;  // not stored

  static Curve DefaultShapeCurve();
  int getCardMeshVerticesY() const { return cardSubdivisionsY + 1; }
  int TempSubdivisionsY();
  /// Takes `sum` first when none is held; answers whether it equals the one held, and then holds it.
  bool isSameCurve(float sum);
  /// The pending rows take the source's, and this keeps its own.
  CardMeshProperties Copy() const;
  /// "Fur Card": rows from the root to the tip.
  MeshData CreateHairCard() const;
};

struct FurLodProperties {
  float strandsScale = 1;
  int skipStrandsCount = 1;
  float startDistance = 0;
  bool operator==(const FurLodProperties&) const = default;
};

struct HairStrandLayer {
  std::vector<HairStrand> layerHairStrands;
  std::vector<ClumpModifierLayer> clumpsModifiers;
  CardMeshProperties cardMeshProperties;
  std::optional<VerletSimulationSettings> verletSimulationSettings;
  float sourceMeshNormalToStrandNormalPercent = -1;
  std::string layerName;

  bool hasClumps() const { return !clumpsModifiers.empty(); }
  /// With the card preset: cards of three rows, as wide at the tip as at the root.
  void setupCardShape(bool isUsingCardPreset);
  /// Shares the strands, copies the levels and the card; the rest keeps a new layer's defaults.
  HairStrandLayer Clone() const;
};

/// What the fur renderer draws: layers of strands on the body, and the steps of detail.
struct FurContainer {
  static constexpr int kFileVersion = 1;

  int32_t id = FreshId();
  std::vector<HairStrandLayer> layerStrandsList;
  std::vector<FurLodProperties> furLods = DefaultLods();  // a coat made in code thins out like a read one
  float culledDistance = 1000;
  std::string groomContainerGuid;
  float worldScale = 1;

  static int32_t FreshId();
  void regenerateID() { id = FreshId(); }
  /// Every strand near; from 10 units one in 3, twice as wide; from 20 one in 8, four times as wide.
  static std::vector<FurLodProperties> DefaultLods();
  /// The default steps, when there are none.
  void initLods();
  /// Each strand a copy of its layer's card: layer 0's strands first.
  std::vector<uint32_t> TriangleIndexArray() const;
  /// At least 1.
  int getCombinedVerticesCount() const;
  /// Of the last layer when `index` is past it.
  int getLayerStrandsCount(int index) const;
  void removeLayer(int index);
  void duplicateLayer(int index);
  void removeClumpModifier(int layerIndex, int clumpIndex);

  /// The compact file; none, with a logged line, when it is truncated, foreign or of another version.
  std::string Serialize() const;
  static std::optional<FurContainer> Deserialize(std::string_view bytes);
  /// "Fur/Fox"; none, logged, when missing or damaged. Main thread only.
  static Asset<FurContainer> Load(std::string_view name);
};

/// The card's indices with `offset + s * card vertices` added, for each strand s.
std::vector<uint32_t> createProceduralTrianglesIndices(const MeshData& card, int hairStrandsCount,
                                                       int offset);

/// Either number is at least 1: the value farthest from one.
float getValueFurthestFromOne(Vec3 scale);
/// n when it is a power of two above 0, else the next one up (1 for 0).
int nextPowerOf2(int n);
/// Of a curve's keys: every field summed, for noticing a change.
float getCurveSum(const Curve& curve);

}  // namespace vornly::fur
