/*
 * Checks modelled forms and painted pictures by what can be measured in the result: volume,
 * normals, bounds, vertex colours and pixels. Forms become meshes directly, or parts of a model
 * through Prop, and the tests do not depend on how a surface is cut into triangles.
 */
#include "bake/pictures/painter.h"
#include "bake/props/prop.h"
#include "support/matchers.h"

namespace vornly::bake {
namespace {

using testing::IsNear;

/// Right only for a closed surface whose faces all point outward.
float Volume(const Form& form) {
  // Moved off the origin on purpose: a closed surface has the same volume anywhere, while a
  // missing face would now change the sum.
  const MeshData mesh = form.Move({3, 5, 7}).mesh();
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
    // The signed volume of the tetrahedron between the origin and this triangle. A face turned
    // inward counts with the wrong sign.
    volume += Dot(at(0), Cross(at(1), at(2))) / 6;
  }
  return volume;
}

TEST(Props, SolidsAreClosedAndRightSideOut) {
  // A 2 x 2 square without one 1 x 1 corner, so its area is 3. It is also extruded in reverse
  // order, which must not turn the solid inside out.
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const std::pair<Form, float> cases[] = {
      {Box({1, 2, 3}), 6},
      {Box({1, 2, 3}, 0.1f), 5.885f},
      {Cylinder(1, 2, 48), 2 * kPi},
      {Cone(1, 3, 48), kPi},
      {Lathe({{0, 3}, {1, 0}}, 48), kPi},
      {Sphere(1, 10), 4.18f},
      {Tube({{0, 0, 0, 1}, {0, -2, 0, 1}}, 48), 2 * kPi},
      {Extrusion(ell, 1), 3},
      {Extrusion(Outline(ell.rbegin(), ell.rend()), 1, 0.1f), 2.925f},
      {Box(kOne).Move(kRight).Pair(), 2},
  };
  // One percent covers round forms made of flat faces: 48 sides fall about 0.3% short of a true
  // circle.
  for (const auto& [form, volume] : cases) EXPECT_NEAR(Volume(form), volume, volume * 0.01f);
  // A sheet encloses no volume, so its normals are checked instead.
  EXPECT_THAT(Sheet(ell).mesh().normals, ::testing::Each(IsNear(kForward)));
  const Form ground = Terrain(
      {4, 4}, {3, 2}, [](Vec2) { return 1; }, [](Vec3, Vec3) { return kWhite; });
  EXPECT_THAT(ground.mesh().normals, ::testing::Each(IsNear(kUp)));
}

TEST(Props, APartTurnsAboutItsPivotAndShadeGathersNearTheGround) {
  const Form lid = Box({1, 0.1f, 1}).Move(kUp);
  // The second part has the same name but another material, and it becomes a child of the first,
  // so both turn together.
  const ModelData chest =
      Prop(Box(kOne)).AddPart("Lid", {0, 1, -0.5f}, lid).AddPart("Lid", {}, lid, kShiny).Build();
  ASSERT_EQ(chest.nodes.size(), 3u);
  EXPECT_EQ(chest.nodes[1].position, Vec3(0, 1, -0.5f));
  EXPECT_EQ(chest.nodes[2].parent, 1);
  // The lid's lowest corner (-0.5, 1, -0.5) less the pivot (0, 1, -0.5) is (-0.5, 0, 0): vertices
  // are stored relative to the pivot.
  for (int mesh : {1, 2}) EXPECT_THAT(chest.meshes[mesh].ComputeBounds().min, IsNear({-0.5f, 0, 0}));

  const MeshData& box = chest.meshes[0];
  for (int v = 0; v < box.vertex_count(); ++v) {
    // Side faces only. They must be dark at the ground and nowhere else.
    if (box.normals[v].y == 0) {
      EXPECT_EQ(box.colors[v].r < 0.9f, box.positions[v].y == 0);
    }
  }
}

TEST(Painter, FillsWithYUpAndLeavesNoDarkFringe) {
  const Bitmap picture =
      Painter(16)
          .Fill(Figure::Polygon({{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}), Color{1, 0, 0, 0.5f}, 0.2f)
          .bitmap();
  EXPECT_EQ(picture.at(8, 12), (Bitmap::Pixel{255, 0, 0, 128}));
  // Just below the edge, in its soft border: the alpha has dropped but the red is still full, so
  // scaling the picture brings in no dark rim.
  EXPECT_EQ(picture.at(8, 7).r, 255);
  EXPECT_THAT(picture.at(8, 7).a, ::testing::AllOf(::testing::Gt(0), ::testing::Lt(64)));
  EXPECT_EQ(picture.at(8, 2).a, 0);
}

}  // namespace
}  // namespace vornly::bake
