/*
 * Plays through the chain of missions by writing the counters that a run would change. The fixture
 * builds a screen with three task texts and three ticks, and the tests then alternate between
 * setting counters and running a frame, in which the screen notices what is done. Progress lives
 * in Settings, under "Mission" and the counter keys.
 */
#include "runner/menu/missions.h"

#include "engine/host/settings.h"
#include "runner/menu/total_coins.h"
#include "support/engine_test.h"

namespace vornly::runner {
namespace {

class MissionsTest : public testing::EngineTest {
 protected:
  // The texts and ticks must be in place before the frame at the end, because that frame already
  // opens mission 1 and writes its task texts.
  MissionsTest() {
    Object& screen = Object::Create("Missions");
    missions = screen.Add<Missions>();
    for (int i = 0; i < 3; ++i) {
      missions->tasks[i] = screen.AddChild(fmt::format("Task{}", i)).Add<Text>();
      missions->ticks[i] = screen.AddChild(fmt::format("Tick{}", i));
    }
    RunFrames();
  }

  std::string Task(int i) const { return missions->tasks[i]->text; }
  // A counter holds what is left to do, so 0 marks a task as done. The mission itself moves on
  // only in the next frame.
  static void Finish(const Missions::Mission& mission) {
    for (const auto& task : mission.tasks) Settings::SetInt(task.counter, 0);
  }

  Ref<Missions> missions;
};

TEST_F(MissionsTest, TheFirstOpeningSetsTheFirstTargets) {
  EXPECT_EQ(Settings::GetInt("Mission"), 1);
  EXPECT_EQ(Task(0), "Collect 3000 coins, Left 3000");
  EXPECT_EQ(Task(1), "Collect  20 Magnet, Left 20");
  EXPECT_EQ(Task(2), "Jump 200 times, Left 100");
  EXPECT_EQ(Settings::GetInt("CollectCoins"), 1) << "an open task raises its flag";
}

TEST_F(MissionsTest, TheTenMissionsCanBeCompletedInTurn) {
  // Set apart from the missions so that the check at the end can tell whether a magnet task wrote
  // to the shop's key.
  Settings::SetInt("MagnetPower", 3);  // bought in the shop
  for (int number = 1; number <= Missions::kCount; ++number) {
    const Missions::Mission& mission = Missions::Chain()[number - 1];
    EXPECT_EQ(Settings::GetInt("Mission"), number);
    EXPECT_THAT(Task(0), ::testing::StartsWith(mission.tasks[0].open));
    Settings::SetInt(mission.tasks[0].counter, 0);
    Settings::SetInt(mission.tasks[1].counter, -4);  // overshot in a run: still done
    RunFrames();
    EXPECT_EQ(Settings::GetInt("Mission"), number) << "one task is still open";
    Finish(mission);
    RunFrames();
    EXPECT_EQ(Settings::GetInt("AddMissionCoins"), mission.reward) << "the credit is replaced, not added";
    // Finishing a mission also stores the targets of the following one, which the next turn of the
    // loop starts from.
    for (const auto& [key, target] : mission.next) EXPECT_EQ(Settings::GetInt(key), target) << key;
  }
  // One past the tenth mission means that the chain is finished; further frames must keep showing
  // the last mission's done text.
  EXPECT_EQ(Settings::GetInt("Mission"), 11);
  EXPECT_EQ(Settings::GetInt("MagnetPower"), 3) << "the magnet tasks keep their own flag";
  EXPECT_EQ(Settings::GetInt("TotalCoins"), 0) << "a reward is credit, not coins";
  RunFrames(3);
  EXPECT_EQ(Task(0), Missions::Chain().back().tasks[0].done);
}

TEST_F(MissionsTest, BadStoredValuesDoNoHarm) {
  Settings::SetString("Mission", "ten");
  // The lowest int has no positive counterpart, so negating it would overflow.
  Settings::SetInt("MissionCoinsCount", std::numeric_limits<int>::min());
  RunFrames();
  // Used unchecked as a place in the chain, 999 would lie past its end and -3 before its start.
  Settings::SetInt("Mission", 999);
  RunFrames();
  Settings::SetInt("Mission", -3);
  RunFrames();
  EXPECT_EQ(log.TakeErrors(), 0);
}

}  // namespace
}  // namespace vornly::runner
