#include "bake/fur/coats.h"

#include "bake/fur/fur_pictures.h"
#include "bake/fur/whiskers.h"
#include "bake/sculpt/sculpt_jobs.h"
#include "bake/sculpt/surface_maps.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "fur/grooming/fur_creator.h"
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

/// The groom that gives a strand the shape it was placed with, in a layer of these ranges.
fur::StrandGroom GroomOf(const HairStrand& strand, const fur::GroomLayer& layer) {
  return {.flowDirectionBend = {0.49f + (strand.bend.y - 1) / 4, 0.49f},
          .scale = {0.5f, strand.scale.y / layer.maxHeight},
          .raise = 2 - strand.bend.x,
          .clumpMask = strand.clumpMask};
}

fur::GroomLayer GroomRanges(const Json& recipe) {
  // Cards twice the recipe's width at the middle of the range.
  const float widest = 2 * recipe.Get("width", 0.2f);
  return {
      .maxHeight = 2, .maxWidth = widest > 0.1f ? (widest - 0.1f) / 15 + 0.1f : widest, .randomHeight = 0.5f};
}

fur::PaintType BrushNamed(const std::string& name) {
  static const std::map<std::string, fur::PaintType> kBrushes = {
      {"direction", fur::PaintType::DIRECTION_ROOT},
      {"height", fur::PaintType::HEIGHT},
      {"raise", fur::PaintType::RAISE},
      {"mask", fur::PaintType::MASK},
      {"bend", fur::PaintType::DIRECTION_BEND},
      {"twist", fur::PaintType::TWIST},
      {"clumping", fur::PaintType::CLUMPING_MASK},
      {"width", fur::PaintType::WIDTH},
      {"smooth", fur::PaintType::SMOOTH},
      {"attract", fur::PaintType::ATTRACT},
      {"wind", fur::PaintType::WIND_MAX_DISTANCE}};
  const auto found = kBrushes.find(name);
  if (found == kBrushes.end()) throw std::runtime_error(fmt::format("no brush {}", name));
  return found->second;
}

/// The recipe's strokes with the grooming tools, on the device: "from" and "to" in the model's space.
std::pair<fur::FurContainer, fur::GroomContainer> Groomed(fur::FurContainer coat, const Json& recipe,
                                                          const MeshData& mesh) {
  fur::GroomContainer groom;
  groom.layers.clear();
  for (size_t i = 0; i < coat.layerStrandsList.size(); ++i) {
    const fur::HairStrandLayer& layer = coat.layerStrandsList[i];
    fur::GroomLayer& grooms = groom.layers.emplace_back(GroomRanges(recipe["layers"].items()[i]));
    for (const HairStrand& strand : layer.layerHairStrands)
      grooms.strandsGroomOneToOne.push_back(
          std::make_shared<const fur::StrandGroom>(GroomOf(strand, grooms)));
    for (const fur::ClumpModifierLayer& level : layer.clumpsModifiers) {
      auto& guides = grooms.clumpModifiers.emplace_back().strandsGroom;
      for (const HairStrand& guide : level.clumps)
        guides.push_back(std::make_shared<const fur::StrandGroom>(GroomOf(guide, grooms)));
    }
  }
  Object& body = Object::Create("Body");
  body.Add<MeshRenderer>().SetMesh(Mesh::Create(mesh));
  body.Add<fur::FurRenderer>([&](fur::FurRenderer& renderer) {
    renderer.furContainer = std::make_shared<const fur::FurContainer>(std::move(coat));
    renderer.material = Material::Create({});  // never drawn here
  });
  auto& creator =
      body.Add<fur::FurCreator>([&](fur::FurCreator& tools) { tools.groomContainer = std::move(groom); });
  creator.updateAllLayerStrands();
  fur::PainterProperties& painter = creator.getPainterProperties();
  painter.isNormalIgnored = true;
  painter.isGroomAllLayerAtOnce = true;
  const Json none = Json::Array{};
  for (const Json& stroke : (recipe.Find("strokes") ? recipe["strokes"] : none).items()) {
    painter.type = BrushNamed(stroke["brush"].As<std::string>());
    painter.brushSize = stroke.Get("size", 0.2f);
    painter.brushOpacity = stroke.Get("opacity", 0.8f);
    painter.painterMagnitudeIntensity = painter.clumpMaskIntensity = stroke.Get("intensity", 0.5f);
    const Vec3 from = stroke["from"].As<Vec3>(), to = stroke.Get("to", from);
    for (const bool mirrored : {false, true}) {
      if (mirrored && !stroke.Get("mirror", false)) continue;
      const Vec3 flip = mirrored ? Vec3(-1, 1, 1) : kOne;
      constexpr int kDabs = 6;  // along the stroke
      for (int dab = 1; dab <= kDabs; ++dab) {
        const Vec3 at = glm::mix(from, to, static_cast<float>(dab) / kDabs) * flip;
        const Vec3 before = glm::mix(from, to, static_cast<float>(dab - 1) / kDabs) * flip;
        creator.paintGroom({at, kForward}, before);
      }
    }
  }
  auto groomed = creator.Finish();
  body.DestroyNow();
  return groomed;
}

/// The coat, and its grooms for the tools to go on from.
void Coat(const std::string& name, Output& output) {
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
  const auto [groomed, grooms] = Groomed(std::move(coat), recipe, mesh);
  output.AddFile(fmt::format("Fur/{}.fur", name), groomed.Serialize());
  output.AddFile(fmt::format("Fur/{}.groom", name), grooms.Serialize());
}

}  // namespace

void AddCoatJobs(Jobs& jobs) {
  for (const std::string& name : ListJsonInputs(kRecipes)) {
    const std::string model = Pets().prefix + name;
    jobs.push_back(
        {.name = "Fur/" + name,
         .inputs = {fmt::format("{}/{}.json", kRecipes, name), "tools/bake/fur", "src/fur", "shaders/fur"},
         .reads = {model},
         .needs_gpu = true,
         .run = [name](Output& output) { Coat(name, output); }});
  }
  AddFurPictureJobs(jobs);
  AddWhiskerJobs(jobs);
}

}  // namespace vornly::bake
