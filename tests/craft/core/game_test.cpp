/*
 * Runs small scenes through simulated seconds and checks the rules that hold a game together:
 * clock and pauses, scene changes, sunlight, sound channels and unique ids. Scenes are registered
 * with AddScene and started with Enter, and RunSeconds then moves the time on. Expected values are
 * read back from PlayerData, which outlasts a scene change, or from the components themselves.
 */
#include "craft/core/the_audio.h"
#include "craft/core/the_render.h"
#include "craft/craft_test.h"
#include "engine/scene/find.h"

namespace vornly::testing {
namespace {

using Game = CraftTest;

TEST_F(Game, TheClockRollsOverAndEitherPauseHoldsIt) {
  AddScene("Field");
  Enter("Field");
  PlayerData& data = PlayerData::Get();
  TheGame& game = *TheGame::Get();
  // The two bonuses run out separately: after 7 seconds the one of 2 is gone and the one of 1
  // still counts.
  data.GetPlayerCharacter(0).AddTimedBonus(BonusType::SpeedBoost, 1, 8);
  data.GetPlayerCharacter(0).AddTimedBonus(BonusType::SpeedBoost, 2, 5);
  RunSeconds(7);
  EXPECT_EQ(data.GetPlayerCharacter(0).GetTotalTimedBonus(BonusType::SpeedBoost), 1);
  RunSeconds(12);
  EXPECT_TRUE(data.GetPlayerCharacter(0).timed_bonus_effects.empty());
  EXPECT_EQ(data.day, 2);
  EXPECT_NEAR(data.day_time, 1, 0.1f);

  // The listener hears the combined state at each call, so Unpause still reports true while the
  // scripts' pause holds. The second that runs in between must leave the clock at 1.
  std::vector<bool> heard;
  game.onPause.Add(nullptr, [&](bool paused) { heard.push_back(paused); });
  game.Pause();
  game.PauseScripts();
  game.Unpause();
  RunSeconds(1);
  game.UnpauseScripts();
  EXPECT_NEAR(data.day_time, 1, 0.1f);
  EXPECT_THAT(heard, ::testing::ElementsAre(true, true, true, false));
}

TEST_F(Game, OneTransitionRunsAtATimeAndAGameIsNewOnlyOnce) {
  int new_games = 0;
  for (const char* name : {"Field", "Hill", "Cave"}) {
    // The counter is hooked to the TheGame of each scene as that scene is built, so a second "new
    // game" in Hill would be counted too.
    AddScene(name, [&] { FindInScene<TheGame>()->onStartNewGame.Add(nullptr, [&] { ++new_games; }); });
  }
  Enter("Field");
  TheGame::Get()->TransitionToScene("Moon", 1);
  EXPECT_EQ(log.TakeErrors("Scene don't exist: Moon"), 1);
  TheGame::Get()->TransitionToScene("Hill", 2);
  // Hill is already on its way, so this request is dropped, not queued: both the scene and entry
  // index 2 are Hill's.
  TheGame::Get()->TransitionToScene("Cave", 3);
  RunSeconds(1.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Hill");
  EXPECT_EQ(PlayerData::Get().current_entry_index, 2);
  EXPECT_EQ(new_games, 1);
}

TEST_F(Game, DuskDimsTheSunSlowly) {
  AddScene("Field", [] { Object::Create("Sun").Add<Light>().object().Add<TheRender>(); });
  PlayerData::Get().day_time = 17;
  Enter("Field");
  RunSeconds(3);
  // Part of the way after three seconds, and exactly at its floor of 0.2 after seven.
  EXPECT_NEAR(Light::Sun()->intensity, 0.6f, 0.03f);
  RunSeconds(4);
  EXPECT_FLOAT_EQ(Light::Sun()->intensity, 0.2f);
  EXPECT_EQ(Light::Sun()->shadow_strength, 0);
}

TEST_F(Game, ChannelsKeepToTheirPriorityAndToTheSavedVolumes) {
  TheAudio& audio = Object::Create("Audio").Add<TheAudio>();
  const auto first = std::make_shared<const AudioClip>(AudioClip{.samples = std::vector(kMixRate, 0.1f)});
  // Equal in content but a different pointer, so comparing clips tells which of the two is on the
  // channel.
  const auto second = std::make_shared<const AudioClip>(*first);
  PlayerData::Get().sfx_volume = 0.5f;
  audio.PlaySFX("item", first);
  audio.PlaySFX("item", second, 0.8f, false);
  const AudioSource& channel = *audio.GetChannel("item");
  EXPECT_EQ(channel.clip, first);
  // The clip's 0.8 times the saved 0.5. RefreshVolume later works from the 0.8 again, not from
  // this 0.4.
  EXPECT_FLOAT_EQ(channel.volume, 0.4f);
  audio.PlaySFX("item", second);
  EXPECT_EQ(channel.clip, second);
  PlayerData::Get().sfx_volume = 1;
  audio.RefreshVolume();
  EXPECT_FLOAT_EQ(channel.volume, 0.8f);  // the master volume is the speaker's, which hushes the clicks too
}

TEST_F(Game, AnIdBelongsToItsLatestHolderAndRepeatsAreReplaced) {
  std::vector<Ref<UniqueID>> ids;
  for (const char* id : {"same", "same", ""}) {
    ids.emplace_back(Object::Create("Thing").Add<UniqueID>([&](UniqueID& made) {
      made.unique_id = id;
      made.uid_prefix = "tree_";
    }));
  }
  // Twin goes after Heir has taken the id over, and its destruction must not remove Heir's entry.
  Object::Create("Twin").Add<UniqueID>().SetUID("same");
  Object::Create("Heir").Add<UniqueID>().SetUID("same");
  FindObject("Twin")->DestroyNow();
  EXPECT_EQ(UniqueID::GetByID("same"), FindObject("Heir"));

  // Within the list the first holder keeps "same"; the repeat and the empty id get fresh ones with
  // their prefix.
  UniqueID::GenerateAll(ids, Random::Shared());
  EXPECT_EQ(ids[0]->GetSubUID("hp"), "same_hp");
  for (const UniqueID* fresh : {ids[1], ids[2]}) {
    EXPECT_THAT(fresh->unique_id, ::testing::MatchesRegex("tree_[A-Za-z0-9]{11,16}"));
    EXPECT_EQ(UniqueID::GetByID(fresh->unique_id), &fresh->object());
  }
}

}  // namespace

}  // namespace vornly::testing
