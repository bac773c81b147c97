/*
 * Leads the player through a chain of ten missions with three tasks each, driven by stored
 * counters that run down to zero. Every frame ShowMission reads the current number from "Mission",
 * refreshes the ticks and texts, and checks whether all three tasks are done. If so, it stores the
 * reward, loads the counters for what follows and moves the number on. The counting itself happens
 * during play: RollPlayer in the input controller, for one, lowers the roll counter.
 */
#include "runner/menu/missions.h"

#include "engine/core/log.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/menu/total_coins.h"

namespace vornly::runner {
namespace {

// These are keys in the stored settings, shared with the code that counts them down.
// InputController spells the roll key out itself, so a change here must be made there too, and
// progress stored under the old name would be lost.
constexpr char kCoins[] = "MissionCoinsCount", kMagnets[] = "MissionMagnetPowerCount",
               kJumps[] = "MissionJumpCount", kJets[] = "MissionFlyPowerCount",
               kDoubles[] = "Mission2XPowerCount", kShoes[] = "MissionJumpPowerCount",
               kRolls[] = "MissionRoll/SlideCount", kBarrels[] = "MissionDestroyBarrelCount",
               kPots[] = "MissionDestroyPotsCount";
// The magnet tasks keep their own flag: "MagnetPower" is the shop's magnet level.
constexpr char kMagnetFlag[] = "MagnerPower";

}  // namespace

// An entry holds its tasks, its reward and the counter values to store when it is completed. What
// a task counts down from therefore comes from an earlier entry: the first stores 5000 coins,
// which the second asks for. Numbers inside the texts are only shown. A trailing 30 on a task is
// the fallback used when its counter has never been stored.
const std::array<Missions::Mission, Missions::kCount>& Missions::Chain() {
  static const std::array<Mission, kCount> chain{{
      {{{{kCoins, "Collect 3000 coins, Left ", "Collect 3000 coins", "CollectCoins"},
         {kMagnets, "Collect  20 Magnet, Left ", "Collect 20 Magnet", "LeftSwipe"},
         {kJumps, "Jump 200 times, Left ", "Jump 200 times", "JumpCount"}}},
       100,
       {{kCoins, 5000}, {kMagnets, 30}, {kJets, 20}}},
      {{{{kJets, "Collect 20 Jet Pack, Left ", "Collect 20 Jet Pack", "RightSwipe"},
         {kMagnets, "Collect 30 Magnet ", "Collect 30 Magnet", "LeftSwipe", 30},
         {kCoins, "Collect 5000 coins, Left ", "Collect 5000 coins", "CollectCoins"}}},
       500,
       {{kCoins, 7000}, {kJumps, 300}, {kJets, 30}}},
      {{{{kCoins, "Collect 7000 coins, Left ", "Collect 7000 coins", "CollectCoins"},
         {kJets, "Collect 30 Jet Pack, Left ", "Collect 30 Jet Pack ", "LeftSwipe"},
         {kJumps, "Jump 300 times, Left ", "Jump 300 times", "JumpCount"}}},
       1000,
       {{kCoins, 9000}, {kMagnets, 20}, {kBarrels, 20}}},
      {{{{kMagnets, "Collect 20 Magnet , Left ", "Collect 20 Magnet", kMagnetFlag},
         {kBarrels, "Destroy 20 Barrels, Left ", "Destroy 20 Barrels", "Barrel"},
         {kCoins, "Collect 9000 coins, Left ", "Collect 9000 coins", "CollectCoins"}}},
       1500,
       {{kMagnets, 40}, {kDoubles, 60}, {kShoes, 20}}},
      {{{{kMagnets, "Collect 40 Magnet, Left ", "Collect 40 Magnet ", kMagnetFlag},
         {kShoes, "Collect 20 Jump Powers, Left ", "Collect 20 Jump Powers", "JumpPower"},
         {kDoubles, "Collect 60 2X Powers, Left ", "Collect 60 2X Powers", "2XPower"}}},
       2000,
       {{kCoins, 12000}, {kShoes, 40}, {kRolls, 20}}},
      {{{{kCoins, "Collect 12000 coins, Left ", "Collect 12000 coins", "CollectCoins"},
         {kRolls, "Roll/Slide 20 times, Left ", "Roll/Slide 20 times", "Roll/Slide"},
         {kShoes, "Collect 40 Jump,Left ", "Collect 40 Jump ", "JumpPower"}}},
       2500,
       {{kMagnets, 40}, {kJets, 60}, {kDoubles, 80}}},
      {{{{kMagnets, "Collect  20 Magnet, Left ", "Collect  20 Magnet", "LeftSwipe"},
         {kJets, "Collect 60 Jet Pack, Left ", "Collect 60 Jet Pack", "FlyPower"},
         {kDoubles, "Collect 80 2X Powers,Left ", "Collect 80 2X Powers", "2XPower"}}},
       3000,
       {{kRolls, 60}, {kBarrels, 80}, {kPots, 100}}},
      {{{{kRolls, "Roll/Slide 60 times, Left ", "Roll/Slide 60 times", "Roll/Slide"},
         {kBarrels, "Destroy 80 Barrels, Left ", "Destroy 80 Barrels", "Barrel"},
         {kPots, "Destroy 80 Pots, Left ", "Destroy 80 Pots", "Pots"}}},
       3500,
       {{kJets, 40}, {kMagnets, 50}, {kPots, 200}}},
      {{{{kJets, "Collect 20 Jet Pack Powers, Left ", "Collect 20 Jet Pack Powers", "LeftSwipe"},
         {kMagnets, "Collect 30 MagnetPowers ", "Collect 30 MagnetPowers", "RightSwipe", 30},
         {kPots, "Destroy 200 Pots, Left ", "Destroy 200 Pots", "Pots"}}},
       4000,
       {{kCoins, 20000}, {kBarrels, 120}, {kPots, 400}}},
      {{{{kCoins, "Collect 20000 coins, Left ", "Collect 20000 coins", "CollectCoins"},
         {kBarrels, "Destroy  120 Barrels, Left ", "Destroy  120 Barrels", "Barrel"},
         {kPots, "Destroy 400 Pots, Left ", "Destroy 400 Pots", "Pots"}}},
       5000,
       {}},
  }};
  return chain;
}

void Missions::OnStart() {
  Static = *this;
  // Only a first start fills the counters and moves "Mission" on by one, from 0 to 1 on fresh
  // settings. The stored "startDailes" keeps later starts from wiping progress.
  if (Prefs::Get("startDailes") <= 0) {
    Settings::SetInt(kCoins, 3000);
    Settings::SetInt(kMagnets, 20);
    Settings::SetInt(kJumps, 100);
    Prefs::Add("Mission", 1);
    Prefs::Add("startDailes", 1);
  }
  if (ticks[0]) ticks[0]->SetActive(false);
}

void Missions::OnFrame() {
  // A mission that completes shows the next one in the same frame.
  for (int pass = 0; pass < kCount && ShowMission(); ++pass) {
  }
}

// Returns true only when a mission was completed, which tells OnFrame to look again at the next
// one. The cap of kCount passes bounds the work in one frame.
bool Missions::ShowMission() {
  const int number = Prefs::Get("Mission");
  if (number < 1 || number > kCount) return false;  // past the last, it keeps its last texts
  // Missions are numbered from 1 but stored from 0, so mission 1 is the first entry.
  const Mission& mission = Chain()[number - 1];
  bool all_done = true;
  for (int i = 0; i < 3; ++i) {
    const Task& task = mission.tasks[i];
    const int left = Prefs::Get(task.counter, task.fallback);
    // Counters can go on falling below zero while other tasks are still open, so anything under 1
    // is done. With 1 left, the text still ends in "Left 1".
    const bool done = left < 1;
    if (ticks[i]) ticks[i]->SetActive(done);
    if (tasks[i]) tasks[i]->text = done ? task.done : fmt::format("{}{}", task.open, left);
    if (!done) Settings::SetInt(task.flag, 1);
    if (done && number == 1 && i == 1) Log::Info("Swipe Left at missions");
    // The loop does not stop at an open task, because the remaining ticks and texts need
    // refreshing too.
    all_done = all_done && done;
  }
  if (!all_done) return false;
  // Stored ahead of the UpdateCoins call below, so the reward is already in place when that runs.
  Settings::SetInt("AddMissionCoins", mission.reward);
  // Replaces the old counts, so an overshoot does not carry over: coins at -12 after the first
  // mission start again at 5000. Counters not listed keep their value.
  for (const auto& [key, target] : mission.next) Settings::SetInt(key, target);
  for (const Ref<Object>& tick : ticks) {
    if (tick) tick->SetActive(false);
  }
  // After the tenth mission this gives 11, which the range check at the top turns away from then
  // on.
  Prefs::Add("Mission", 1);
  if (TotalCoins::Static) TotalCoins::Static->UpdateCoins();
  return true;
}

void Missions::OnButtonClick(std::string_view name) {
  // Other names are ignored without a click sound.
  if (name != "Close") return;
  PlaySound("Click");
  if (MissionParent) MissionParent->SetActive(false);
  if (mainMenuParent) mainMenuParent->SetActive(true);
}

}  // namespace vornly::runner
