/*
 * Checks the friends who appear in turn, the panel that offers them, animals that leave when
 * unseen, and how creatures are measured and listed. The friends tests steer the code through
 * stored settings, the number of the last friend and the time of a meeting. The wanderer test
 * plays the part of the renderer by calling the visibility callbacks itself. The creature tests
 * look at what a creature and its kit have worked out by the time Add returns.
 */
#include "app/shell/player_prefs_key.h"
#include "app/walk/animals_ai.h"
#include "app/walk/creature_kit.h"
#include "app/walk/ui_new_friends.h"
#include "engine/host/settings.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

using namespace app;

class FriendsTest : public EngineTest {
 protected:
  // The body can use `friends`, declared further down, because member initializers run before it.
  FriendsTest() {
    // Indices 0 to 24, where 0 stands for the fox, whose own app this is.
    for (int i = 0; i < 25; ++i) {
      Object& pal = Object::Create(fmt::format("Friend_{}", i));
      pal.SetActive(false);
      friends.AnimalList.emplace_back(pal);
    }
    friends.MorePanel = Object::Create("Panel");
    friends.MorePanel->SetActive(false);
  }

  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int i = 0; i < 25; ++i) {
      if (friends.AnimalList[i]->active_self()) shown.push_back(i);
    }
    return shown;
  }

  UINewFriends& friends = Object::Create("Friends").Add<UINewFriends>();
};

TEST_F(FriendsTest, TwoFriendsComeInTurnAndTheAppsOwnAnimalIsSkipped) {
  ASSERT_EQ(PlayerPrefsKey::GetBuildIndex(), 0) << "the fox's own app";
  struct Case {
    int stored;
    std::vector<int> shown;
  };
  // The stored number is the last friend shown. After 2 come 3 and 4. After 23 come 24 and then,
  // skipping 0, friend 1. After 24 come 1 and 2, and so they do for -7, which is no friend's
  // number.
  for (const auto& [stored, shown] :
       {Case{2, {3, 4}}, Case{23, {1, 24}}, Case{24, {1, 2}}, Case{-7, {1, 2}}}) {
    Settings::SetInt("NewFriend", stored);
    friends.HideFriends();
    friends.ShowFriends();
    EXPECT_EQ(Shown(), shown) << stored;
    // Shown() lists by index, so for 23 its last entry is 24, although friend 1 came last and is
    // the one stored.
    EXPECT_EQ(Settings::GetInt("NewFriend"), stored == 23 ? 1 : shown.back()) << stored;
  }
}

TEST_F(FriendsTest, AFriendsPanelOpensOnceInTenSecondsAndATimeFromAnEarlierLaunchCountsAsNever) {
  RunSeconds(11);
  friends.ShowMorePanel("Cat_1");
  EXPECT_TRUE(friends.MorePanel->active_self());
  friends.CloseMorePanel();
  RunSeconds(5);
  friends.ShowMorePanel("Cat_1");
  EXPECT_FALSE(friends.MorePanel->active_self()) << "bumped again too soon";
  // Now 11 s after the panel opened but just 6 s after the refused bump, so a refusal must not
  // start the ten seconds over.
  RunSeconds(6);
  friends.ShowMorePanel("Cat_1");
  EXPECT_TRUE(friends.MorePanel->active_self());
  friends.CloseMorePanel();

  // Far ahead of this run's clock, which stands at about 22 s. Taken at its word, it would keep
  // the panel shut for days.
  Settings::SetFloat("MeetTimeBear_2", 1e6f);
  friends.ShowMorePanel("Bear_2");
  EXPECT_TRUE(friends.MorePanel->active_self());
}

TEST_F(FriendsTest, OnlyAFriendWithOneNumberInTheListOpensAStorePage) {
  // Only the first name passes. The others have a word for a number, two numbers, a number past
  // the list, a negative one, none at all, or are empty.
  for (const char* name : {"Cat_1", "Cat_x", "Cat_1_2", "Cat_99", "Cat_-1", "Cat", ""}) {
    friends.CurrentName = name;
    friends.DownLoad();
  }
  EXPECT_EQ(log.Count("market://details?id=com.vornly.cat"), 1);
  EXPECT_EQ(log.Count("has no store page"), 6);
}

using WanderersTest = EngineTest;

TEST_F(WanderersTest, AnAnimalSeenAgainBeforeItWentCarriesOnAndOneThatWentComesBack) {
  Object& rabbit = Object::Create("Rabbit");
  rabbit.Add<NavAgent>();
  auto& animal = rabbit.Add<AnimalsAI>();
  auto& watcher = Object::Create("Mushroom").Add<VisibleControl>();
  watcher.AISet = animal;
  VisibilityListener& eye = watcher;
  RunSeconds(0.5f);

  eye.OnBecameInvisible();
  EXPECT_EQ(animal.CurrentState, AIState::Invisible);
  RunSeconds(2);
  eye.OnBecameVisible();
  EXPECT_EQ(animal.CurrentState, AIState::Idle) << "in plain view it does not freeze";
  // With the 2 s before, this goes well past the 5 s limit, so a countdown that being seen had not
  // cancelled would have removed the animal by now.
  RunSeconds(6);
  EXPECT_TRUE(animal.object().active());

  eye.OnBecameInvisible();
  RunSeconds(5.1f);
  EXPECT_FALSE(animal.object().active()) << "gone once unseen for 5 s";
  // The watcher sits on another object, so it can still wake the animal after the animal's own
  // object was switched off.
  eye.OnBecameVisible();
  EXPECT_TRUE(animal.object().active());
  EXPECT_EQ(animal.CurrentState, AIState::Idle);
}

using CreatureKitTest = EngineTest;

TEST_F(CreatureKitTest, TheKitMakesMasksOfItsLayersAndEachCreatureIsListedOnceAndMeasured) {
  Object& eye = Object::Create("Camera");
  eye.tag = "MainCamera";
  eye.Add<Camera>();
  // The layer is set in the callback because the masks are already made when Add returns. 41 wraps
  // to 41 - 32 = 9, hence the mask 1 << 9.
  auto& kit = eye.Add<Manager>([](Manager& settings) { settings.treeLayer = 41; });
  EXPECT_EQ(kit.walkableLayer, 1 << 8);
  EXPECT_EQ(kit.treeLayer, 1 << 9) << "a layer number wraps onto the 32";
  EXPECT_EQ(kit.waterLayer, 4) << "left a number";

  // One measured by its spine, one by its first grandchild, and one given its size.
  Object& sheep = Object::Create("Sheep").SetPosition({3, 0, 0}).SetLocalScale(0.6f);
  Object& spine = sheep.AddChild("Body").AddChild("spine", {0, 2, 0});
  sheep.AddChild("Tail", {0, 0, -1});
  // The spine is 2 up at a scale of 0.6, which gives 1.2. The sheep stands at x = 3 to show that
  // the distance is taken from the creature and not from the world's origin.
  auto& measured = sheep.Add<Creature>([&](Creature& creature) { creature.RootSpine = spine; });
  Object& deer = Object::Create("Deer");
  deer.AddChild("Root").AddChild("Hips", {0, 0, 0.5f});
  // InitSize replaces the size that would come from the scale, but does not stretch the measured
  // distance, which stays 0.5. The hips lie along z, so it is a distance and not a height.
  auto& guessed = deer.Add<Creature>([](Creature& creature) { creature.InitSize = 1.4f; });
  // With no grandchild to measure by, the result is 0.
  auto& bare = Object::Create("Pebble").Add<Creature>();

  EXPECT_FLOAT_EQ(measured.Size, 0.6f);
  EXPECT_NEAR(measured.withersSize, 1.2f, 1e-5f);
  EXPECT_FLOAT_EQ(guessed.Size, 1.4f);
  EXPECT_NEAR(guessed.withersSize, 0.5f, 1e-5f);
  EXPECT_EQ(bare.withersSize, 0);
  EXPECT_EQ(measured.manager.get(), &kit);
  for (const Creature* creature : {&measured, &guessed, &bare}) {
    EXPECT_GE(creature->loop, 0);
    EXPECT_LT(creature->loop, 50);
  }

  // Switching off and on wakes the creature again, which must not add a second entry.
  sheep.SetActive(false);
  sheep.SetActive(true);
  ASSERT_EQ(kit.creaturesList.size(), 3u) << "woken again, still listed once";
  EXPECT_EQ(kit.creaturesList[0].get(), &sheep);
}

TEST_F(CreatureKitTest, ACreatureWithoutAKitStillMeasuresItself) {
  auto& lone = Object::Create("Hare").SetLocalScale(2).Add<Creature>();
  EXPECT_FALSE(lone.manager);
  EXPECT_FLOAT_EQ(lone.Size, 2);
}

}  // namespace
}  // namespace vornly::testing
