#include "bake/fur/coats.h"

#include "bake/fur/fur_pictures.h"
#include "bake/fur/whiskers.h"
#include "bake/sculpt/sculpt_jobs.h"
#include "bake/sculpt/surface_maps.h"
#include "engine/resources/resources.h"
#include "fur/grooming/points_on_mesh_job.h"

namespace vornly::bake {
namespace {

using fur::HairStrand;

constexpr char kRecipes[] = "data/fur";

Bitmap ReadBakedPicture(const std::string& name) {
  const auto bytes = Resources::Read(name, ".png");
  auto picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
  if (!picture) throw std::runtime_error(fmt::format("the picture {} cannot be read", name));
  return std::move(*picture);
}

/// Where fur grows, as the placement's mask reads it.
Bitmap MaskOf(const Bitmap& fur_map) {
  Bitmap mask = fur_map;
  for (Bitmap::Pixel& pixel : mask.pixels) pixel = {pixel.g, 0, 0, 255};
  return mask;
}

float LengthAt(const Bitmap& fur_map, Vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * fur_map.width), 0, fur_map.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * fur_map.height), 0, fur_map.height - 1);
  return fur_map.at(x, y).r / 255.f * kFurMapLength;
}

/// The recipe's factor for the bones that bend the root, `elsewhere` for bones it does not name.
float RegionFactor(const MeshData& body, const ModelData& model, const HairStrand& strand,
                   const Json& regions, float elsewhere = 1) {
  float factor = 0;
  for (int corner = 0; corner < 3; ++corner) {
    const auto vertex = static_cast<size_t>(strand.triangles[corner]);
    if (vertex >= body.influences.size()) return 1;
    const MeshData::Influence& influence = body.influences[vertex];
    for (int k = 0; k < 4; ++k) {
      const int joint = influence.joints[k];
      const std::string& bone =
          joint < static_cast<int>(model.joints.size()) ? model.nodes[model.joints[joint].node].name : "";
      factor += influence.weights[k] * strand.barycentricCoordinates[corner] * regions.Get(bone, elsewhere);
    }
  }
  return factor;
}

Curve CurveOf(const Json& points) {
  std::vector<Vec2> through;
  for (const Json& point : points.items()) through.push_back(point.As<Vec2>());
  return Curve::Through(through);
}

/// Guides that the layer's strands gather toward, by how much each bone lets them.
void AddClumps(fur::HairStrandLayer& layer, const Json& recipe, const MeshData& body, const ModelData& model,
               const Bitmap& fur_map) {
  const Json none = Json::Array{};
  for (const Json& level : (recipe.Find("clumps") ? recipe["clumps"] : none).items()) {
    const fur::PlacementInput input{.mesh = body,
                                    .distanceBetweenStrands = level.Get("spacing", 0.1f),
                                    .mask = MaskOf(fur_map),
                                    .isClumpJob = true};
    auto guides = fur::PointsOnMeshJob::execute(input);
    if (!guides) throw std::runtime_error("the placement stopped");
    fur::ClumpModifierLayer& clumps = layer.clumpsModifiers.emplace_back();
    clumps.clumps = std::move(guides->createdHairStrands);
    clumps.attractionCurve = CurveOf(level["attraction"]);
    const auto& lengths = layer.layerHairStrands;
    for (fur::HairStrand& guide : clumps.clumps) {
      guide.scale = lengths.empty() ? kOne : lengths.front().scale;
      guide.bend = lengths.empty() ? Vec4(1) : lengths.front().bend;
    }
    fur::LinkToClumpGuides(layer.layerHairStrands, clumps.clumps, body);
    // A guide is as long as the strands that follow it, on average.
    std::vector<float> sums(clumps.clumps.size()), counts(clumps.clumps.size());
    for (fur::HairStrand& strand : layer.layerHairStrands) {
      strand.clumpMask = std::clamp(
          RegionFactor(body, model, strand, level["regions"], level.Get("elsewhere", 0.f)), 0.f, 1.f);
      if (strand.clumpIndices < 0) continue;
      sums[strand.clumpIndices] += strand.scale.y, counts[strand.clumpIndices] += 1;
    }
    for (size_t i = 0; i < clumps.clumps.size(); ++i) {
      if (counts[i] > 0) clumps.clumps[i].scale.y = sums[i] / counts[i];
    }
  }
}

fur::HairStrandLayer GroomLayer(const Json& recipe, const MeshData& body, const ModelData& model,
                                const Bitmap& fur_map, int index) {
  const fur::PlacementInput input{.mesh = body,
                                  .distanceBetweenStrands = recipe.Get("spacing", 0.03f),
                                  .layerIndex = static_cast<float>(index),
                                  .mask = MaskOf(fur_map)};
  auto placed = fur::PointsOnMeshJob::execute(input);
  if (!placed) throw std::runtime_error("the placement stopped");

  fur::HairStrandLayer layer;
  layer.layerName = recipe.Get<std::string>("name", "coat");
  layer.cardMeshProperties.cardSubdivisionsY = recipe.Get("rows", 4);
  const Json empty = Json::Members{};
  const Json& regions = recipe.Find("regions") ? recipe["regions"] : empty;
  const float length = recipe.Get("length", 1.f), width = recipe.Get("width", 0.2f);
  const float lean = recipe.Get("lean", 1.f), curl = recipe.Get("curl", 1.f);
  constexpr float kShortest = 0.004f;  // shorter than this, a strand is not worth its card
  for (HairStrand& strand : placed->createdHairStrands) {
    const float grown = LengthAt(fur_map, strand.uv) * length * RegionFactor(body, model, strand, regions);
    if (grown < kShortest) continue;
    strand.scale = {1, grown / fur::CardMeshProperties::CARD_MESH_HEIGHT, width};
    strand.bend = {lean, curl, 1, 1};
    layer.layerHairStrands.push_back(strand);
  }
  AddClumps(layer, recipe, body, model, fur_map);
  return layer;
}

std::string Coat(const std::string& name) {
  const Json recipe = ReadJsonInput(fmt::format("{}/{}.json", kRecipes, name));
  const ModelData model = ReadBakedModel("Animals/" + name);
  const auto body = std::ranges::find(model.nodes, std::string("Body"), &ModelData::Node::name);
  if (body == model.nodes.end() || body->mesh < 0) throw std::runtime_error("the model has no body");
  const MeshData& mesh = model.meshes[body->mesh];
  const Bitmap fur_map = ReadBakedPicture(fmt::format("Animals/{}Fur", name));

  fur::FurContainer coat;
  coat.id = static_cast<int32_t>(std::hash<std::string>{}(name));  // the same bake gives the same file
  for (size_t i = 0; i < recipe["layers"].items().size(); ++i) {
    coat.layerStrandsList.push_back(
        GroomLayer(recipe["layers"].items()[i], mesh, model, fur_map, static_cast<int>(i)));
  }
  coat.initLods();
  return coat.Serialize();
}

}  // namespace

void AddCoatJobs(Jobs& jobs) {
  for (const std::string& name : ListJsonInputs(kRecipes)) {
    const std::string model = Pets().prefix + name;
    jobs.push_back(
        {.name = "Fur/" + name,
         .inputs = {fmt::format("{}/{}.json", kRecipes, name), "tools/bake/fur", "src/fur"},
         .reads = {model},
         .run = [name](Output& output) { output.AddFile(fmt::format("Fur/{}.fur", name), Coat(name)); }});
  }
  AddFurPictureJobs(jobs);
  AddWhiskerJobs(jobs);
}

}  // namespace vornly::bake
