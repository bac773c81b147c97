/*
 * Checks how motions, written as poses over time, are sampled into clips, and then checks the pet
 * clips as baked. The early tests use a skeleton of three bones, small enough to work out results
 * by hand. The last one plays each clip on the baked far bear: Posed sets the nodes for a moment,
 * and SkinOf turns them into points that can be compared with the ground and with the rest pose.
 */
#include "bake/clips/clip.h"
#include "bake/pictures/icons.h"
#include "support/matchers.h"

namespace vornly::bake {
namespace {

using testing::IsNear;

// Both arms hang from bone 0 and mirror each other in x. The tests below reach them as nodes 1 and
// 2.
const Skeleton kSkeleton{{{"root"}, {"arm_l", 0, {-1, 1, 0}}, {"arm_r", 0, {1, 1, 0}}}};

/// Where the skin of a model's first mesh is, as its nodes stand.
std::vector<Vec3> SkinOf(const ModelData& model) {
  // One pass is enough as long as a parent comes before its children, since its pose must already
  // be in the list.
  std::vector<Mat4> poses;
  for (const auto& node : model.nodes) {
    poses.push_back((node.parent < 0 ? kIdentity : poses[node.parent]) *
                    Compose(node.position, node.rotation, node.scale));
  }
  std::vector<Vec3> skin;
  const MeshData& mesh = model.meshes[0];
  // Takes every fifth vertex and the first joint of each, an estimate of the skin that leaves out
  // blending between joints.
  for (int v = 0; v < mesh.vertex_count(); v += 5) {
    const auto& joint = model.joints[mesh.influences[v].joints[0]];
    // The inverse bind matrix takes the point into the joint's own space, and the node's pose
    // brings it back out to where the joint now stands.
    skin.push_back(TransformPoint(poses[joint.node] * joint.inverse_bind, mesh.positions[v]));
  }
  return skin;
}

TEST(Clips, EveryEaseArrivesAndSomeGoBeyond) {
  for (auto [ease, draws_back, overshoots] : {std::tuple{Ease::Smooth, false, false},
                                              {Ease::In, false, false},
                                              {Ease::Out, false, false},
                                              {Ease::Anticipate, true, false},
                                              {Ease::Overshoot, false, true},
                                              {Ease::Spring, false, true}}) {
    // At rest until 1 s and up by one unit at 2 s, so a height below 0 is drawing back and one
    // above 1 is overshooting.
    const Motion motion = Keys({{1, {}}, {2, Move("root", kUp), ease}});
    Bounds reached;
    for (float time = 0; time < 3; time += 0.01f) reached.Include(motion(time).bones["root"].move);
    EXPECT_EQ(reached.min.y < -0.05f, draws_back);
    EXPECT_EQ(reached.max.y > 1.05f, overshoots);
    // Just inside the two keys, so the ease itself has to start at 0 and arrive at 1.
    EXPECT_THAT(motion(1.0001f).bones["root"].move, IsNear(kZero));
    EXPECT_THAT(motion(1.9999f).bones["root"].move, IsNear(kUp));
  }
}

TEST(Clips, LayersAddAndMirrorImagesAreTrue) {
  const Pose pose =
      Move("arm_r", {1, 2, 3}) + Turn("arm_r", {10, 20, 30}) + Scale("arm_r", 2) + Scale("arm_r", 3);
  const ModelData model = Posed(kSkeleton.ToModel(), Clip{.motion = Both(pose)}.Sample(kSkeleton), 0);
  const auto tip = [&](int node, Vec3 local) {
    return model.nodes[node].position + model.nodes[node].rotation * (model.nodes[node].scale * local);
  };
  // The rest place (1, 1, 0) plus the move (1, 2, 3) is (2, 3, 3). The two scales multiply to 6,
  // where moves add up.
  EXPECT_THAT(tip(2, kOne), IsNear(Vec3{2, 3, 3} + Euler(10, 20, 30) * Vec3{6}));
  // Flipping x on the way in and again on the way out must lead to the same point on the other
  // arm.
  EXPECT_THAT(tip(1, {-1, 1, 1}), IsNear(tip(2, kOne) * Vec3{-1, 1, 1}));
}

TEST(Clips, AnUnknownBoneOrALoopWithASeamIsRefused) {
  const auto loop = [](const Motion& motion) { Clip{"Loop", 1, Clip::kLoop, motion}.Sample(kSkeleton); };
  EXPECT_THROW(loop(Move("tail", kUp)), std::runtime_error);
  EXPECT_THROW(loop(Swing(Move("root", kUp), 0.3f)), std::runtime_error);
  // A full turn ends in the orientation it began with, so the loop has no seam although 0 and 360
  // differ as numbers.
  EXPECT_NO_THROW(loop(Keys({{0, {}}, {1, Turn("root", {0, 360, 0})}})));
}

TEST(Clips, ThePetStaysAboveGroundAndEndsEachReactionAtRest) {
  ModelData bear = ReadBakedModel("Animals/BearFar");
  bear.textures.clear();
  const std::vector<Vec3> rest = SkinOf(bear);
  const ModelData file = ReadBakedModel("Clips/Pet");
  for (const ClipData& clip : file.clips) {
    SCOPED_TRACE(clip.name);
    Bounds reached;
    for (float time = 0; time < clip.duration; time += 0.05f) {
      for (Vec3 point : SkinOf(Posed(bear, clip, time))) reached.Include(point);
    }
    // Leaves the sampled points a little slack below the ground.
    EXPECT_GT(reached.min.y, -0.12f);
    // A loop repeats instead of ending, so the return to rest is asked only of the other clips.
    if (clip.loops) continue;
    const std::vector<Vec3> end = SkinOf(Posed(bear, clip, clip.duration));
    for (size_t v = 0; v < rest.size(); ++v) ASSERT_THAT(end[v], IsNear(rest[v], 0.02f));
  }
  EXPECT_TRUE(ClipNamed(file, "TouchHead").markers.empty());
  EXPECT_EQ(ClipNamed(file, "TouchHead2").markers.at(0).name, "ClickHeadSound");
  EXPECT_EQ(ClipNamed(file, "HeadFall").markers.at(0).name, "HeadSound");
}

}  // namespace
}  // namespace vornly::bake
