/*
 * Builds creatures from JSON descriptions and checks their meshes, joints, textures and fur maps,
 * then checks the baked animals. A creature's own file is laid over a shared base, Sculpt::Read
 * merges the two, and Sculptor turns the result into a model. The two small files below are made
 * so that sizes and colours can be worked out by hand. The later tests read the real pets, looking
 * for holes, triangle counts and bones out of place.
 */
#include "bake/sculpt/mesher.h"
#include "bake/sculpt/sculpt_jobs.h"
#include "bake/sculpt/surface_maps.h"
#include "support/matchers.h"

namespace vornly::bake {
namespace {

using testing::IsNear;

// An ellipsoid lists its centre, its radii and, if wanted, a turn. A cone lists two ends, each a
// point with its radius.
constexpr const char* kBase = R"({
  "skeleton": [{"bone": "root", "rest": [0, 0, 0]},
               {"bone": "wing_l", "parent": "root", "rest": [0.3, 0, 0]},
               {"bone": "wing_r", "parent": "root", "rest": [-0.3, 0, 0]}],
  "pieces": {"eye": {"glossy": true}},
  "palette": {"fur": "#00ff00", "spot": "#0000ff", "glint": "#ffffff"},
  "shapes": [
    {"name": "trunk", "ellipsoid": [0, 0, 0, 0.3, 0.3, 0.3], "bone": "root"},
    {"name": "wing", "ellipsoid": [0.4, 0, 0, 0.2, 0.1, 0.1, 0, 0, 45], "bone": "wing_l", "mirror": true},
    {"name": "horn", "cone": [0, 0, 0, 0.1, 0, 1, 0, 0.05], "bone": "root"},
    {"name": "eye", "ellipsoid": [0, 0, 0.3, 0.08, 0.08, 0.08], "bone": "root", "piece": "eye"},
    {"name": "glint", "ellipsoid": [0, 0, 0.38, 0.03, 0.03, 0.03], "color": "glint", "op": "paint", "piece": "eye"}]})";

// Shapes are matched to the base by name. This wing swaps the ellipsoid for a cone but keeps the
// base's bone and mirroring, and the red fur replaces the green.
constexpr const char* kBird = R"({
  "fur": 0.05, "palette": {"fur": "#ff0000"}, "remove": ["horn"],
  "shapes": [
    {"name": "wing", "cone": [0.2, 0, 0, 0.1, 0.7, 0, 0, 0.1]},
    {"name": "spot", "ellipsoid": [0.7, 0, 0, 0.2, 0.2, 0.2], "color": "spot", "op": "paint"},
    {"name": "dent", "ellipsoid": [0, 0, -0.35, 0.15, 0.15, 0.15], "op": "cut"}]})";

Sculpt Read(const char* own) { return Sculpt::Read(Json::Parse(kBase), Json::Parse(own)); }

Color At(const Bitmap& map, Vec2 uv) { return map.at(uv.x * map.width, uv.y * map.height).ToColor(); }

Vec3 Rgb(Color color) { return color.ToVec4(); }

TEST(Sculptor, MakesASkinnedTexturedCreatureFromItsFileAndItsBase) {
  const Sculpt sculpt = Read(kBird);
  const auto [model, fur] = Sculptor(sculpt).BuildCloseUp({1500, 256});
  // Three bones and then three mesh nodes.
  ASSERT_EQ(model.nodes.size(), 6u);
  EXPECT_EQ(model.nodes[3].name + model.nodes[4].name + model.nodes[5].name, "BodyGlossGlints");
  const MeshData& body = model.meshes[0];
  // The wing tips reach 0.7 + 0.1 = 0.8 on both sides, so 1.6 across. The height is the trunk's
  // 0.6, as the horn, which would rise above it, was removed. The cut takes the back from -0.3 to
  // about -0.27, leaving a depth of 0.57.
  EXPECT_THAT(body.ComputeBounds().size(), IsNear({1.6f, 0.6f, 0.57f}, 0.03f));
  // Gives the index of the closest vertex, which then looks up its UV and its influences.
  const auto nearest = [&](Vec3 point) {
    return std::ranges::min_element(body.positions, {}, [&](Vec3 p) { return Distance(p, point); }) -
           body.positions.begin();
  };

  // What the file puts on +x is the creature's left, which is -x here.
  const auto left = nearest({-0.8f, 0, 0}), right = nearest({0.8f, 0, 0});
  EXPECT_THAT(Rgb(At(model.textures[0], body.uvs[left])), IsNear({0, 0, 1}, 0.05f));
  // The spot is not mirrored, so this tip keeps the colour of the fur.
  EXPECT_THAT(Rgb(At(model.textures[0], body.uvs[right])), IsNear({1, 0, 0}, 0.05f));
  EXPECT_EQ(model.nodes[body.influences[left].joints[0]].name, "wing_l");
  EXPECT_EQ(model.nodes[body.influences[right].joints[0]].name, "wing_r");
  EXPECT_GT(body.influences[nearest({0.28f, 0.1f, 0})].weights[1], 0.2f) << "the shoulder is shared";

  // The red channel holds the fur's length as a fraction of kFurMapLength.
  EXPECT_NEAR(At(fur, body.uvs[left]).r * kFurMapLength, 0.05f, 0.001f);
  // The bottom of the dent, at -0.35 + 0.15 = -0.2.
  EXPECT_LT(At(fur, body.uvs[nearest({0, 0, -0.2f})]).r, 0.02f) << "a cut is bare";
  EXPECT_LT(At(fur, body.uvs[nearest({0, 0, 0.3f})]).r, 0.05f) << "the eye is kept clear";
}

TEST(Sculptor, SaysWhatIsWrongWithAFile) {
  // Each file is wrong in one place, and the message must name the place or the word. The index
  // counts within the creature's own file: the horn is shapes[0] here, though it comes third in
  // the base.
  for (auto [own, complaint] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"remove": ["tail"]})", "remove[0]"},
           {R"({"shapes": [{"name": "horn", "color": "plaid"}]})", "plaid"},
           {R"({"shapes": [{"name": "horn", "bone": "neck"}]})", "neck"},
           {R"({"shapes": [{"name": "horn", "op": "melt"}]})", "shapes[0].op"},
           {R"({"shapes": [{"name": "horn", "ellipsoid": [0, 0, 0, 1, 0, 1]}]})", "shapes[0].ellipsoid"}}) {
    EXPECT_THAT([own = own] { Read(own); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(complaint)));
  }
}

TEST(Sculptor, SkippingFarShapesLeavesNoHolesInTheFox) {
  const Sculpt fox = Pets().Read("Fox");
  for (const Field& field : FieldsOf(fox)) {
    const MeshData mesh = MeshSurface(field);
    // The faces of a closed surface cancel out.
    glm::dvec3 sum{};
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto at = [&](int k) { return glm::dvec3(mesh.positions[mesh.indices[i + k]]); };
      // Each cross product points along the face's normal and is twice its area long. Doubles keep
      // the rounding of so many terms below the limit.
      sum += glm::cross(at(1) - at(0), at(2) - at(0));
    }
    // An empty mesh would also sum to zero, so this keeps it from passing.
    EXPECT_GT(mesh.triangle_count(), 100) << field.piece().name;
    EXPECT_LT(glm::length(sum), 1e-7) << field.piece().name;
  }
}

TEST(Sculptor, AllThirtyAnimalsShipWithinBudgetOnTheClipsSkeleton) {
  const ModelData clips = ReadBakedModel("Clips/Pet");
  EXPECT_EQ(Pets().Names().size(), 30u);
  for (const std::string& name : Pets().Names()) {
    for (auto [ending, budget] : {std::pair{"", 8000}, {"Far", 1500}}) {
      SCOPED_TRACE(name + ending);
      const ModelData model = ReadBakedModel("Animals/" + name + ending);
      int triangles = 0;
      for (const MeshData& mesh : model.meshes) triangles += mesh.triangle_count();
      // Within 5%: 400 triangles either way for the near model and 75 for the far one.
      EXPECT_NEAR(triangles, budget, budget * 0.05);
      // Bones are paired by index and compared exactly, so a model must begin with the clips'
      // nodes in the same order. It may have more nodes after them, and `at` throws if it has
      // fewer.
      for (size_t i = 0; i < clips.nodes.size(); ++i)
        EXPECT_EQ(model.nodes.at(i).position, clips.nodes[i].position);
    }
  }
}

}  // namespace
}  // namespace vornly::bake
