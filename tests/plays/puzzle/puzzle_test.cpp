/*
 * Plays the picture puzzle from its menu to the solved, failed and restarted game, reading the
 * counters as the text that a player sees. Tiles are moved by real drags, and SolvePuzzle sends
 * each tile to the cell it is named after, so a solved board also shows that tiles and cells still
 * match. The tests lean on the game's clock, so the waits in their scripts are part of what is
 * checked.
 */
#include "app/puzzle/dp_puzzle_controller.h"
#include "engine/audio/audio.h"
#include "engine/input/feed.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "plays/play_test.h"
#include "plays/puzzle/solve.h"
#include "support/sound_analysis.h"

namespace vornly::testing {
namespace {

class PuzzleTest : public PlayTest {
 protected:
  static std::string Shown(const char* counter) { return FindObject(counter)->GetInChildren<Text>()->text; }
  static bool IsSolved() { return FindInScene<DDP::DPPuzzleController>()->IsPuzzleSolved(); }

  void Drag(const std::string& from_cell, Vec2 to) { DragTile(*driver, from_cell, to); }
  void Solve() { SolvePuzzle(*driver); }
};

TEST_F(PuzzleTest, SolvingItEndsInFireworksAndTheWayBackLeadsToThePet) {
  options.game.engine.validate = true;
  Launch("PuzzleMenu");
  Play("wait 1\ntap Puzzle_3\nuntil scene PuzzleGame\nwait 1");
  // Lets the tile go where no cell lies, which must not count as a swap. The four counted below
  // therefore all come from Solve.
  Drag("DPPiece0_0", {240, 780});
  EXPECT_EQ(Shown("Swaps"), "000") << "dropped on nothing";

  Solve();
  EXPECT_TRUE(IsActive("SuccessPanel"));
  EXPECT_EQ(Shown("Swaps"), "004");
  const std::string time = Shown("Time");
  Wait(3);
  Audio::StartRecording();
  Wait(3);
  driver->Shot();
  EXPECT_TRUE(LoudSpan(Audio::Recording())) << "the fireworks";
  // More than six seconds have passed since the time was read, so an equal text means that the
  // clock stopped with the solution.
  EXPECT_EQ(Shown("Time"), time);
  EXPECT_EQ(log.Count("Puzzle is solved"), 1);

  Play("tap Exit\ntap CloseAd\nuntil scene PuzzleMenu\ntap Back\nuntil scene MainScene");
}

TEST_F(PuzzleTest, TimeRunsOutEvenInMidDragAndRestartingDealsAgain) {
  Launch("PuzzleGame");
  // The clock gives one minute, as the 0 : 59 further down shows. The waits outside the pause add
  // up to 58 seconds, so the 70 paused ones cannot have counted, and the drag of four seconds then
  // carries play past the end.
  Play("wait 1\ntap Pause\nwait 70\ntap Resume\ntap Peek\nwait 1\ntap Close\nwait 56");
  EXPECT_FALSE(IsActive("FailedPanel"));
  driver->Drag(drive::ScreenPositionOf("DPPiece0_0"), drive::ScreenPositionOf("DPPiece0_1"), 4);
  Wait(1);
  EXPECT_TRUE(IsActive("FailedPanel"));
  // The two texts are joined: 000 swaps and a time of 0 : 0. The drag that was cut off has not
  // counted as a swap.
  EXPECT_EQ(Shown("Swaps") + Shown("Time"), "0000 : 0");

  Play("tap Restart\ntap Pause\ntap Restart\nwait 1");
  EXPECT_EQ(Shown("Time"), "0 : 59");
  Solve();
  EXPECT_TRUE(IsSolved() && IsActive("SuccessPanel"));
}

TEST_F(PuzzleTest, RestartingWithATileInHandKeepsTheBoardWhole) {
  Launch("PuzzleGame");
  Wait(1);
  constexpr int64_t kHolding = 7;  // the first finger down, so the one that drags
  const Vec2 tile = drive::ScreenPositionOf("DPPiece0_0");
  // The finger is fed by hand because the driver's own drag would let go before the script could
  // tap. The tile is thus still held during the restart, and the release reaches a board that has
  // been dealt anew.
  Input::FeedFingerDown(kHolding, tile);
  Wait(0.2f);
  Input::FeedFingerMove(kHolding, tile + Vec2{40, 40});
  Play("wait 0.2\ntap Pause\ntap Restart\nwait 0.2");
  Input::FeedFingerUp(kHolding, tile + Vec2{40, 40});
  Wait(2);
  Solve();
  EXPECT_TRUE(IsSolved()) << "each tile still lies in the cell that it is named after";
}

TEST_F(PuzzleTest, BadSettingsStillLeaveAWayOut) {
  options.game.ads = AdsMode::Off;
  Launch("PuzzleMenu");
  Settings::SetFloat(DDP::kMusicVolumeKey, -1e30f);
  Settings::SetFloat(DDP::kSoundVolumeKey, 1e30f);
  for (const char* picture : {"Nothing", "../Portraits/Fox"}) {
    Settings::SetString(DDP::kPictureKey, picture);
    Scenes::Load("PuzzleGame");
    Play("wait 1\ntap 0.5 0.5\ntap Pause\ntap Exit\nuntil scene PuzzleMenu");
    // Each picture has to log exactly one error that names it. Taking it here also keeps it from
    // failing the test at the end.
    EXPECT_EQ(log.TakeErrors(picture), 1);
    // The game was left while paused, so leaving has to set time running again for the menu.
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(Settings::GetFloat(DDP::kSoundVolumeKey), 1);
}

}  // namespace
}  // namespace vornly::testing
