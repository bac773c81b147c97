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
  /// Sets something in the player's lane, some way ahead, for it to run into.
  static void PlaceAhead(const std::string& thing, float distance) {
    const Vec3 feet = Player().object().position() * Vec3{1, 0, 1};
    Template::Find(thing).Instantiate(
        feet + Vec3{0, thing.find("Power") != std::string::npos ? 2.f : 0.f, distance});
  }
  void CrashInto(float distance = 25) {
    PlaceAhead("Runner/Rail/Blocker", distance);
    ASSERT_TRUE(Until([] { return IsDown(); }, 5));
    ASSERT_TRUE(Until([] { return IsActive("ContinueMenu"); }, 2));
  }
};

TEST_F(RunnerPlaythrough, FromThePetThroughTheMapARunAndBackAgain) {
  LaunchAndQuit("MainScene", [&] {
    Settings::SetInt("TotalCoins", 120);
    Play(
        "wait 1\ntap Runner\nuntil scene SelectScene\nwait 1\ntap Play\nuntil scene "
        "Scene_TrainWayRunner_Block\nwait 0.5");
    ASSERT_TRUE(IsActive("Tutorial"));
    Play(
        "key Left\nwait 0.5\nkey Right\nwait 0.5\nkey Up\nwait 0.5\nkey Down\nwait 0.8\ntap Throw\nwait 0.5");
    EXPECT_FALSE(IsActive("Tutorial"));
    EXPECT_EQ(Settings::GetInt("tutorials"), 1);
    Wait(3.5f);  // the countdown

    RunFor(6);
    for (const char* power : {"Runner/Power/Multiplier", "Runner/Power/Shoe", "Runner/Power/Balls",
                              "Runner/Power/Magnet", "Runner/Power/JetPack"}) {
      PlaceAhead(power, 12);
      RunFor(1.5f);
    }
    EXPECT_EQ(Player().CurrentState, PlayerStates::fly);
    EXPECT_TRUE(coinControl::isONMagetPower);
    EXPECT_GE(GameController::Static->TotalProjectileCount, 28) << "ten more, less what was thrown";
    RunFor(10);  // the flight ends, and the sky coins with it
    EXPECT_EQ(Player().CurrentState, PlayerStates::PlayerAlive);
    RunFor(5);
    EXPECT_GT(Kelm_IngameUiControl::Static->inGameCoinCount, 0);

    CrashInto();
    Play("tap YesBtn\nwait 8");  // a video, then the run goes on
    EXPECT_FALSE(IsDown());
    CrashInto();
    Play("tap CoinContinue\nwait 2");
    EXPECT_FALSE(IsDown());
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
