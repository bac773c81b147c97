/*
 * Appends one mesh to another that has different lists, under a mirroring transform. Lists that
 * either mesh has must grow to the six joined positions, with defaults filling the gaps, and
 * directions must follow the transform.
 */
#include "engine/resources/mesh_data.h"

#include "support/matchers.h"

namespace vornly::testing {
namespace {

MeshData Triangle() { return {.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indices = {0, 1, 2}}; }

TEST(MeshData, AppendingKeepsEveryListAsLongAsThePositions) {
  MeshData plain = Triangle();
  plain.uvs = {{0, 0}, {1, 0}, {0, 1}};
  MeshData detailed = Triangle();
  detailed.normals.assign(3, kForward);
  detailed.tangents.assign(3, {1, 1, 0, 1});
  detailed.uvs1 = {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}};

  const Mat4 mirror = Compose(kZero, kNoRotation, {-1, 2, 1});
  plain.Append(detailed, mirror);
  EXPECT_EQ(plain.tangents.size(), 6u);
  EXPECT_EQ(plain.uvs.size(), 6u);
  EXPECT_EQ(plain.uvs1.size(), 6u);
  EXPECT_TRUE(plain.uvs2.empty()) << "neither has it";
  EXPECT_EQ(plain.tangents[0], Vec4(kRight, 1));
  EXPECT_EQ(plain.uvs1[0], Vec2{});
  // The second mesh starts after three corners, so its corner 1 is number 4.
  EXPECT_EQ(plain.uvs1[4], detailed.uvs1[1]);

  const Vec4 tangent = plain.tangents[3];
  EXPECT_THAT(Vec3(tangent), IsNear(Normalized(Vec3{-1, 2, 0})));
  // The old bitangent (-1, 1, 0) is mirrored to (1, 2, 0). The cross product of the new normal and
  // tangent points along (-2, -1, 0), the opposite way, so w must have become -1 for the check
  // below to hold.
  const Vec3 bitangent = glm::cross(plain.normals[3], Vec3(tangent)) * tangent.w;
  const Vec3 was = glm::cross(kForward, Vec3{1, 1, 0});
  EXPECT_GT(glm::dot(bitangent, Vec3(mirror * Vec4(was, 0))), 0) << "a mirror turns the frame's hand over";
}

}  // namespace
}  // namespace vornly::testing
