/*
 * Checks the road over time: blocks laid ahead and cleared behind, water that scrolls, obstacle
 * groups that leave a way through, and an object count that stays level over half an hour. The
 * tests launch a road through RoadTest and then read the scene's objects directly; the long one
 * also lets the autopilot steer. Limits on distance follow from the base pace of 20 units a
 * second.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "plays/runner/road_test.h"
#include "runner/screens/ingame_ui_control.h"
#include "runner/track/game_controller.h"
#include "runner/track/movers.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::testing {
namespace {

using namespace runner;

// Counts the roots and everything below them. The walk is held in a std::function because it has
// to call itself.
size_t CountObjects() {
  size_t count = 0;
  const std::function<void(const Object&)> walk = [&](const Object& object) {
    ++count;
    for (const Object* child : object.children()) walk(*child);
  };
  for (const Object* root : RootObjects()) walk(*root);
  return count;
}

// Twenty seconds less the countdown give about 330 units, or 11 blocks of 30. The index is that of
// the next block to lay, so the newest stands one length before it: with an index of 17 that is
// 480.
TEST_F(RoadTest, BlocksFollowThePlayerOneLengthApart) {
  Start(kRoads[0]);
  GameController& director = *GameController::Static;
  const int first = director.newWay_Index;
  ObstacleGenerator::Static->obstaclesGroup.clear();  // an empty road, so that nothing stops the run
  Wait(20);
  std::vector<float> placed;
  for (const Object* block : director.NewBlockParent->children()) {
    if (block->name != "StartingBlocks") placed.push_back(block->local_position().z);
  }
  ASSERT_GE(placed.size(), 3);
  EXPECT_EQ(placed.back(), 30.f * (director.newWay_Index - 1)) << "the newest";
  EXPECT_GT(director.newWay_Index - first, 10);
  // Relies on the parent keeping its children in the order they were laid.
  for (size_t i = 1; i < placed.size(); ++i) EXPECT_EQ(placed[i] - placed[i - 1], 30);
  EXPECT_GT(placed.back(), Player().object().position().z + 150) << "always ahead, as far as the fog";
  EXPECT_LT(placed.front(), Player().object().position().z) << "and what is behind goes";
}

TEST_F(RoadTest, TheForestStreamFlowsOnItsOwnCopyOfTheWater) {
  Start(kRoads[1]);
  const std::vector<Ref<ScrollingUv>> streams = FindAllInScene<ScrollingUv>();
  ASSERT_GE(streams.size(), 2);
  const auto water = [](const Ref<ScrollingUv>& stream) {
    return stream->object().Get<MeshRenderer>()->material;
  };
  const Vec2 before = water(streams[0])->uv_offset;
  Wait(0.5f);
  const Vec2 after = water(streams[0])->uv_offset;
  // Only the fraction is compared, because a texture shifted by a whole turn looks the same. An
  // offset that goes from 0.9 to 0.1 gives 0.2, as does a plain step of 0.2.
  EXPECT_NEAR(glm::fract(after.y - before.y + 1), glm::fract(streams[0]->uvAnimationRate.y * 0.5f + 1), 0.03f)
      << "it slides by its rate, in game time";
  EXPECT_NE(water(streams[0]), water(streams[1])) << "each stream has its own";
  EXPECT_NE(water(streams[0])->texture, nullptr);
}

// Steps the frames itself, since RunFor returns as soon as the player is down, while this run has
// to take the continue and go on.
TEST_F(RoadTest, ThirtyMinutesLeaveRoadUnderfootAndFewObjects) {
  options.game.ads = AdsMode::Off;  // so that a continue is free, and comes at once
  Start(kRoads[1]);
  size_t early = 0;
  for (int minute = 1; minute <= 30; ++minute) {
    for (int frame = 0; frame < 60 * 45; ++frame) {
      if (IsDown() && IsActive("ContinueMenu")) Tap("YesBtn");
      Autopilot();
      driver->RunFrames(1);
    }
    const Vec3 feet = Player().object().position();
    // The ray starts 20 above the feet and ends 20 below, so it finds the road during a jump as
    // well. Pickups and other triggers do not count as ground.
    EXPECT_TRUE(Physics::RayCast({feet + Vec3{0, 20, 0}, -kUp}, 40, {.triggers = Triggers::Ignore}))
        << "no road under the player after " << minute << " minutes";
    // The baseline is taken once the road has had time to fill; the end may exceed it by half.
    if (minute == 3) early = CountObjects();
  }
  // At the base pace 1800 s would give 36000, which leaves room for the time spent down.
  EXPECT_GT(Player().object().position().z, 30000);
  EXPECT_LT(CountObjects(), early * 3 / 2) << "what is left behind is destroyed";
  EXPECT_LE(ObstacleGenerator::Static->AllObjects.size(), ObstacleGenerator::kMostGroups);
  EXPECT_TRUE(GameController::Static->upCoins.empty() || GameController::Static->upCoins.size() <= 20);
}

TEST_F(RoadTest, AStageNeverClosesAllThreeLanesWithBlockers) {
  Start(kRoads[0]);
  for (int i = 0; i < 12; ++i) {
    Object& group = Object::Create("Wall");
    group.SetPosition({0, 0, 400.f + i * 40});
    auto& creator = group.Add<ObjectGroupCreator>([](ObjectGroupCreator& c) {
      c.isRandomized = false;
      // The two stages ask for four blockers in all, three abreast and then one. One of the three
      // has to go, which leaves the 3 checked below.
      c.Objects = {{3, 3, 3, 0}, {0, 3, 0, 0}};
      c.offSetZ = {{0, 0, 0}, {20, 20, 20}};
    });
    // Set before the first frame of the wait, during which the group is laid out.
    creator.End = group.AddChild("End");
  }
  Wait(0.1f);
  for (Object* root : RootObjects()) {
    if (root->name != "Wall") continue;
    int blockers = 0;
    for (const Object* child : root->children()) blockers += child->name.find("Blocker") != std::string::npos;
    EXPECT_EQ(blockers, 3) << "two of the first stage and one of the second";
    EXPECT_EQ(root->Get<ObjectGroupCreator>()->destroyedBlockerCount, 1);
    EXPECT_EQ(root->FindChild("End")->local_position().z, 30) << "past the last stage";
  }
}

}  // namespace
}  // namespace vornly::testing
