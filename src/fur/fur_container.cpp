/*
 * Holds a coat as plain data and turns it into what the renderer needs: device records for
 * strands, a card mesh for each layer, and one index list over all strands. Load reads a file
 * through Deserialize, which mirrors Serialize field by field, and shares the result as const. The
 * vertex order is a contract: layers in list order, strands in order within a layer, card vertices
 * row by row. The index list, the vertex count and the renderer's running start all depend on it.
 */
#include "fur/fur_container.h"

#include <bit>
#include <random>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "fur/byte_stream.h"

namespace vornly::fur {
namespace {

constexpr uint32_t kMagic = 0x52554656;  // "VFUR"

Mat4 Diagonal(Vec3 scale) {
  Mat4 matrix{0};
  matrix[0][0] = scale.x, matrix[1][1] = scale.y, matrix[2][2] = scale.z, matrix[3][3] = 1;
  return matrix;
}

// The count goes first and fixed-size records follow, which is how GetStrands knows where the list
// ends.
void PutStrands(ByteWriter& out, const std::vector<HairStrand>& strands) {
  out.Put(static_cast<uint32_t>(strands.size()));
  for (const HairStrand& strand : strands) out.Put(strand.convertToStruct());
}

std::vector<HairStrand> GetStrands(ByteReader& in) {
  std::vector<HairStrand> strands(in.GetCount(HairStrandStruct::size));
  for (HairStrand& strand : strands) strand = HairStrand::convertToObject(in.Get<HairStrandStruct>());
  return strands;
}

}  // namespace

HairStrandStruct HairStrand::convertToStruct() const {
  return {.bend = bend,
          .scaleMatrix = Diagonal(scale),
          .rootAndOrientationMatrix = rootAndOrientationMatrix,
          .uv = uv,
          .uvOffset = uvOffset,
          .triangles = triangles,
          .barycentricCoordinates = barycentricCoordinates,
          .windContribution = windContribution,
          .clumpIndices = clumpIndices,
          .clumpMask = clumpMask,
          .twist = twist,
          .overrideColor = overrideColor};
}

// Reads back the three diagonal entries that convertToStruct wrote; anything else in the scale
// matrix is dropped, so a strand's scale stays along its own axes.
HairStrand HairStrand::convertToObject(const HairStrandStruct& record) {
  const Mat4& scale = record.scaleMatrix;
  return {.bend = record.bend,
          .scale = {scale[0][0], scale[1][1], scale[2][2]},
          .rootAndOrientationMatrix = record.rootAndOrientationMatrix,
          .uv = record.uv,
          .uvOffset = record.uvOffset,
          .triangles = record.triangles,
          .barycentricCoordinates = record.barycentricCoordinates,
          .windContribution = record.windContribution,
          .clumpIndices = record.clumpIndices,
          .clumpMask = record.clumpMask,
          .twist = record.twist,
          .overrideColor = record.overrideColor};
}

// Leaves out the clump fields, twist and overrideColor, so two strands with the same text may
// still differ under ==.
std::string HairStrand::ToString() const {
  const auto text = [](auto value) {
    return fmt::format("({})", fmt::join(&value[0], &value[0] + value.length(), ", "));
  };
  std::string matrix;
  for (int column = 0; column < 4; ++column) matrix += text(rootAndOrientationMatrix[column]);
  return fmt::format(
      "bend: {}, scaleMatrix: {}, rootAndOrientationMatrix: {}, uv: {}, uvOffset: {}, triangles: {}, "
      "barycentricCoordinates: {}, windContribution: {}",
      text(bend), text(scale), matrix, text(uv), text(uvOffset), text(triangles),
      text(barycentricCoordinates), windContribution);
}

std::vector<float> ClumpModifierLayer::AttractionSamples(int count) const {
  std::vector<float> samples(std::max(count, 0));
  // With count 5 the curve is read at 0, 0.2, 0.4, 0.6 and 0.8. A count of 0 or less gives an
  // empty list and never reaches the division.
  for (int i = 0; i < count; ++i) samples[i] = attractionCurve.Evaluate(static_cast<float>(i) / count);
  return samples;
}

Curve CardMeshProperties::DefaultShapeCurve() {
  return {
      {{0, 1, -0.007165052f, -0.007165052f, 0, 0.6583334f}, {1, 0, -16.49596f, -16.49596f, 0.05833334f, 0}}};
}

int CardMeshProperties::TempSubdivisionsY() {
  // The first call fixes the pending value; changing cardSubdivisionsY afterwards doesn't alter
  // it.
  if (_tempCardSubdivisionsY == -1) _tempCardSubdivisionsY = cardSubdivisionsY;
  return _tempCardSubdivisionsY;
}

bool CardMeshProperties::isSameCurve(float sum) {
  // Since curveSum starts at -1, the first call with a fresh card answers true: there is nothing
  // yet to differ from.
  if (curveSum < 0) curveSum = sum;
  const bool same = curveSum == sum;
  curveSum = sum;
  return same;
}

CardMeshProperties CardMeshProperties::Copy() const {
  CardMeshProperties copy;
  copy.cardSubdivisionsX = cardSubdivisionsX;
  copy.shapeCurve = shapeCurve;
  copy.moveCurve = moveCurve;
  copy.curveSum = curveSum;
  copy.cardSubdivisionsY = cardSubdivisionsY;
  copy._tempCardSubdivisionsY = cardSubdivisionsY;
  return copy;
}

MeshData CardMeshProperties::CreateHairCard() const {
  // At least one quad each way, which also keeps the divisions by rows and columns below from
  // dividing by zero.
  const int columns = std::max(cardSubdivisionsX, 1), rows = std::max(cardSubdivisionsY, 1);
  MeshData card;
  for (int i = 0; i <= rows; ++i) {
    const float y = static_cast<float>(i) / rows;
    // The root row gets a move of 0 whatever the curve says there, so the strand stays fixed where
    // it grows. The value travels to the shaders in the red channel.
    const float width = shapeCurve.Evaluate(y), move = i == 0 ? 0 : moveCurve.Evaluate(y);
    for (int j = 0; j <= columns; ++j) {
      // Cards are centred on z = 0: with one column and a width of 1, the two vertices of a row
      // lie at -0.095 and 0.095.
      const float x = static_cast<float>(j) / columns;
      card.positions.push_back(
          {0, y * CARD_MESH_HEIGHT, width * (x * CARD_MESH_WIDTH - CARD_MESH_WIDTH / 2)});
      // The row goes as a fraction, since a mesh keeps its colours in bytes.
      card.colors.push_back(Color{move, y, 0, 1});
      // Halved, so a card's coordinates span 0 to 0.5 both ways, a quarter of the texture.
      card.uvs.push_back({x / 2, y / 2});
    }
  }
  card.normals.assign(card.positions.size(), kRight);
  for (int i = 0; i < rows; ++i) {
    for (int k = 0; k < columns; ++k) {
      // Each row has columns + 1 vertices. With one column the first quad has a = 0 and next = 2,
      // giving the triangles 0, 2, 1 and 1, 2, 3; four rows make 10 vertices and 8 triangles.
      const uint32_t a = i * (columns + 1) + k, next = columns + 1;
      card.indices.insert(card.indices.end(), {a, a + next, a + 1, a + 1, a + next, a + next + 1});
    }
  }
  return card;
}

HairStrandLayer HairStrandLayer::Clone() const {
  HairStrandLayer clone;
  clone.layerHairStrands = layerHairStrands;
  clone.clumpsModifiers = clumpsModifiers;
  clone.cardMeshProperties = cardMeshProperties.Copy();
  return clone;
}

int32_t FurContainer::FreshId() {
  // Seeded once per run and shared by all callers without a lock, so containers must not be made
  // on several threads at once. Each default-made container draws an id, even one whose id is then
  // overwritten by Deserialize.
  static std::mt19937 draw{std::random_device{}()};
  return static_cast<int32_t>(draw());
}

std::vector<FurLodProperties> FurContainer::DefaultLods() { return {{1, 1, 0}, {2, 3, 10}, {4, 8, 20}}; }

void FurContainer::initLods() {
  if (furLods.empty()) furLods = DefaultLods();
}

std::vector<uint32_t> createProceduralTrianglesIndices(const MeshData& card, int hairStrandsCount,
                                                       int offset) {
  std::vector<uint32_t> indices;
  indices.reserve(card.indices.size() * std::max(hairStrandsCount, 0));
  const int vertices = card.vertex_count();
  for (int s = 0; s < hairStrandsCount; ++s) {
    // With a card of 10 vertices and offset 0, index 3 of strand 2 becomes 23.
    for (uint32_t index : card.indices) indices.push_back(index + offset + s * vertices);
  }
  return indices;
}

std::vector<uint32_t> FurContainer::TriangleIndexArray() const {
  std::vector<uint32_t> indices;
  int offset = 0;
  for (const HairStrandLayer& layer : layerStrandsList) {
    const MeshData card = layer.cardMeshProperties.CreateHairCard();
    const int strands = static_cast<int>(layer.layerHairStrands.size());
    const std::vector<uint32_t> more = createProceduralTrianglesIndices(card, strands, offset);
    indices.insert(indices.end(), more.begin(), more.end());
    // Moves past the whole layer. BuildFur advances its start by the same product, and the two
    // must agree or triangles would join vertices of different layers.
    offset += card.vertex_count() * strands;
  }
  return indices;
}

int FurContainer::getCombinedVerticesCount() const {
  int count = 0;
  for (const HairStrandLayer& layer : layerStrandsList) {
    const CardMeshProperties& card = layer.cardMeshProperties;
    // Worked out from the subdivisions without building the card: 1 by 4 quads give 2 * 5 = 10
    // vertices, so 1000 strands need 10000. It matches CreateHairCard as long as both subdivisions
    // are at least 1.
    count += (card.cardSubdivisionsX + 1) * (card.cardSubdivisionsY + 1) *
             static_cast<int>(layer.layerHairStrands.size());
  }
  // An empty coat still answers 1, so the vertex buffer sized by this is never of length zero.
  return std::max(count, 1);
}

int FurContainer::getLayerStrandsCount(int index) const {
  if (layerStrandsList.empty()) return 0;
  const int last = static_cast<int>(layerStrandsList.size()) - 1;
  // A negative index is clamped too, and gives the first layer's count.
  return static_cast<int>(layerStrandsList[std::clamp(index, 0, last)].layerHairStrands.size());
}

void HairStrandLayer::setupCardShape(bool isUsingCardPreset) {
  if (!isUsingCardPreset) return;
  cardMeshProperties.shapeCurve = Curve::Linear(1, 1);
  cardMeshProperties.cardSubdivisionsY = 3;
}

void FurContainer::removeClumpModifier(int layerIndex, int clumpIndex) {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layerStrandsList.size())) return;
  auto& levels = layerStrandsList[layerIndex].clumpsModifiers;
  if (clumpIndex >= 0 && clumpIndex < static_cast<int>(levels.size()))
    levels.erase(levels.begin() + clumpIndex);
}

void FurContainer::removeLayer(int index) {
  if (index >= 0 && index < static_cast<int>(layerStrandsList.size()))
    layerStrandsList.erase(layerStrandsList.begin() + index);
}

void FurContainer::duplicateLayer(int index) {
  if (index >= 0 && index < static_cast<int>(layerStrandsList.size()))
    layerStrandsList.push_back(layerStrandsList[index].Clone());
}

// The order of these writes is the file format. A change here needs the same change in
// Deserialize, and a new kFileVersion so that files in the former layout are turned away. curveSum
// is left out and starts afresh after reading.
std::string FurContainer::Serialize() const {
  ByteWriter out;
  out.PutHeader(kMagic, kFileVersion);
  out.Put(id);
  out.Put(culledDistance);
  out.Put(worldScale);
  out.PutText(groomContainerGuid);
  out.Put(static_cast<uint32_t>(furLods.size()));
  for (const FurLodProperties& lod : furLods) out.Put(lod);
  out.Put(static_cast<uint32_t>(layerStrandsList.size()));
  for (const HairStrandLayer& layer : layerStrandsList) {
    out.PutText(layer.layerName);
    const CardMeshProperties& card = layer.cardMeshProperties;
    out.Put(card._tempCardSubdivisionsY);
    out.Put(card.cardSubdivisionsX);
    out.Put(card.cardSubdivisionsY);
    out.PutCurve(card.shapeCurve);
    out.PutCurve(card.moveCurve);
    out.Put(layer.sourceMeshNormalToStrandNormalPercent);
    // One byte tells whether the settings follow; the reader takes them only when it is not zero.
    out.Put(static_cast<uint8_t>(layer.verletSimulationSettings.has_value()));
    if (layer.verletSimulationSettings) out.Put(*layer.verletSimulationSettings);
    PutStrands(out, layer.layerHairStrands);
    out.Put(static_cast<uint32_t>(layer.clumpsModifiers.size()));
    for (const ClumpModifierLayer& level : layer.clumpsModifiers) {
      PutStrands(out, level.clumps);
      out.PutCurve(level.attractionCurve);
    }
  }
  return std::move(out).Finish();
}

std::optional<FurContainer> FurContainer::Deserialize(std::string_view bytes) {
  ByteReader in(bytes);
  if (!in.GetHeader(kMagic, kFileVersion, "fur")) return std::nullopt;
  FurContainer fur;
  fur.id = in.Get<int32_t>();
  fur.culledDistance = in.Get<float>();
  fur.worldScale = in.Get<float>();
  fur.groomContainerGuid = in.GetText();
  fur.furLods.resize(in.GetCount(sizeof(FurLodProperties)));
  for (FurLodProperties& lod : fur.furLods) lod = in.Get<FurLodProperties>();
  fur.layerStrandsList.resize(in.GetCount(16));
  for (HairStrandLayer& layer : fur.layerStrandsList) {
    layer.layerName = in.GetText();
    CardMeshProperties& card = layer.cardMeshProperties;
    card._tempCardSubdivisionsY = in.Get<int>();
    card.cardSubdivisionsX = in.Get<int>();
    card.cardSubdivisionsY = in.Get<int>();
    card.shapeCurve = in.GetCurve();
    card.moveCurve = in.GetCurve();
    layer.sourceMeshNormalToStrandNormalPercent = in.Get<float>();
    if (in.Get<uint8_t>()) layer.verletSimulationSettings = in.Get<VerletSimulationSettings>();
    layer.layerHairStrands = GetStrands(in);
    layer.clumpsModifiers.resize(in.GetCount(8));
    for (ClumpModifierLayer& level : layer.clumpsModifiers) {
      level.clumps = GetStrands(in);
      level.attractionCurve = in.GetCurve();
    }
    // Both subdivisions must lie in 1 to 16. This bounds the size of each card and keeps
    // getCombinedVerticesCount in step with CreateHairCard, which would raise a 0 to 1.
    if (card.cardSubdivisionsX < 1 || card.cardSubdivisionsY < 1 || card.cardSubdivisionsX > 16 ||
        card.cardSubdivisionsY > 16) {
      Log::Warning("A fur file's card has {} by {} quads", card.cardSubdivisionsX, card.cardSubdivisionsY);
      return std::nullopt;
    }
  }
  // The reads above are not checked one by one; failure is asked for once, here, before the coat
  // is handed out. Bytes left over also refuse the file.
  if (in.failed() || !in.at_end()) {
    Log::Warning("A fur file is truncated or damaged");
    return std::nullopt;
  }
  fur.initLods();
  return fur;
}

Asset<FurContainer> FurContainer::Load(std::string_view name) {
  static Cache<FurContainer> cache;
  return cache.Get(name, [&]() -> Asset<FurContainer> {
    const std::optional<std::string> bytes = Resources::Read(name, ".fur");
    if (!bytes) return nullptr;
    auto fur = Deserialize(*bytes);
    if (!fur) return nullptr;
    // Const because it may be shared by several renderers; an edit is made on a copy, as
    // FurRenderer::installReadBack does.
    return std::make_shared<const FurContainer>(std::move(*fur));
  });
}

float getValueFurthestFromOne(Vec3 scale) {
  const float least = std::min({scale.x, scale.y, scale.z}), most = std::max({scale.x, scale.y, scale.z});
  // For (0.5, 1, 1.2) the distances are 0.5 and 0.2, so 0.5 is returned; for (0.9, 1, 3) it is 3.
  // A tie goes to the largest.
  return 1 - least > most - 1 ? least : most;
}

int nextPowerOf2(int n) {
  if (n > 0 && std::has_single_bit(static_cast<unsigned>(n))) return n;
  // For 5 the bit width is 3, giving 8; 0 and negative numbers have width 0 and give 1. Past 2^30
  // the next power no longer fits an int.
  return 1 << std::bit_width(static_cast<unsigned>(std::max(n, 0)));
}

float getCurveSum(const Curve& curve) {
  float sum = 0;
  for (const Curve::Key& key : curve.keys)
    sum += key.time + key.value + key.in_tangent + key.in_weight + key.out_tangent + key.out_weight;
  return sum;
}

}  // namespace vornly::fur
