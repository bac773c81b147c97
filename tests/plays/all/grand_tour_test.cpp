#include "app/talk/repeat_state_machine.h"
#include "app/walk/character_move_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/host/settings.h"
#include "plays/craft/craft_play_test.h"
#include "plays/pet/speech.h"
#include "plays/puzzle/solve.h"

namespace vornly::testing {
namespace {

using app::RepeatStates;

class GrandTour : public CraftPlayTest {
 protected:
  GrandTour() { options.game.engine.validate = true; }

  static RepeatStates Loop() { return FindInScene<app::RepeatStateMachine>()->currentState(); }
  static std::string PetName() {
    return Ref(FindInScene<app::CharacterMoveController>(Search::All))->object().name;
  }
  bool Reaches(RepeatStates state) {
    return Until([state] { return Loop() == state; }, 20);
  }
};

// Everything a player does in one sitting, by taps, drags, keys and speech, coming back each time to the pet
// scene that was left; then a new launch finds what was chosen, earned and saved.
TEST_F(GrandTour, EveryGameFromThePetAndBackAndAllOfItRemembered) {
  LaunchAndQuit("", [&] {
    Play("until scene MainScene\nuntil active Voice");

    // Talk, in another voice.
    Play("tap Voice\nwait 0.5\ntap Robot\ntap MixerPanel/Close\nwait 1");
    ASSERT_TRUE(Reaches(RepeatStates::Idle));
    Wait(3.5f);
    Audio::StartRecording();
    Microphone::PlayInRoom(Speech(data_folder.path()));
    ASSERT_TRUE(Reaches(RepeatStates::Listen) && Reaches(RepeatStates::Speak) && Reaches(RepeatStates::Idle));
    EXPECT_TRUE(LoudSpan(Audio::Recording()));

    // Walk a little, and come back to talking.
    Play("tap Walk\nwait 2\nkey W 1.5\nkey Space\nwait 1\ntap Talk\nwait 2");
    EXPECT_TRUE(IsActive("Voice"));

    // Another animal, in the other pet scene.
    Play(
        "tap Animals\nuntil scene AnimalChoice\nwait 0.5\ntap Next\ntap Select\ntap Back\nuntil scene "
        "MainScene");
    Play("until active Forest\ntap Forest\nuntil scene MainScene2\nwait 1");
    const std::string pet = PetName();
    EXPECT_NE(pet, "Fox");

    // The puzzle, solved, and back to the forest.
    Play(
        "until active Puzzle\ntap Puzzle\nuntil scene PuzzleMenu\nwait 1\ntap Puzzle_2\nuntil scene "
        "PuzzleGame\nwait 1");
    SolvePuzzle(*driver);
    EXPECT_TRUE(IsActive("SuccessPanel"));
    Play("wait 1\ntap Exit\nwait 0.5");
    if (IsActive("CloseAd")) Play("tap CloseAd");
    Play("until scene PuzzleMenu\ntap Back\nuntil scene MainScene2");

    // A run, with its lesson, and back by the map.
    Play("until active Runner\ntap Runner\nuntil scene SelectScene\nwait 1\ntap Play\nwait 1");
    Play("key Left\nwait 0.5\nkey Right\nwait 0.5\nkey Up\nwait 0.5\nkey Down\nwait 0.8\ntap Throw\nwait 4");
    EXPECT_EQ(Settings::GetInt("tutorials"), 1);
    Play(
        "wait 3\ntap Pause\nwait 0.5\ntap Home\nuntil scene SelectScene\nwait 1\ntap Back\nuntil scene "
        "MainScene2");

    // Craft: gather, save, and leave for the pet.
    Play("until active Craft\ntap Craft\nuntil scene Meadow\nwait 2");
    Gather("stick");
    Play("tap Pause\nwait 0.5\ntap Save\nwait 0.5\ntap Exit\nuntil scene MainScene2\nwait 1");
    EXPECT_EQ(PetName(), pet);
  });

  Launch();
  Play("until scene MainScene\nwait 1");
  const std::string pet = PetName();
  EXPECT_NE(pet, "Fox") << "the chosen animal";
  EXPECT_EQ(Settings::GetString("MixerName", ""), "Robot");
  EXPECT_EQ(Settings::GetInt("tutorials"), 1);
  Play("until active Craft\ntap Craft\nuntil scene Meadow\nwait 2");
  EXPECT_EQ(Bar().CountItem("stick"), 1) << "what was saved";
}

}  // namespace
}  // namespace vornly::testing
