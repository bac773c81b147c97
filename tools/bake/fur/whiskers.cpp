/*
 * Turns drawn whisker curves into hair bound to an animal's body, and registers the job that does
 * so for the fox. The job names the baked model among its reads, which puts it in a later wave
 * than the model's own job. A temporary scene object carries the body's mesh while the curves are
 * bound to it, and is destroyed before the hair is serialized.
 */
#include "bake/fur/whiskers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "fur/hair/hair_renderer.h"

namespace vornly::bake {
namespace {

constexpr int kPointsPerWhisker = 6;
constexpr float kWhiskerWidth = 0.0028f;  // 7 mm drawn: widths above 0.0025 grow fast

std::string Whiskers(const std::string& animal, const std::string& curves) {
  const ModelData model = ReadBakedModel("Animals/" + animal);
  const auto body = std::ranges::find(model.nodes, std::string("Body"), &ModelData::Node::name);
  // A node may exist without a mesh, which shows as a negative index, so both are ruled out before
  // `meshes` is indexed.
  if (body == model.nodes.end() || body->mesh < 0) throw std::runtime_error("the model has no body");
  const auto lines = fur::ReadObjPolylines(ReadInput(curves));
  if (!lines || lines->empty()) throw std::runtime_error(fmt::format("{} holds no polylines", curves));

  Object& holder = Object::Create("Body");
  auto& renderer = holder.Add<MeshRenderer>();
  renderer.SetMesh(Mesh::Create(model.meshes[body->mesh]));
  fur::HairContainer hair = fur::createFromAlembicAndSkin(fur::ResampleCurves(*lines, kPointsPerWhisker),
                                                          kPointsPerWhisker, renderer);
  holder.DestroyNow();
  // Made from the name, so the order in which jobs run has no effect on it.
  hair.id = static_cast<int32_t>(std::hash<std::string>{}(animal + "Whiskers"));
  hair.strandsWidth = kWhiskerWidth;
  hair.shapeCurve = Curve::Linear(1, 0.25f);
  return hair.Serialize();
}

}  // namespace

void AddWhiskerJobs(Jobs& jobs) {
  const std::string animal = "Fox", curves = "data/fur/FoxWhiskers.obj";
  jobs.push_back(
      {.name = "Fur/FoxWhiskers",
       .inputs = {curves, "tools/bake/fur/whiskers.cpp", "src/fur/hair", "shaders/fur"},
       .reads = {"Animals/" + animal},
       .needs_gpu = true,
       .run = [=](Output& output) { output.AddFile("Fur/FoxWhiskers.hair", Whiskers(animal, curves)); }});
}

}  // namespace vornly::bake
