/*
 * Checks which meshes are drawn, in what pose and at what level of detail, by reading pixels,
 * triangle counts and the renderers' own visible flag. Flag and Ball build the models in code, so
 * the expected positions and areas can be worked out by hand. A triangle count shows culling that
 * the pixels alone would not reveal.
 */
#include "drawing_test.h"
#include "engine/render/model.h"
#include "engine/render/portrait.h"
#include "engine/render/scatter_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vornly::testing {
namespace {

using RendererTest = DrawingTest;

// Writes down changes of visibility in order, so a missed or repeated call shows in the string.
struct Watcher : Component, VisibilityListener {
  std::string heard;

  void OnBecameVisible() override { heard += "+"; }
  void OnBecameInvisible() override { heard += "-"; }
};

/// A red square whose top edge follows the bone "Tip".
ModelData Flag() {
  MeshData mesh = Square();
  mesh.influences = {{{0}}, {{1}}, {{1}}, {{0}}};
  // The second joint undoes the resting place of "Tip": 0.5 up, then 0.5 down, leaves the mesh
  // unchanged until the bone moves. Corners 1 and 2, the top edge, follow that joint, and corners
  // 0 and 3 follow the root.
  return {.nodes = {{"Root"}, {"Tip", 0, {0, 0.5f, 0}}, {.name = "Cloth", .mesh = 0, .material = 0}},
          .meshes = {mesh},
          .materials = {{.color = kRed, .unlit = true, .double_sided = true}},
          .joints = {{0}, {1, Compose({0, -0.5f, 0})}}};
}

/// A ball of many triangles, with a seam where its uvs wrap.
MeshData Ball(int rings) {
  MeshData ball;
  for (int ring = 0; ring <= rings; ++ring) {
    // The last step repeats the position of step 0 but with u = 1 instead of 0, which makes the
    // seam.
    for (int step = 0; step <= 2 * rings; ++step) {
      const float up = Radians(180.f * ring / rings), round = Radians(180.f * step / rings);
      ball.positions.push_back(
          {std::sin(up) * std::cos(round), std::cos(up), std::sin(up) * std::sin(round)});
      ball.uvs.push_back({step / (2.f * rings), ring / float(rings)});
    }
  }
  // A ring holds 2 * rings + 1 corners because of the seam, so with 40 rings at(1, 0) is 81.
  const auto at = [&](int ring, int step) { return static_cast<uint32_t>(ring * (2 * rings + 1) + step); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int step = 0; step < 2 * rings; ++step) {
      for (const uint32_t index : {at(ring, step), at(ring + 1, step), at(ring + 1, step + 1), at(ring, step),
                                   at(ring + 1, step + 1), at(ring, step + 1)})
        ball.indices.push_back(index);
    }
  }
  return ball;
}

float AreaOf(const MeshData& mesh, const std::vector<uint32_t>& indices) {
  float area = 0;
  // Adding 2 on the left keeps an empty list from wrapping around, as size() - 2 would.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = mesh.positions.at(indices[i]), b = mesh.positions.at(indices[i + 1]),
               c = mesh.positions.at(indices[i + 2]);
    area += Length(Cross(b - a, c - a)) / 2;
  }
  return area;
}

TEST_F(RendererTest, ShadowsOfALargeMeshUseFewerTrianglesOfTheSameSurface) {
  const Asset<Mesh> ball = Mesh::Create(Ball(40));
  const auto thinned = ball->shadow_indices().Read<uint32_t>();
  EXPECT_LT(thinned.size(), ball->data().indices.size() / 2);
  // The ball has radius 1, so its area is 4 * pi, about 12.57, and thinning may change it by 5
  // percent, about 0.63. The thinned indices still point into the full list of positions.
  EXPECT_NEAR(AreaOf(ball->data(), thinned), AreaOf(ball->data(), ball->data().indices), 0.05f * 4 * kPi);

  const Asset<Mesh> small = Mesh::Create(Square());
  // A mesh this small gets no thinned list; its shadow uses the ordinary indices.
  EXPECT_EQ(small->shadow_indices(), small->indices());
}

TEST_F(RendererTest, VisibilityIsWorkedOutWithoutDrawing) {
  MeshRenderer& renderer = AddFlat(kZero, kRed);
  Object& parent = Object::Create("Parent");
  renderer.object().SetParent(&parent);
  const Watcher& watcher = renderer.object().Add<Watcher>();
  const auto expect = [&](bool visible) {
    RunFrames(2);
    EXPECT_EQ(renderer.visible(), visible) << watcher.heard;
  };
  expect(true);
  // Ten units behind the camera. Moving the parent checks that a change higher up reaches the
  // renderer.
  parent.SetPosition({0, 0, -20});
  expect(false);
  parent.SetPosition(kZero);
  expect(true);
  renderer.SetEnabled(false);
  expect(false);
  renderer.SetEnabled(true);
  expect(true);
  renderer.draw_distance = 5;
  expect(false);
  // Six changes, each heard once, although every expectation ran two frames.
  EXPECT_EQ(watcher.heard, "+-+-+-");
}

TEST_F(RendererTest, WhatTheBendBringsIntoViewIsDrawn) {
  const MeshRenderer& far = AddSquare({-60, 0, 90}, {.color = kRed, .unlit = true}, 8);
  Draw();
  EXPECT_FALSE(far.visible());
  Environment::Current().bend = {60, -12};
  Draw();
  // The square is 100 units from the camera, where the bend shifts it in full: -60 + 60 = 0 and 0
  // - 12 = -12. Culling by its unbent place would have dropped it.
  EXPECT_THAT(At({0, -12, 90}), Shows(kRed));
}

TEST_F(RendererTest, CopiesKeepTheirOwnPoseTintAndDetail) {
  const Asset<Material> white = Material::Create({.unlit = true});
  MeshData triangle = Square();
  triangle.indices.resize(3);
  const auto add = [&](Vec3 place, Color tint) -> Object& {
    MeshRenderer& renderer = AddMesh(Object::Create("Copy").SetPosition(place), square, white);
    renderer.tint = tint;
    renderer.coarser = {{20, Mesh::Create(triangle)}};
    return renderer.object();
  };
  add({-2, 0, 0}, kRed);
  add({2, 0, 0}, kGreen);
  // A negative scale reverses the winding of the triangles, yet the front must still be the side
  // that shows.
  add({0, 2, 0}, kBlue).SetLocalScale({-1, 1, 1});
  add({0, -2, 0}, kBlue).Rotate({0, 180, 0});
  add({0, 0, 30}, kWhite);
  add({50, 0, 0}, kWhite);
  Draw();
  EXPECT_THAT(At({-2, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({2, 0, 0}), Shows(kGreen));
  EXPECT_THAT(At({0, 2, 0}), Shows(kBlue));
  EXPECT_THAT(At({0, -2, 0}), Shows(kBlack));
  // Four copies about 10 units away have two triangles each, counting the one turned away that
  // shows nothing. The copy 40 units away is past 20 and uses the single triangle, and the one at
  // x = 50 is out of view.
  EXPECT_EQ(Rendering::TriangleCount(), 4 * 2 + 1);
  camera.detail_scale = 3;
  Draw();
  // Distances count three times, so 10 becomes 30, past the limit of 20, and the five copies in
  // view draw one triangle each.
  EXPECT_EQ(Rendering::TriangleCount(), 5) << "all coarse, as if farther away";
}

TEST_F(RendererTest, AScatterDrawsOnlyCopiesThatAreNearAndInView) {
  auto& scatter = Object::Create("Scatter").Add<ScatterRenderer>();
  scatter.material = Material::Create({.unlit = true});
  scatter.draw_distance = 30;
  scatter.SetMesh(square);
  for (int i = -50; i <= 50; ++i) scatter.Add(Compose({i * 6.f, 0, 0}), kGreen);
  scatter.Add(Compose({0, 5, 40}));
  Draw();
  EXPECT_THAT(At(kZero), Shows(kGreen));
  // Just the copy at the origin is left. Its neighbours at x = 6 and -6 are near enough but
  // outside the narrow view, and the one at z = 40 is in view but 50 units from the camera.
  EXPECT_EQ(Rendering::TriangleCount(), 2);
}

TEST_F(RendererTest, ASkinFollowsItsBones) {
  Object& flag =
      AddModel(Object::Create("Flag").SetPosition({1, 0, 0}).SetLocalScale(2), Model::Create(Flag()));
  Draw();
  EXPECT_THAT(At({1, 2, 0}), Shows(kBlack));
  // The top edge goes from 0.5 to 1.5 in the model, or from y = 1 to y = 3 at scale 2, and so
  // covers y = 2. The skinned vertices read below are without that scale.
  flag.FindDescendant("Tip")->SetLocalPosition({0, 1.5f, 0});
  Draw();
  EXPECT_THAT(At({1, 2, 0}), Shows(kRed));
  const auto posed = flag.GetInChildren<SkinnedMeshRenderer>()->SkinnedVertices().Read<Vertex>();
  EXPECT_THAT(posed.at(1).position, IsNear({-0.5f, 1.5f, 0}));
  EXPECT_THAT(posed.at(1).normal, IsNear(-kForward));
}

TEST_F(RendererTest, APortraitFramesItsModelWithSoftEdgesOfItsOwnColour) {
  ModelData flag = Flag();
  flag.nodes[1].position = {0.3f, 3, 0};
  // The flag now leans and is 3.5 high but 1.3 wide, so height sets the scale. A margin of 0.1 of
  // 40 rows leaves 4 at either end: rows 4 to 35.
  const Bitmap portrait = RenderPortrait(flag, {.size = {40, 40}, .margin = 0.1f});
  int soft = 0, lowest = 40, highest = 0;
  for (int i = 0; i < 40 * 40; ++i) {
    const Bitmap::Pixel pixel = portrait.pixels[i];
    if (pixel.a < 30) continue;
    soft += pixel.a < 255;
    lowest = std::min(lowest, i / 40);
    highest = std::max(highest, i / 40);
    // Soft edge pixels must be full red with low alpha, not red darkened by a background.
    EXPECT_THAT(pixel.ToColor(), Shows(kRed));
  }
  EXPECT_GT(soft, 10);
  EXPECT_NEAR(lowest, 4, 1);
  EXPECT_NEAR(highest, 35, 1);
}

}  // namespace
}  // namespace vornly::testing
