#include <fstream>

#include "craft/world/objects/construction.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// What the first launch saw, handed to the second through a file, as they share no memory.
struct Left {
  Vec3 fence;
  int sticks_in_the_world = 0;
};

TEST_F(CraftPlayTest, WhatIsGatheredMadeAndBuiltIsThereAfterARestart) {
  Left left;
  LaunchAndQuit("Meadow", [&] {
    Wait(2);
    for (const char* id : {"stick", "stick", "stone", "stick", "stick", "stick"}) Gather(id);
    Play("tap Craft\nwait 0.5\ntap Category1\nwait 0.5\ntap Recipe2\nwait 0.5\ntap Make");
    ASSERT_TRUE(Until([] { return Bar().HasItem("axe", 1); }, 10));
    EXPECT_EQ(Bar().CountItem("stick"), 3);

    const Vec2 axe = drive::ScreenPositionOf(SlotOf("axe"));
    driver->Drag(axe, axe, 1);  // a long press opens its menu
    Play("wait 0.5\ntap Action1\nwait 1");
    EXPECT_TRUE(Worn().IsItemIn("axe", static_cast<int>(EquipSlot::Hand)));
    EXPECT_FALSE(Bar().HasItem("axe", 1));

    Play("tap Category3\nwait 0.5\ntap Recipe3\nwait 0.5\ntap Make\nwait 0.5");
    const Vec2 site = drive::ScreenPositionOf(Player().GetPosition() + Vec3{2.5f, 0, 0});
    driver->Drag(site + Vec2{0, 40}, site, 0.6f);
    ASSERT_TRUE(Until([] { return Construction::GetNearest(Player().GetPosition(), 6); }, 10));
    Wait(2);
    EXPECT_EQ(Bar().CountItem("stick"), 0) << "the fence took them";
    const Construction& fence = *Construction::GetNearest(Player().GetPosition(), 6);
    EXPECT_EQ(fence.data->id, "fence");
    left.fence = fence.object().position();
    left.sticks_in_the_world = CountInTheWorld("stick");

    std::ofstream(data_folder.path() / "left")
        << left.fence.x << ' ' << left.fence.z << ' ' << left.sticks_in_the_world;
    Play("tap Pause\nwait 0.5\ntap Save\nwait 0.5\ntap Exit\nuntil scene MainScene");
  });

  // The pet scene's button leads back, in a new process, to the game as it was saved.
  Launch("MainScene");
  Play("wait 1\ntap Craft\nuntil scene Meadow\nwait 2");
  EXPECT_TRUE(Worn().IsItemIn("axe", static_cast<int>(EquipSlot::Hand)));
  EXPECT_TRUE(Bar().HasItem("note", 1));
  EXPECT_EQ(Bar().CountItem("stick") + Bar().CountItem("stone"), 0);
  std::ifstream(data_folder.path() / "left") >> left.fence.x >> left.fence.z >> left.sticks_in_the_world;
  const Construction* fence = Construction::GetNearest(left.fence, 1);
  ASSERT_TRUE(fence);
  EXPECT_EQ(fence->data->id, "fence");
  EXPECT_EQ(CountInTheWorld("stick"), left.sticks_in_the_world);
  EXPECT_LT(Distance(Player().GetPosition(), left.fence), 5) << "where the game was saved";
}

// Taps, drags, pinches and keys at any moment: in fades, in menus, in build mode, on the way to other scenes.
TEST_F(CraftPlayTest, RandomTouchesHarmNothing) {
  options.game.engine.seed = 11;
  Launch("Meadow");
  Play("wait 1\nmonkey 120");
}

}  // namespace
}  // namespace vornly::testing
