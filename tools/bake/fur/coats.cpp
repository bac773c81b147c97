#include "bake/fur/coats.h"

#include "bake/fur/fur_pictures.h"
#include "bake/fur/whiskers.h"
#include "bake/sculpt/sculpt_jobs.h"
#include "bake/sculpt/surface_maps.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "fur/grooming/fur_creator.h"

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

/// The length the recipe gives a strand: the sculpt's fur map, the layer's factor and its bones'.
float GrownLength(const Json& recipe, const MeshData& body, const ModelData& model, const Bitmap& fur_map,
                  const HairStrand& strand) {
  const Json empty = Json::Members{};
  const Json& regions = recipe.Find("regions") ? recipe["regions"] : empty;
  return LengthAt(fur_map, strand.uv) * recipe.Get("length", 1.f) *
         RegionFactor(body, model, strand, regions);
}

/// A layer's ranges and spacing as the tools take them: cards twice the recipe's width at the middle of the
/// range, and a spacing that the placement widens back to the recipe's.
fur::GroomLayer GroomRanges(const Json& recipe, const Bitmap& fur_map) {
  const float widest = 2 * recipe.Get("width", 0.2f);
  const float spacing = recipe.Get("spacing", 0.03f);
  return {.distanceBetweenStrands = spacing > 0.005f ? (spacing - 0.005f) / 4 + 0.005f : spacing,
          .maxHeight = 2,
          .maxWidth = widest > 0.1f ? (widest - 0.1f) / 15 + 0.1f : widest,
          .randomHeight = 0.5f,
          .maskTexture = MaskOf(fur_map)};
}

/// The groom that gives a strand `length` with the layer's lean and curl, in a layer of these ranges.
fur::StrandGroom GroomOf(const Json& recipe, const fur::GroomLayer& layer, float length) {
  return {.flowDirectionBend = {0.49f + (recipe.Get("curl", 1.f) - 1) / 4, 0.49f},
          .scale = {0.5f, length / fur::CardMeshProperties::CARD_MESH_HEIGHT / layer.maxHeight},
          .raise = 2 - recipe.Get("lean", 1.f)};
}

/// The grooms that give the placed strands of layer `index` the recipe's lengths, erasing those too short to
/// be worth their cards, and each guide the mean length of what follows it.
void GroomLengths(fur::FurCreator& creator, const Json& recipe, const MeshData& body, const ModelData& model,
                  const Bitmap& fur_map, int index) {
  constexpr float kShortest = 0.004f;
  const fur::HairStrandLayer& placed = creator.furRenderer()->furContainer->layerStrandsList[index];
  fur::GroomLayer& grooms = creator.groomContainer.layers[index];
  const Json none = Json::Array{};
  const Json& levels = recipe.Find("clumps") ? recipe["clumps"] : none;
  std::vector<float> lengths;
  grooms.strandsGroomOneToOne.clear();
  for (const HairStrand& strand : placed.layerHairStrands) {
    const float grown = GrownLength(recipe, body, model, fur_map, strand);
    fur::StrandGroom groom = GroomOf(recipe, grooms, grown);
    groom.isErased = grown < kShortest ? 1 : 0;
    // How much a strand follows its guide is the finest level's to say.
    if (!levels.items().empty()) {
      const Json& finest = levels.items().back();
      groom.clumpMask = std::clamp(
          RegionFactor(body, model, strand, finest["regions"], finest.Get("elsewhere", 0.f)), 0.f, 1.f);
    }
    lengths.push_back(groom.isErased > 0 ? -1 : grown);
    grooms.strandsGroomOneToOne.push_back(std::make_shared<const fur::StrandGroom>(groom));
  }
  // The finest level follows the strands, each coarser one the level below it.
  const std::vector<HairStrand>* followers = &placed.layerHairStrands;
  for (size_t k = placed.clumpsModifiers.size(); k-- > 0;) {
    const std::vector<HairStrand>& guides = placed.clumpsModifiers[k].clumps;
    std::vector<float> sums(guides.size()), counts(guides.size());
    for (size_t i = 0; i < followers->size(); ++i) {
      const int32_t guide = (*followers)[i].clumpIndices;
      if (guide < 0 || guide >= static_cast<int32_t>(guides.size()) || lengths[i] < 0) continue;
      sums[guide] += lengths[i], counts[guide] += 1;
    }
    lengths.assign(guides.size(), -1);
    auto& guide_grooms = grooms.clumpModifiers[k].strandsGroom;
    guide_grooms.clear();
    for (size_t g = 0; g < guides.size(); ++g) {
      if (counts[g] > 0) lengths[g] = sums[g] / counts[g];
      guide_grooms.push_back(
          std::make_shared<const fur::StrandGroom>(GroomOf(recipe, grooms, std::max(lengths[g], 0.f))));
    }
    followers = &guides;
  }
  creator.groomContainer.invalidate();
  creator.needsUpdate = true;
}

/// Places layer `index` with the tools: its levels of guides one by one, each placing the layer anew, then
/// the grooms of the recipe's lengths.
void PlaceLayer(fur::FurCreator& creator, const Json& recipe, const MeshData& body, const ModelData& model,
                const Bitmap& fur_map, int index) {
  creator.setActiveLayerIndex(index);
  const Json none = Json::Array{};
  const Json& levels = recipe.Find("clumps") ? recipe["clumps"] : none;
  if (levels.items().empty()) creator.addStrands();
  for (const Json& level : levels.items()) {
    creator.addClump();
    fur::ClumpGroomModifier& added = creator.getActiveLayer().clumpModifiers.back();
    added.clumpsSpacing = level.Get("spacing", 0.1f);
    added.attractionCurve = CurveOf(level["attraction"]);
  }
  constexpr float kLongestWait = 120;  // seconds
  const bool placed =
      RunFramesUntil([&] { return !creator.isPlacing() && creator.installReadBack(); }, kLongestWait);
  if (!placed) throw std::runtime_error("the placement did not finish");
  GroomLengths(creator, recipe, body, model, fur_map, index);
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

/// One of the recipe's strokes, in dabs from "from" to "to", and again across the middle when it is mirrored.
void Stroke(fur::FurCreator& creator, const Json& stroke) {
  fur::PainterProperties& painter = creator.getPainterProperties();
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

/// The coat grown with the grooming tools on the device, as an author would: each layer placed, its lengths
/// groomed, the recipe's strokes ("from" and "to" in the model's space) brushed, and what is erased taken
/// out.
std::pair<fur::FurContainer, fur::GroomContainer> Groomed(fur::FurContainer coat, const Json& recipe,
                                                          const MeshData& mesh, const ModelData& model,
                                                          const Bitmap& fur_map) {
  const auto& layers = recipe["layers"].items();
  fur::GroomContainer groom;
  groom.layers.clear();
  for (const Json& layer : layers) groom.layers.push_back(GroomRanges(layer, fur_map));

  Object& stage = Object::Create("Grooming");
  // Looking away: the coat is groomed here, never drawn or built for a frame.
  stage.AddChild("Camera", {0, 0, -10}).LookAt({0, 0, -20}).Add<Camera>();
  Object& body = stage.AddChild("Body");
  body.Add<MeshRenderer>().SetMesh(Mesh::Create(mesh));
  body.Add<fur::FurRenderer>([&](fur::FurRenderer& renderer) {
    renderer.furContainer = std::make_shared<const fur::FurContainer>(std::move(coat));
    renderer.material = Material::Create({});
  });
  auto& creator =
      body.Add<fur::FurCreator>([&](fur::FurCreator& tools) { tools.groomContainer = std::move(groom); });
  for (size_t i = 0; i < layers.size(); ++i)
    PlaceLayer(creator, layers[i], mesh, model, fur_map, static_cast<int>(i));

  fur::PainterProperties& painter = creator.getPainterProperties();
  painter.isNormalIgnored = true;
  painter.isGroomAllLayerAtOnce = true;
  RunFramesUntil([&] { return !creator.needsUpdate; }, 1);  // the lengths are on the strands
  const Json none = Json::Array{};
  for (const Json& stroke : (recipe.Find("strokes") ? recipe["strokes"] : none).items())
    Stroke(creator, stroke);

  bool deleted = false;
  creator.permanentlyDeleteMaskedStrands([&] { deleted = true; });
  if (!RunFramesUntil([&] { return deleted; }, 30)) throw std::runtime_error("the erased strands stayed");
  RunFramesUntil([&] { return !creator.needsUpdate; }, 1);
  auto groomed = creator.Finish();
  stage.DestroyNow();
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
  for (const Json& layer : recipe["layers"].items()) {
    fur::HairStrandLayer& cards = coat.layerStrandsList.emplace_back();
    cards.layerName = layer.Get<std::string>("name", "coat");
    cards.cardMeshProperties.cardSubdivisionsY = layer.Get("rows", 4);
  }
  const auto [groomed, grooms] = Groomed(std::move(coat), recipe, mesh, model, fur_map);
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
