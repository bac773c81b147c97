#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "engine/resources/cache.h"
#include "fur/records.h"

namespace vornly::fur {

#pragma pack(push, 1)
struct HairStrandPointStruct {
  Vec3 barycentricCoordinate;  // unskinned: the point itself
  Vec3 triangleIndices;
  Vec3 rotationDiffFromNormal;  // from the root, along the comb, the normal and across
  float distanceToRoot;
  Vec2 uv;
};
#pragma pack(pop)
static_assert(sizeof(HairStrandPointStruct) == 48);

using HairStrandPoint = HairStrandPointStruct;

/// Hair given as curves of a fixed number of points, bound to the body's triangles when skinned.
struct HairContainer {
  static constexpr int kFileVersion = 1;

  std::vector<HairStrandPoint> hairStrandPoints;  // strand after strand
  int pointsPerStrand = 0;
  int32_t id = 0;
  float objectScaleAtSkinning = 0;
  Curve shapeCurve;
  float strandsWidth = 0.0005f;  // 0.00001 to 0.01
  bool isSkinned = true;

  HairContainer();
  int strandsCount() const {
    return pointsPerStrand > 0 ? static_cast<int>(hairStrandPoints.size()) / pointsPerStrand : 0;
  }
  /// Widths above 0.0025 grow fifteen times as fast.
  float getStrandsWidth() const;
  /// The shape at each point, root to tip.
  std::vector<float> ShapeSamples() const;

  /// Each point where it stands; a point takes its own uv, or (0, 0) past the end of the list.
  static HairContainer createFromAlembicWithoutSkinning(const std::vector<Vec3>& positions,
                                                        int strandPointsCount, const std::vector<Vec2>& uvs);

  std::string Serialize() const;
  /// None, logged, when truncated, foreign or of another version.
  static std::optional<HairContainer> Deserialize(std::string_view bytes);
  static Asset<HairContainer> Load(std::string_view name);
};

/// Two triangles for each segment of each strand, two vertices a point.
std::vector<uint32_t> generateTriangleIndicesForStrands(int strandPoints, int strandsCount);

/// The polylines ("l") of an OBJ file, each as its points; lines that are not vertices or polylines are
/// skipped. None, logged, when an index leads nowhere.
std::optional<std::vector<std::vector<Vec3>>> ReadObjPolylines(std::string_view text);

/// The same number of points on each, evenly along its length; none of fewer than two points.
std::vector<Vec3> ResampleCurves(const std::vector<std::vector<Vec3>>& curves, int pointsPerStrand);

}  // namespace vornly::fur
