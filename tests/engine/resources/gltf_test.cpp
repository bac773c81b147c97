/*
 * Writes a small model to bytes and reads it back, looks into the bytes themselves, and then
 * damages them. The round trip alone would miss a conversion left out on both sides, so a second
 * test checks the stored values. The last one holds the decoder to its contract: a usable model
 * and no error, or no model and one logged error.
 */
#include "engine/resources/gltf.h"

#include <cstring>

#include "engine/core/json.h"
#include "support/log_capture.h"
#include "support/matchers.h"

namespace vornly::testing {
namespace {

ModelData SmallModel() {
  ModelData model;
  // Two nodes share mesh 0, and "Twin" has no material, to show that sharing and the -1 for none
  // survive.
  model.nodes = {{"Bone", -1, {1, 2, 3}, Euler(10, 20, 30), {1, 2, 1}},
                 {.name = "Skin", .parent = 0, .mesh = 0, .material = 0},
                 {.name = "Twin", .mesh = 0}};
  model.meshes = {{.positions = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}},
                   .normals = {kForward, kRight, kUp},
                   .tangents = {{kRight, 1}, {kUp, -1}, {kForward, 1}},
                   .uvs = {{0, 0.25f}, {1, 0}, {0, 1}},
                   .uvs3 = {{0.5f, 0.75f}, {1, 1}, {0, 0}},
                   .colors = {Color{0.5f, 0.2f, 1, 0.5f}, kWhite, kBlack},
                   .influences = {{}, {}, {}},
                   .indices = {0, 1, 2}}};
  model.materials = {
      {.name = "Paint", .color = {0.5f, 1, 1}, .texture = 0, .gloss = 0.75f, .unlit = true, .sway = 0.5f}};
  model.textures = {{1, 2, {{255, 0, 0, 255}, {0, 0, 255, 128}}}};
  model.joints = {{0, Compose({-1, -2, -3}, Euler(0, 40, 0))}};
  model.clips = {{"Slide",
                  2,
                  true,
                  {{"Bone", ClipData::Property::Position, {0, 1}, {{1, 0, 0, 0}, {2, 3, 4, 0}}}},
                  {{0, "Start"}, {0.5f, "Step"}}}};
  return model;
}

TEST(Gltf, AModelComesBackAsItWasWritten) {
  const ModelData written = SmallModel();
  // value() ends the test at once if decoding fails, since nothing below would make sense.
  const ModelData read = DecodeGlb(EncodeGlb(written), "small").value();

  ASSERT_EQ(read.nodes.size(), 3u);
  EXPECT_EQ(read.nodes[0].position, written.nodes[0].position);
  EXPECT_EQ(read.nodes[0].rotation, written.nodes[0].rotation);
  EXPECT_EQ(read.nodes[1].parent, 0);
  EXPECT_EQ(read.nodes[2].material, -1);
  ASSERT_EQ(read.meshes.size(), 1u) << "two nodes share it";
  EXPECT_EQ(read.meshes[0].positions, written.meshes[0].positions);
  EXPECT_EQ(read.meshes[0].indices, written.meshes[0].indices);
  EXPECT_EQ(read.meshes[0].uvs, written.meshes[0].uvs);
  EXPECT_EQ(read.meshes[0].tangents, written.meshes[0].tangents);
  EXPECT_EQ(read.meshes[0].uvs3, written.meshes[0].uvs3);
  EXPECT_TRUE(read.meshes[0].uvs1.empty()) << "a set that was not written is not made up";
  // Colours are stored in linear form, so they come back nearly but not exactly equal, unlike the
  // lists above.
  EXPECT_THAT(read.meshes[0].colors[0].ToVec4(), IsWithin(1e-4f, written.meshes[0].colors[0].ToVec4()));
  EXPECT_EQ(read.meshes[0].influences.size(), 3u);
  EXPECT_EQ(read.textures.at(0).pixels, written.textures[0].pixels);
  EXPECT_EQ(read.joints.at(0).inverse_bind, written.joints[0].inverse_bind);
  const auto& material = read.materials.at(0);
  EXPECT_EQ(std::tuple(material.texture, material.gloss, material.unlit, material.sway),
            std::tuple(0, 0.75f, true, 0.5f));
  const ClipData& clip = read.clips.at(0);
  EXPECT_EQ(std::tuple(clip.duration, clip.loops, clip.markers.at(1).time, clip.markers[1].name),
            std::tuple(2.f, true, 0.5f, "Step"));
  EXPECT_EQ(clip.tracks.at(0).values, written.clips[0].tracks[0].values);
}

TEST(Gltf, TheFileIsRightHandedWithLinearColours) {
  const std::string bytes = EncodeGlb(SmallModel());
  uint32_t length = 0;
  // A GLB file starts with a 12-byte header, followed by the length and type of its JSON chunk,
  // four bytes each. The length is therefore at 12 and the text at 20.
  std::memcpy(&length, &bytes[12], sizeof length);
  const Json file = Json::Parse(bytes.substr(20, length));
  // The change of handedness negates x: (1, 2, 3) is stored as (-1, 2, 3).
  EXPECT_EQ(file["nodes"].items()[0]["translation"].As<Vec3>(), Vec3(-1, 2, 3));
  // The material's red of 0.5 is about 0.214 in linear light.
  EXPECT_NEAR(file["materials"].items()[0]["pbrMetallicRoughness"]["baseColorFactor"].items()[0].As<float>(),
              0.215f, 0.005f);
}

TEST(Gltf, DamageIsRefusedWithALoggedLineOrIsHarmless) {
  LogCapture log;
  const std::string whole = EncodeGlb(SmallModel());
  // Nothing at all, one byte short of where the JSON text begins, half the file, and the end of
  // the data cut off.
  for (size_t length : {size_t{0}, size_t{19}, whole.size() / 2, whole.size() - 8}) {
    EXPECT_FALSE(DecodeGlb(whole.substr(0, length), "cut"));
    EXPECT_EQ(log.TakeErrors("The model cut is damaged"), 1);
  }

  // Every index, count and offset in the description, in turn, is made wrong.
  int refused = 0;
  for (size_t at = 20; at < whole.find("BIN"); ++at) {
    // Changes the first digit of a number right after a colon or an opening bracket, so 12 becomes
    // 92. The text keeps its length, so the chunk sizes still fit and the decoder gets as far as
    // the wrong value.
    if (!std::isdigit(static_cast<unsigned char>(whole[at])) ||
        (whole[at - 1] != ':' && whole[at - 1] != '['))
      continue;
    std::string bytes = whole;
    bytes[at] = '9';
    const auto model = DecodeGlb(bytes, "changed");
    // Some changes still make a valid model, such as another colour. Then nothing may be logged,
    // and the indices checked below must stay in range.
    EXPECT_EQ(log.TakeErrors("changed"), model ? 0 : 1);
    refused += !model;
    if (!model) continue;
    // ssize is signed, so the -1 of a node without a material passes.
    for (const auto& node : model->nodes) EXPECT_LT(node.material, std::ssize(model->materials));
    for (const MeshData& mesh : model->meshes)
      EXPECT_THAT(mesh.indices, ::testing::Each(::testing::Lt(mesh.positions.size())));
  }
  // Keeps the loop from passing because it changed nothing that matters.
  EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace vornly::testing
