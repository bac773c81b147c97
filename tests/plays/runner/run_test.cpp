/*
 * Plays short runs on a road and checks what ends a run, what a continue costs, and how pickups,
 * thrown balls, the chaser and the end screens behave. A typical test empties the road, sets a few
 * things at measured distances, lets time pass and reads the outcome from the scene's objects and
 * the saved settings. The waits follow from a pace of about 20 units a second, so a changed
 * distance needs its wait changed too. Settings are written before the launch, while things on the
 * road can only be placed after it.
 */
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/host/settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "fur/fur_renderer.h"
#include "plays/runner/road_test.h"
#include "runner/control/player_camera.h"
#include "runner/pickups/coin_control.h"
#include "runner/screens/ingame_ui_control.h"
#include "runner/track/game_controller.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::testing {
namespace {

using namespace runner;

/// A rail road whose generators place nothing, so that a test sets out what the player meets.
class RunTest : public RoadTest {
 protected:
  // The launch comes first, because the lists to clear belong to objects of the scene. They are
  // emptied before the countdown is waited out, so the generators have nothing to pick from once
  // the player runs. The settings passed in replace the default as a whole, so a test with its own
  // has to repeat the tutorials entry.
  void StartEmpty(const std::string& settings = R"({"tutorials": 2})") {
    Start(kRoads[0], settings);
    ObstacleGenerator::Static->obstaclesGroup.clear();
    GameController::Static->powerUps.clear();
    GameController::Static->coins.clear();
    Wait(3.5f);  // the countdown
  }
  // Puts a rail template on the ground in line with the player: the product with {1, 0, 1} drops
  // the player's height, and the distance counts from where the player is at the call. Inside this
  // class the name hides RoadTest's struct of the same name. A test that may outlast the object
  // keeps it in a Ref instead of this reference.
  static Object& Ahead(const std::string& thing, float distance, std::string name = "") {
    Object& placed = Template::Find("Runner/Rail/" + thing)
                         .Instantiate(Player().object().position() * Vec3{1, 0, 1} + Vec3{0, 0, distance});
    if (!name.empty()) placed.name = std::move(name);
    return placed;
  }
  static Kelm_IngameUiControl& Screen() { return *Kelm_IngameUiControl::Static; }
  /// Where a box in the world lands on the screen, in fractions of it.
  static Bounds OnScreen(const Bounds& box) {
    Bounds seen;
    // The low three bits of the counter choose min or max on x, y and z. Corner 5, binary 101, is
    // max x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z};
      // Depth is zeroed, which leaves a flat rectangle to compare.
      seen.Include(Camera::Main()->WorldToViewport(point) * Vec3{1, 1, 0});
    }
    return seen;
  }
  // Joins the boxes of the renderers in the object and below it before projecting, so the
  // rectangle can be larger than the outline that is drawn.
  static Bounds OnScreen(const Object& object) {
    Bounds drawn;
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>())
      drawn.Include(renderer->bounds());
    return OnScreen(drawn);
  }
};

// At 20 units a second a pair at 10 and 30 is hit after about 0.5 s and 1.5 s. The next pair is
// first hit at about 7 s, which leaves some 5.5 quiet seconds between them.
TEST_F(RunTest, ThreeBreakablesInFiveSecondsEndTheRunAndTwoDoNot) {
  StartEmpty();
  Ahead("Barrel", 10);
  Ahead("Pot", 30);
  Wait(6.5f);
  Ahead("Barrel", 10);
  Ahead("Pot", 30);
  Wait(3);
  EXPECT_FALSE(IsDown()) << "the count starts again after five quiet seconds";
  // Four things were broken, two of them barrels, and the count goes down from zero.
  EXPECT_EQ(Settings::GetInt("MissionDestroyBarrelCount"), -2);
  // This one is hit about 3 s after the second pair's first, so it is the third within five
  // seconds.
  Ahead("Barrel", 10);
  Wait(1.5f);
  EXPECT_TRUE(IsDown());
  EXPECT_TRUE(IsActive("ContinueMenu"));
}

// The wall is built by hand with only the tag that makes it an obstacle. It stands 12 units ahead,
// so the run ends after about 0.6 s and the end screen comes up with no offer before it.
TEST_F(RunTest, AnObstacleWithoutANameOffersNoContinueAndTheCountersStop) {
  StartEmpty();
  Object& wall = Object::Create("Wall");
  wall.tag = "Obstacle";
  wall.SetPosition(Player().object().position() * Vec3{1, 0, 1} + Vec3{0, 1, 12});
  wall.Add<BoxCollider>().SetSize({2, 2, 1});
  Wait(2);
  EXPECT_TRUE(IsDown());
  EXPECT_TRUE(IsActive("EndMenu"));
  EXPECT_FALSE(IsActive("ContinueMenu"));
  const float distance = Screen().inGameDistance;
  Wait(2);
  // An exact comparison is right here, since a stopped counter does not change at all.
  EXPECT_EQ(Screen().inGameDistance, distance);
}

// The wall stands beside the player and not in front: it is 80 long and centred 30 ahead, so it
// reaches from 10 behind to 70 ahead. The 1.5 s after the key cover about 30 units, and the wall
// is alongside all that time.
TEST_F(RunTest, AfterABumpTheChaserClosesInWithoutHidingThePlayerOrTheRoad) {
  StartEmpty();
  Object& wall = Object::Create("Wall");
  wall.tag = "Obstacle";
  wall.SetPosition(Player().object().position() * Vec3{1, 0, 1} +
                   Vec3{2.2f, 1, 30});  // within reach of the side check
  wall.Add<BoxCollider>().SetSize({1, 2, 80});
  Play("key Right\nwait 1.5");
  ASSERT_FALSE(IsDown());
  ASSERT_EQ(Player().currentLane, PlayerController::PlayerLane::two) << "the wall turned the player back";
  const Bounds chaser = OnScreen(*PlayerEnemyController::Static->enemy);
  const Bounds player = OnScreen(Bounds::Around(Player().object().position(), {1, 1.8f, 1}));
  EXPECT_LT(chaser.min.y, 0.2f) << "it shows, close behind";
  EXPECT_GT(chaser.max.y, 0.05f);
  EXPECT_LT(chaser.max.y, 0.3f) << "it keeps below the road ahead";
  // Clear of the player means wholly to the left or wholly below; overlap on one axis alone is
  // allowed.
  EXPECT_TRUE(chaser.max.x < player.min.x || chaser.max.y < player.min.y) << "it stays clear of the player";
}

// The swell is passing, so the scale is read frame by frame for a second and the largest is kept.
// A single reading could fall between two swells.
TEST_F(RunTest, TheEndScreensFiguresSwellAsTheyCountAndSettle) {
  StartEmpty();
  Wait(2);  // a distance worth counting
  Object& wall = Object::Create("Wall");
  wall.tag = "Obstacle";
  wall.SetPosition(Player().object().position() * Vec3{1, 0, 1} + Vec3{0, 1, 12});
  wall.Add<BoxCollider>().SetSize({2, 2, 1});
  ASSERT_TRUE(Until([] { return IsActive("EndMenu"); }, 3));
  const Object& figure = *FindObject("EndMenu")->FindDescendant("Distance")->FindChild("Value");
  float largest = 0;
  for (int frame = 0; frame < 45; ++frame) {
    Wait(1 / 45.f);
    largest = std::max(largest, figure.local_scale().x);
  }
  EXPECT_GT(largest, 1.05f);
  Wait(1);
  EXPECT_NEAR(figure.local_scale().x, 1, 0.01f);
}

/// A run that ends against an unnamed wall, so that no continue is offered, with this best before it.
class EndAnimalTest : public RunTest, public ::testing::WithParamInterface<std::pair<float, const char*>> {};

// The wall ends the run within a dozen units or so. A stored best of 0 is therefore beaten and one
// of 99999 is not, and that alone decides which animation state is expected. The doubled braces in
// the format string come out as the single braces of the JSON.
TEST_P(EndAnimalTest, TheEndScreenShowsTheChosenAnimalCheeringANewBestAndKnockedFlatOtherwise) {
  const auto [best, state] = GetParam();
  StartEmpty(fmt::format(R"({{"tutorials": 2, "PlayerIndex": 29, "BestDistance": {:.1f}}})", best));
  Object& wall = Object::Create("Wall");
  wall.tag = "Obstacle";
  wall.SetPosition(Player().object().position() * Vec3{1, 0, 1} + Vec3{0, 1, 12});
  wall.Add<BoxCollider>().SetSize({2, 2, 1});
  ASSERT_TRUE(Until([] { return IsActive("EndMenu"); }, 3));
  Wait(1);
  const Object* stand = FindObject("EndStage")->FindChild("Stand");
  // The size is checked before the first child is taken below, and a second animal left on the
  // stand would fail here too.
  ASSERT_TRUE(stand && stand->children().size() == 1) << "one animal, when the screen shows";
  const Object& animal = *stand->children()[0];
  EXPECT_EQ(animal.name, "Mandrill") << "the chosen one";
  EXPECT_EQ(animal.GetInChildren<Animator>()->state().name, state);
  const auto* coat = animal.GetInChildren<fur::FurRenderer>();
  ASSERT_TRUE(coat && coat->lodCamera);
  EXPECT_EQ(coat->lodCamera->object().name, "Eye") << "its coat is thinned for the camera that films it";
  EXPECT_TRUE(coat->lodCamera->enabled());
}

INSTANTIATE_TEST_SUITE_P(Runs, EndAnimalTest,
                         ::testing::Values(std::pair{0.f, "flip"}, std::pair{99999.f, "headFall"}));

// The purse is one coin short of the price. The refused tap must leave it untouched and the player
// down, and going back must return to the same offer.
TEST_F(RunTest, ContinuingCostsFiftyCoinsAndTheRoadFillsAgain) {
  StartEmpty(R"({"tutorials": 2, "TotalCoins": 49})");
  Ahead("Blocker", 20);
  Wait(2);
  ASSERT_TRUE(IsActive("ContinueMenu"));
  // The generators stand still while the player is down.
  EXPECT_FALSE(GameController::Static->IsScheduled("GenerateObstacles"));
  Play("tap CoinContinue");
  EXPECT_TRUE(IsActive("NotEnoughCoins"));
  EXPECT_EQ(Settings::GetInt("TotalCoins"), 49);

  // The way back leaves the video on offer, and the offer's clock still ends the run when it runs out.
  Play("wait 1\ntap NotEnoughCoins/Back\nwait 1");
  EXPECT_FALSE(IsActive("NotEnoughCoins"));
  ASSERT_TRUE(IsActive("ContinueMenu/YesBtn"));
  EXPECT_TRUE(IsDown());
  // Nothing is tapped from here on, so only the offer's own clock can bring the end screen.
  ASSERT_TRUE(Until([] { return IsActive("EndMenu"); }, 7));
  EXPECT_FALSE(IsActive("ContinueMenu"));
  // Gives the end screen time to pay the run's coins into the purse before it is read.
  Wait(3);
  EXPECT_EQ(Settings::GetInt("TotalCoins"), 49 + Screen().inGameCoinCount);
  EXPECT_EQ(Settings::GetInt("PlayTimeNum"), 2);
  // No best was stored at the start, so this run's distance becomes it.
  EXPECT_FLOAT_EQ(Settings::GetFloat("BestDistance"), Screen().inGameDistance);
}

// Exactly the price is enough: 50 coins leave 0. The distance has to grow again afterwards, which
// shows that the run itself resumed and not only the schedules.
TEST_F(RunTest, AContinueForFiftyCoinsRespawnsAndRestartsTheGenerators) {
  StartEmpty(R"({"tutorials": 2, "TotalCoins": 50})");
  Ahead("Blocker", 20);
  Wait(2);
  Play("tap CoinContinue\nwait 1.5");
  EXPECT_EQ(Settings::GetInt("TotalCoins"), 0) << "the whole purse pays for it";
  EXPECT_FALSE(IsDown());
  EXPECT_TRUE(GameController::Static->IsScheduled("GenerateObstacles"));
  EXPECT_TRUE(GameController::Static->IsScheduled("GenerateCoins"));
  const float distance = Screen().inGameDistance;
  Wait(1);
  EXPECT_GT(Screen().inGameDistance, distance);
}

// Starts with the generators' lists intact, because the groups they lay are what the landing must
// be clear of. The autopilot steers the first 8 s so that the road has filled by the time the pack
// is taken.
TEST_F(RunTest, AFlightLandsOnClearRoad) {
  Start(kRoads[0]);
  Wait(3.5f);  // the countdown
  RunFor(8);
  ASSERT_FALSE(IsDown());
  Object& pack =
      Template::Find("Runner/Power/JetPack").Instantiate(Player().object().position() + kForward * 4.f);
  // Sets the pack at a height of 2, whatever height the player had at that moment.
  pack.SetPosition(pack.position() * Vec3{1, 0, 1} + Vec3{0, 2, 0});
  ASSERT_TRUE(Until([] { return Player().CurrentState == PlayerStates::fly; }, 2));
  ASSERT_TRUE(Until([] { return Player().CurrentState != PlayerStates::fly; }, 10));
  const float feet = Player().object().position().z;
  const float spawn = ObstacleGenerator::Static->object().position().z;
  EXPECT_GT(spawn, feet + 60);
  for (const Ref<Object>& group : ObstacleGenerator::Static->AllObjects) {
    // A group that was destroyed leaves an empty Ref in the list, and those already behind the
    // player do not matter.
    if (!group || group->position().z < feet) continue;
    EXPECT_GE(group->position().z, spawn) << group->name << " stands where the player comes down";
  }
  // Two seconds cover a little over 40 units, well within the 60 asked for above.
  Wait(2);  // no steering: the road ahead is empty for the fall and the landing
  EXPECT_FALSE(IsDown());
}

TEST_F(RunTest, ACartWaitsInViewUntilThePlayerIsNearThenRolls) {
  StartEmpty();
  Object& placed = Ahead("MovingBlocker", 150);
  placed.SetPosition(placed.position() + Vec3{3, 0, 0});  // beside the player's lane
  // A Ref turns false once its object is destroyed, so the check near the end can tell a lost cart
  // from one that stood still.
  const Ref<Object> cart = placed;
  const float start = cart->position().z;
  Wait(2);
  EXPECT_EQ(cart->position().z, start) << "rolling from afar, it would drift into what lies before it";
  // After 2 s about 110 of the 150 units are left, so the gap falls under 40 some 3.5 s later,
  // inside the limit of 10. It is measured from the cart's starting place, which holds as long as
  // the cart has not moved.
  ASSERT_TRUE(Until([&] { return start - Player().object().position().z < 40; }, 10));
  Wait(0.5f);
  ASSERT_TRUE(cart);
  EXPECT_LT(cart->position().z, start - 2);
}

// No key is pressed, so the pad at 10 alone has to bring the player past the thing at 24. The pad
// is reached at about 0.5 s, and the state is read 0.3 s later, in mid somersault.
TEST_F(RunTest, APadsSomersaultKeepsTheRunAtFullSpeed) {
  StartEmpty();
  Ahead("Pad", 10);
  Ahead("RollUnder", 24);
  const float speed = Player().speed;
  Wait(0.8f);
  EXPECT_TRUE(Player().playerAnimator->IsIn("Double_Jump"));
  Wait(2);
  EXPECT_FALSE(IsDown());
  EXPECT_EQ(Player().speed, speed);
  EXPECT_GT(Player().object().position().z, 40);
}

// Growth of 0.001 per second of game time compounds: after 200 s the scale is about e^0.2, or
// 1.22. Unchecked it would pass 1.4 after some 336 s and reach about 1.58 by 460 s, so the second
// reading shows the cap.
TEST_F(RunTest, TheRunSpeedsUpToItsTopAndStaysThere) {
  StartEmpty();
  Wait(200);
  EXPECT_GT(Time::Scale(), 1.2f) << "0.001 a second of game time, which runs faster and faster";
  EXPECT_LT(Time::Scale(), 1.25f);
  Wait(260);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);
  EXPECT_GE(Screen().addSpped, 10);
  EXPECT_FALSE(IsDown());
}

// The row is created only after the magnet is taken, so its coins must get the wider reach on
// their own. The magnet is picked up at about 0.4 s and lasts until about 6.65 s; the row is
// reached near 4 s, and the last check falls at about 8.1 s.
TEST_F(RunTest, TheMagnetReachesForCoinsThatComeLaterAndLetsGoWhenItEnds) {
  StartEmpty();
  Template::Find("Runner/Power/Magnet").Instantiate(Player().object().position() + Vec3{0, 0, 8});
  Wait(1);
  ASSERT_TRUE(Player().isMagnetIndicator);
  Object& row =
      Template::Find("Runner/Rows/Line0").Instantiate(Player().object().position() + Vec3{0, 0.6f, 60});
  Wait(0.1f);
  const auto boxes = row.GetAllInChildren<BoxCollider>();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0]->size(), coinControl::kMagnetReach);
  const int before = Player().Coin;
  Wait(4);
  EXPECT_GE(Player().Coin, before + 7) << "a row in another lane, pulled in";
  Wait(3);
  EXPECT_FALSE(coinControl::isONMagetPower) << "level 1 lasts 6.25 s";
}

// From the placing to the last checks the game runs for about 0.4 s, or 8 of the 14 units, so only
// the ball can have reached the barrel. The touch count of 0 confirms it.
TEST_F(RunTest, AThrownBallBreaksABarrelBeforeTheRunnerGetsThere) {
  StartEmpty();
  const Ref<Object> barrel = Ahead("Barrel", 14);
  Time::SetScale(0);
  Wait(0.1f);
  // Called directly and not through the button, so that the count tests the method's own check for
  // the pause.
  GameController::Static->GenerateWeapon();
  EXPECT_EQ(GameController::Static->TotalProjectileCount, 20) << "nothing is thrown while paused";
  Time::SetScale(1);
  Wait(0.1f);
  Play("tap Throw\nwait 0.3");
  EXPECT_EQ(GameController::Static->TotalProjectileCount, 19);
  EXPECT_FALSE(barrel) << "broken";
  EXPECT_EQ(Player().barrelPotTouche_Count, 0);
  EXPECT_EQ(Settings::GetInt("DailyMissionDestroyBarrelCount"), -1);
}

// The count on the button follows each ball, and a throw with none left neither throws nor sounds.
TEST_F(RunTest, TheThrowButtonCountsTheBallsLeftAndAnEmptyThrowIsSilent) {
  // Set before the launch, like the settings; with the music off, the peak measures the throw.
  options.record = true;
  StartEmpty(R"({"tutorials": 2, "MusicOn": 0})");
  const Text& left = *Screen().ProjectileCountText;
  EXPECT_EQ(left.text, "20");
  const auto loudest = [&] {
    Audio::StartRecording();
    Tap("Throw");
    Wait(0.5f);
    float peak = 0;
    for (const float sample : Audio::Recording().samples) peak = std::max(peak, std::abs(sample));
    return peak;
  };
  const float thrown = loudest();
  EXPECT_EQ(left.text, "19");
  ASSERT_GT(thrown, 0.05f);

  // Written straight to the field to skip eighteen throws. The next throw uses up the last ball
  // and brings the text to 0.
  GameController::Static->TotalProjectileCount = 1;
  loudest();
  EXPECT_EQ(left.text, "0");
  EXPECT_LT(loudest(), thrown * 0.1f);
  EXPECT_EQ(GameController::Static->TotalProjectileCount, 0);
  EXPECT_EQ(left.text, "0");
}

/// Two seconds into the scene the best distance shows, over the countdown, or over the lesson of the first
/// runs.
class BestBannerTest : public RunTest, public ::testing::WithParamInterface<int> {};

// Launches with Start, since StartEmpty waits out the 3.5 s countdown and would miss the moment.
// The parameter is the tutorials setting: 2 skips the lesson and 0 shows it. Away from its moment
// the banner is scaled to 0, not removed, so it can be found at once.
TEST_P(BestBannerTest, TheBestDistanceShowsAWhileInEveryRunThatHasOne) {
  Start(kRoads[0], fmt::format(R"({{"tutorials": {}, "BestDistance": 1234.4}})", GetParam()));
  const Ref<Object> banner = FindObject("BestBanner");
  ASSERT_TRUE(banner) << "in the scene from its start";
  Wait(2.5f);
  EXPECT_NEAR(banner->local_scale().x, 1, 0.01f);
  EXPECT_EQ(banner->FindChild("Text")->Get<Text>()->text, "1234");
  Wait(3);
  EXPECT_EQ(banner->local_scale().x, 0) << "gone again";
}

INSTANTIATE_TEST_SUITE_P(Runs, BestBannerTest, ::testing::Values(2, 0));

// The pickups are taken at about 0.4 s and 1.5 s, so both have been taken at the 2 s check, where
// four times the normal value would mean they had stacked. Even if the second starts the time
// afresh, it is over by about 7.75 s, before the last check at 10 s.
TEST_F(RunTest, ASecondMultiplierDoesNotDoubleAgainAndItEnds) {
  StartEmpty();
  const float normal = Screen().multiplierValue;
  Template::Find("Runner/Power/Multiplier").Instantiate(Player().object().position() + Vec3{0, 0, 8});
  Template::Find("Runner/Power/Multiplier").Instantiate(Player().object().position() + Vec3{0, 0, 30});
  Wait(2);
  EXPECT_EQ(Screen().multiplierValue, normal * 2);
  Wait(8);
  EXPECT_EQ(Screen().multiplierValue, normal) << "level 1 lasts 6.25 s of game time";
}

}  // namespace
}  // namespace vornly::testing
