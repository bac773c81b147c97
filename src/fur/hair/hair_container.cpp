/*
 * Holds hair as a flat list of points, strand after strand, with its file format and the helpers
 * that make such lists from curves. ReadObjPolylines gives curves of varying lengths,
 * ResampleCurves brings them to one point count, and createFromAlembicWithoutSkinning wraps points
 * as they stand. Load reads a named file through Deserialize and keeps it in a cache shared by its
 * callers. The strand layout ties these together: a point's strand is its index divided by
 * pointsPerStrand.
 */
#include "fur/hair/hair_container.h"

#include <charconv>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "fur/byte_stream.h"
#include "fur/fur_container.h"

namespace vornly::fur {
namespace {

constexpr uint32_t kMagic = 0x52484656;  // "VFHR"

}  // namespace

HairContainer::HairContainer()
    : id(FurContainer::FreshId()), shapeCurve(CardMeshProperties::DefaultShapeCurve()) {}

float HairContainer::getStrandsWidth() const {
  // The two branches meet at 0.0025, so there is no jump; a width of 0.005 comes out as 0.04.
  return strandsWidth > 0.0025f ? (strandsWidth - 0.0025f) * 15 + 0.0025f : strandsWidth;
}

std::vector<float> HairContainer::ShapeSamples() const {
  std::vector<float> samples;
  for (int i = 0; i < pointsPerStrand; ++i) {
    // Five points sample the curve at 0, 0.25, 0.5, 0.75 and 1; a lone point takes 0, which avoids
    // dividing by zero.
    samples.push_back(
        shapeCurve.Evaluate(pointsPerStrand > 1 ? static_cast<float>(i) / (pointsPerStrand - 1) : 0));
  }
  return samples;
}

HairContainer HairContainer::createFromAlembicWithoutSkinning(const std::vector<Vec3>& positions,
                                                              int strandPointsCount,
                                                              const std::vector<Vec2>& uvs) {
  HairContainer hair;
  hair.isSkinned = false;
  hair.pointsPerStrand = strandPointsCount;
  for (size_t i = 0; i < positions.size(); ++i) {
    hair.hairStrandPoints.push_back(
        {.barycentricCoordinate = positions[i], .uv = i < uvs.size() ? uvs[i] : Vec2{}});
  }
  return hair;
}

std::string HairContainer::Serialize() const {
  ByteWriter out;
  // Deserialize reads these fields in the same order and with the same types, so a change here
  // needs the same change there and a new kFileVersion.
  out.PutHeader(kMagic, kFileVersion);
  out.Put(id);
  out.Put(pointsPerStrand);
  out.Put(objectScaleAtSkinning);
  out.Put(strandsWidth);
  out.Put(static_cast<uint8_t>(isSkinned));
  out.PutCurve(shapeCurve);
  out.Put(static_cast<uint32_t>(hairStrandPoints.size()));
  for (const HairStrandPoint& point : hairStrandPoints) out.Put(point);
  return std::move(out).Finish();
}

std::optional<HairContainer> HairContainer::Deserialize(std::string_view bytes) {
  ByteReader in(bytes);
  if (!in.GetHeader(kMagic, kFileVersion, "hair")) return std::nullopt;
  HairContainer hair;
  hair.id = in.Get<int32_t>();
  hair.pointsPerStrand = in.Get<int>();
  hair.objectScaleAtSkinning = in.Get<float>();
  hair.strandsWidth = in.Get<float>();
  hair.isSkinned = in.Get<uint8_t>() != 0;
  hair.shapeCurve = in.GetCurve();
  hair.hairStrandPoints.resize(in.GetCount(sizeof(HairStrandPoint)));
  for (HairStrandPoint& point : hair.hairStrandPoints) point = in.Get<HairStrandPoint>();
  // The first test also guards the remainder against a zero divisor. Ten points at four a strand
  // are refused, since the last strand would be cut short.
  const bool whole = hair.pointsPerStrand >= 2 && hair.hairStrandPoints.size() % hair.pointsPerStrand == 0;
  if (in.failed() || !in.at_end() || !whole) {
    Log::Warning("A hair file is truncated or damaged");
    return std::nullopt;
  }
  return hair;
}

Asset<HairContainer> HairContainer::Load(std::string_view name) {
  static Cache<HairContainer> cache;
  return cache.Get(name, [&]() -> Asset<HairContainer> {
    const std::optional<std::string> bytes = Resources::Read(name, ".hair");
    auto hair = bytes ? Deserialize(*bytes) : std::nullopt;
    return hair ? std::make_shared<const HairContainer>(std::move(*hair)) : nullptr;
  });
}

std::vector<uint32_t> generateTriangleIndicesForStrands(int strandPoints, int strandsCount) {
  std::vector<uint32_t> indices;
  if (strandPoints < 2) return indices;
  const int segments = strandsCount * (strandPoints - 1);
  for (int j = 0; j < segments; ++j) {
    // A strand has one more point than it has segments, so s, the strand number, adds the point
    // skipped at each strand's end. With 3 points a strand, j = 2 is the first segment of strand
    // 1: a = 6, the first vertex of point 3.
    const uint32_t s = j / (strandPoints - 1), a = 2 * j + 2 * s;
    indices.insert(indices.end(), {a, a + 2, a + 1, a + 2, a + 3, a + 1});
  }
  return indices;
}

std::optional<std::vector<std::vector<Vec3>>> ReadObjPolylines(std::string_view text) {
  std::vector<Vec3> vertices;
  std::vector<std::vector<Vec3>> lines;
  std::istringstream input{std::string(text)};
  std::string row;
  while (std::getline(input, row)) {
    std::istringstream words(row);
    std::string kind;
    words >> kind;
    if (kind == "v") {
      Vec3 point{};
      words >> point.x >> point.y >> point.z;
      vertices.push_back(point);
    } else if (kind == "l") {
      std::vector<Vec3>& line = lines.emplace_back();
      std::string word;
      while (words >> word) {
        int index = 0;
        // Parsing stops at the first character that is not part of the number, so "7/2" reads as
        // 7. A word with no number leaves 0, which the range check below refuses.
        std::from_chars(word.data(), word.data() + word.size(), index);
        // With five vertices so far, -1 becomes 5, the latest.
        if (index < 0) index += static_cast<int>(vertices.size()) + 1;  // counted back from the latest
        if (index < 1 || index > static_cast<int>(vertices.size())) {
          Log::Warning("A curve file's polyline has the vertex {}, of {}", word, vertices.size());
          return std::nullopt;
        }
        line.push_back(vertices[index - 1]);
      }
    }
  }
  return lines;
}

std::vector<Vec3> ResampleCurves(const std::vector<std::vector<Vec3>>& curves, int pointsPerStrand) {
  std::vector<Vec3> points;
  for (const std::vector<Vec3>& curve : curves) {
    if (curve.size() < 2 || pointsPerStrand < 2) continue;
    std::vector<float> along{0};
    for (size_t i = 1; i < curve.size(); ++i)
      along.push_back(along.back() + Distance(curve[i], curve[i - 1]));
    // Targets only grow along a curve, so the piece carries on from the previous point instead of
    // starting over.
    size_t piece = 1;
    for (int i = 0; i < pointsPerStrand; ++i) {
      // For pieces of length 1 and 2 and four points, the targets are 0, 1, 2 and 3; target 2 lies
      // halfway along the second piece.
      const float target = along.back() * i / (pointsPerStrand - 1);
      while (piece + 1 < curve.size() && along[piece] < target) ++piece;
      const float span = along[piece] - along[piece - 1];
      // Repeated points make a piece of no length; its start is used rather than dividing by zero.
      const float t = span > 0 ? std::clamp((target - along[piece - 1]) / span, 0.f, 1.f) : 0;
      points.push_back(curve[piece - 1] + (curve[piece] - curve[piece - 1]) * t);
    }
  }
  return points;
}

}  // namespace vornly::fur
