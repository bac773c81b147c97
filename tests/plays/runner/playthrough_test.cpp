#include "engine/host/settings.h"
#include "engine/scene/template.h"
#include "plays/runner/road_test.h"
#include "runner/pickups/coin_control.h"
#include "runner/screens/ingame_ui_control.h"
#include "runner/track/game_controller.h"

namespace vornly::testing {
namespace {

using namespace runner;

class RunnerPlaythrough : public RoadTest {
 protected:
  /// Sets something in the lane the player is heading for, some way ahead, for it to run into.
  static float HeadingFor() {
    const PlayerController& player = Player();
    return player.LanesPositions[static_cast<int>(player.currentLane)];
  }
  static void PlaceAhead(const std::string& thing, float distance) {
    const Vec3 feet{HeadingFor(), 0, Player().object().position().z};
    Template::Find(thing).Instantiate(
        feet + Vec3{0, thing.find("Power") != std::string::npos ? 2.f : 0.f, distance});
  }
  /// The autopilot may swerve round what the road holds and miss the pickup: it gets a few tries.
  void PickUp(const std::string& power, const std::function<bool()>& taken) {
    for (int attempt = 0; attempt < 3 && !taken(); ++attempt) {
      // Not just before an obstacle: a jet pack rises slowly.
      for (int wait = 0; wait < 12 && Look(HeadingFor()).Nearest() < 40; ++wait) RunFor(0.25f);
      PlaceAhead(power, 12);
      RunFor(1.5f);
    }
    EXPECT_TRUE(taken()) << power;
  }
  void CrashInto(float distance = 25) {
    // A jump pad in front of it may carry the player over.
    for (int attempt = 0; attempt < 3 && !IsDown(); ++attempt) {
      PlaceAhead("Runner/Rail/Blocker", distance);
      (void)Until([] { return IsDown(); }, 5);
    }
    ASSERT_TRUE(IsDown());
    ASSERT_TRUE(Until([] { return IsActive("ContinueMenu"); }, 2));
    Wait(1);  // the crash plays out before the offer can be tapped
  }
};

TEST_F(RunnerPlaythrough, FromThePetThroughTheMapARunAndBackAgain) {
  LaunchAndQuit("MainScene", [&] {
    Settings::SetInt("TotalCoins", 120);
    Play(
        "wait 1\ntap Runner\nuntil scene SelectScene\nwait 1\ntap Play\nuntil scene "
        "Scene_TrainWayRunner_Block\nwait 0.5");
    ASSERT_TRUE(IsActive("Tutorial"));
    Play("key Left\nwait 0.5\nkey Right\nwait 0.5\nkey Up\nwait 0.5\nkey Down\nwait 0.8");
    EXPECT_TRUE(IsActive("Tutorial/ThrowHint")) << "the last step points at the throw button";
    Play("tap Throw\nwait 0.5");
    EXPECT_FALSE(IsActive("Tutorial"));
    EXPECT_EQ(Settings::GetInt("tutorials"), 1);
    Wait(3.5f);  // the countdown

    RunFor(6);
    const int balls = GameController::Static->TotalProjectileCount;
    const int thrown = throws;
    PickUp("Runner/Power/Multiplier", [&] { return Player().isMultiplierIndicator; });
    PickUp("Runner/Power/Shoe", [&] { return Player().isJumpModeIndicator; });
    PickUp("Runner/Power/Balls",
           [&] { return GameController::Static->TotalProjectileCount + throws - thrown > balls; });
    PickUp("Runner/Power/Magnet", [&] { return Player().isMagnetIndicator && coinControl::isONMagetPower; });
    PickUp("Runner/Power/JetPack", [&] { return Player().CurrentState == PlayerStates::fly; });
    EXPECT_EQ(Player().CurrentState, PlayerStates::fly);
    EXPECT_GE(GameController::Static->TotalProjectileCount, balls + 10 - (throws - thrown))
        << "ten more, less what was thrown (a broken pot may hold more)";
    // The flight ends, and the sky coins with it; a pot may hold another jet pack, so wait for the landing.
    for (int wait = 0; wait < 40 && Player().CurrentState == PlayerStates::fly; ++wait) RunFor(0.25f);
    EXPECT_EQ(Player().CurrentState, PlayerStates::PlayerAlive);
    RunFor(5);
    EXPECT_GT(Kelm_IngameUiControl::Static->inGameCoinCount, 0);

    // After each continue the autopilot steers again: the road ahead is whatever this seed laid.
    CrashInto();
    Play("tap YesBtn");  // a video, then the run goes on
    ASSERT_TRUE(Until([] { return !IsDown(); }, 10));
    EXPECT_EQ(RunFor(3), 3);
    CrashInto();
    Play("tap CoinContinue");
    ASSERT_TRUE(Until([] { return !IsDown(); }, 3));
    EXPECT_EQ(RunFor(2), 2);
    EXPECT_EQ(Settings::GetInt("TotalCoins"), 70);
    CrashInto();
    const int coins = Kelm_IngameUiControl::Static->inGameCoinCount;
    Play("tap Okay\nwait 4");
    EXPECT_TRUE(IsActive("EndMenu/Panel/Body/Buttons"));
    EXPECT_EQ(Settings::GetInt("TotalCoins"), 70 + coins);
    Play(
        "tap EndMenu/Panel/Body/Buttons/Home\nuntil scene SelectScene\nwait 1\ntap Back\nuntil scene "
        "MainScene");
  });

  Launch("SelectScene");
  Wait(0.5f);
  EXPECT_GT(Settings::GetInt("TotalCoins"), 70);
  EXPECT_GT(Settings::GetFloat("BestDistance"), 500);
  EXPECT_EQ(FindObject("Purse")->GetInChildren<Text>()->text,
            fmt::format("{}", Settings::GetInt("TotalCoins")));
}

}  // namespace
}  // namespace vornly::testing
