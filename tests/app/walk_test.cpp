#include "app/shell/player_prefs_key.h"
#include "app/walk/animals_ai.h"
#include "app/walk/ui_new_friends.h"
#include "engine/host/settings.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

using namespace app;

class FriendsTest : public EngineTest {
 protected:
  FriendsTest() {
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
  for (const auto& [stored, shown] :
       {Case{2, {3, 4}}, Case{23, {1, 24}}, Case{24, {1, 2}}, Case{-7, {1, 2}}}) {
    Settings::SetInt("NewFriend", stored);
    friends.HideFriends();
    friends.ShowFriends();
    EXPECT_EQ(Shown(), shown) << stored;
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
  RunSeconds(6);
  friends.ShowMorePanel("Cat_1");
  EXPECT_TRUE(friends.MorePanel->active_self());
  friends.CloseMorePanel();

  Settings::SetFloat("MeetTimeBear_2", 1e6f);
  friends.ShowMorePanel("Bear_2");
  EXPECT_TRUE(friends.MorePanel->active_self());
}

TEST_F(FriendsTest, OnlyAFriendWithOneNumberInTheListOpensAStorePage) {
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
  RunSeconds(6);
  EXPECT_TRUE(animal.object().active());

  eye.OnBecameInvisible();
  RunSeconds(5.1f);
  EXPECT_FALSE(animal.object().active()) << "gone once unseen for 5 s";
  eye.OnBecameVisible();
  EXPECT_TRUE(animal.object().active());
  EXPECT_EQ(animal.CurrentState, AIState::Idle);
}

}  // namespace
}  // namespace vornly::testing
