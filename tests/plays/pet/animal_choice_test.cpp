/*
 * Checks the choice of pet from the menu to the walking scenes. The name of the object with the
 * move controller tells which animal is the pet, and it is compared after selecting, after a
 * restart and after a bad stored index. A last test plays every animation state of every animal.
 */
#include <fstream>

#include "app/animals/ui_select.h"
#include "app/talk/player_type.h"
#include "app/walk/character_move_controller.h"
#include "engine/anim/animator.h"
#include "engine/scene/find.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

using namespace app;

using AnimalChoiceTest = PlayTest;

std::string PetName() { return Ref(FindInScene<CharacterMoveController>(Search::All))->object().name; }

TEST_F(AnimalChoiceTest, AnotherAnimalIsChosenAndFoundAfterARestartInBothPetScenes) {
  LaunchAndQuit("MainScene", [&] {
    Play("wait 1\ntap Animals\nuntil scene AnimalChoice\nwait 0.5");
    auto& choice = *FindInScene<UISelect>();
    EXPECT_FALSE(IsActive("Select")) << "the fox is the pet already";
    Play("tap Previous");
    // The fox is at index 0, so one step back wraps round to 29.
    EXPECT_EQ(choice.currentIndex, 29) << "from the first to the last";
    // From 29, three steps lead through 0 and 1 to 2, the bear.
    Play("tap Next\ntap Next\ntap Next");
    EXPECT_TRUE(IsActive("Bear"));
    Play("tap Select\ntap Back\nuntil scene MainScene\nwait 0.5");
    EXPECT_EQ(PetName(), "Bear");
  });
  Launch("MainScene2");
  Wait(0.5f);
  EXPECT_EQ(PetName(), "Bear");
}

TEST_F(AnimalChoiceTest, LeavingWithoutChoosingKeepsThePetAndABadStoredIndexGivesTheFox) {
  // Written before the launch so that the game starts with it; 41 lies beyond the last index, 29.
  std::ofstream(data_folder.path() / "settings.json") << R"({"PlayerIndex": 41})";
  Launch("MainScene");
  Play("wait 0.5");
  EXPECT_EQ(PetName(), "Fox");
  EXPECT_EQ(log.Count("\"PlayerIndex\" is 41"), 1);
  // Next changes only the animal on show; without a tap on Select the pet stays the same.
  Play("tap Animals\nuntil scene AnimalChoice\ntap Next\ntap Back\nuntil scene MainScene\nwait 0.5");
  EXPECT_EQ(PetName(), "Fox");
}

TEST_F(AnimalChoiceTest, EveryAnimalPlaysEveryClip) {
  Launch("AnimalChoice");
  Wait(0.5f);
  auto& choice = *FindInScene<UISelect>();
  for (int i = 0; i < static_cast<int>(choice.Players.size()); ++i) {
    choice.ShowState(i);
    Animator& animator = *Ref(choice.Players[i]->Get<Animator>());
    for (const auto& state : animator.graph->states) {
      // A state without a clip stops the test here, naming the animal and the state, before it is
      // played.
      ASSERT_TRUE(state.clip) << kAnimalNames[i] << " " << state.name;
      animator.Play(state.name);
      Wait(0.1f);
    }
  }
  EXPECT_EQ(log.TakeErrors(), 0);
}

}  // namespace
}  // namespace vornly::testing
